#pragma once
// Polled input: the pointer (mouse or one touch) in screen pixels of the
// design canvas, origin at the lower left; the mouse wheel; the touches of a
// touch screen (several fingers at once while multi-touch is on); the zoom
// gesture of a touchpad (a pinch, anchored at the pointer); the keys (the
// back key is Escape); typed text and the input method's composition; the
// window's close request. Backends and scripted input feed events; the frame
// loop turns them into per-frame states.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen this frame.
struct Touch {
    int m_nFingerId = 0;
    Vec2 m_vPosition;
    Vec2 m_vDeltaPosition;  // moved since the previous frame
    TouchPhase m_ePhase = TouchPhase::Began;
};

enum class Key { Escape, Back = Escape, Space, Return, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
                 A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
                 Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, LeftShift, LeftControl,
                 Left, Right, Up, Down, Backspace, Delete, Home, End, Tab, Count };

class Input {
public:
    static bool GetMouseButtonDown(int button = 0);  // pressed this frame
    static bool GetMouseButtonUp(int button = 0);    // released this frame
    static bool GetMouseButton(int button = 0);      // held
    static Vec2 MousePosition();
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
    static bool GetKeyUp(Key k);
    static bool QuitRequested();
    // How many pointer events (presses, moves, releases) the frames have
    // applied since the program started: a change means the pointer did
    // something. Never reset, so a saved count never matches by chance.
    static uint64_t PointerEventCount();
    // The wheel's turn this frame (summed over its events): y > 0 away from
    // the user (up), x > 0 to the right; (0, 0) when it did not turn.
    static Vec2 MouseScrollDelta();
    // Fingers on the screen this frame, in the order they went down (a
    // finger lifted this frame is still counted, in its Ended phase). With
    // multi-touch off only the first finger counts. Without touches, a held
    // mouse button counts as one touch at the pointer.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // The zoom a touchpad's pinch asked for this frame (the sum of its steps,
    // positive zooms in) and the point to keep still (the pointer). A zoomable
    // view adds the wheel: ZOOM_STEP_PER_NOTCH per notch of MouseScrollDelta().
    static float ZoomDelta();
    static Vec2 ZoomAnchor();
    static constexpr float ZOOM_STEP_PER_NOTCH = 0.05f;

    // A held editing key (Backspace, Delete, Left, Right) repeating this frame
    // as the keyboard repeats it; also true in the frame it went down.
    static bool GetKeyDownOrRepeat(Key k);

    // Text typed this frame (UTF-8, committed: keys, or what an input method
    // finished composing), in the order it came.
    static const std::string& InputString();
    // The input method's composition in progress (CJK: the reading before it
    // becomes characters), empty when none, and its cursor in code points.
    static const std::string& CompositionString();
    static int CompositionCursor();
    // Text input is on while a text field has the focus: the window's input
    // method is started and its candidate list placed near `canvasRect`
    // (canvas pixels, origin lower left); off, typing only presses keys.
    static void SetTextInputActive(bool on, Rect canvasRect = {});
    static bool TextInputActive();
    // What the window does when text input is switched (installed by the
    // window; headless runs have none).
    static void SetTextInputHandler(std::function<void(bool on, Rect canvasRect)> fn);

    // Feeding (backends, scripts, tests). Events queue and apply in order at
    // the next frame; a press and a release queued for one frame both show.
    static void FeedPointerDown(Vec2 screen);
    static void FeedPointerMove(Vec2 screen);
    static void FeedPointerUp(Vec2 screen);
    static void FeedScroll(Vec2 delta);
    static void FeedKeyDown(Key k);
    static void FeedKeyUp(Key k);
    static void FeedTouchDown(int fingerId, Vec2 screen);
    static void FeedTouchMove(int fingerId, Vec2 screen);
    static void FeedTouchUp(int fingerId, Vec2 screen);
    // A touchpad pinch's zoom step at a point of the canvas.
    static void FeedZoom(float delta, Vec2 anchor);
    // The keyboard's auto-repeat of a held key.
    static void FeedKeyRepeat(Key k);
    // Committed text (UTF-8) and the input method's current composition.
    static void FeedText(const std::string& utf8);
    static void FeedComposition(const std::string& utf8, int cursor);
    static void FeedQuit();
    static void ClearQuit();

    // Frame loop: apply queued events to this frame's state.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
