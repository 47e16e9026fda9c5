/*
 * Turns raw input into a per-frame picture that game code can poll. The Feed methods append events
 * to one queue in a shared state; BeginFrame clears last frame's edges, then applies the queue in
 * order, and the getters read the result. Fed input therefore stays invisible until BeginFrame
 * runs, and that has to happen once per frame. Applying can stop early and leave the rest for a
 * later frame, so that a quick press and release, by pointer or finger, is not lost.
 */
#include "engine/Input.h"

#include <algorithm>
#include <deque>

#include "engine/Utf8.h"

namespace engine {
namespace {

// One record serves all kinds, and the kind decides which fields count: m_vPos is a position for
// pointer and touch events, the delta for Scroll and the anchor for Zoom, whose amount is in
// m_fValue. Unused fields keep their defaults, such as Key::Escape on a Text event.
struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, KeyRepeat, Text, Composition, Quit, TouchDown, TouchMove,
                      TouchUp, Zoom } m_eKind;
    Vec2 m_vPos;
    Key m_eKey = Key::Escape;
    int m_nFinger = 0;
    float m_fValue = 0;
    std::string m_strText;
    int m_nCursor = 0;
};

// prev is the position at the start of the frame, or the landing point of a finger that went down
// in it, so pos - prev is the whole movement of the frame. An ended finger stays listed until the
// next BeginFrame so that its release can be read.
struct Finger {
    int id = 0;
    Vec2 pos, prev;
    bool began = false, ended = false, moved = false;
};

struct InputState {
    std::deque<InputEvent> m_queue;
    bool m_bHeld = false, m_bDown = false, m_bUp = false;
    Vec2 m_vPos{540, 960};
    Vec2 m_vScroll{0, 0};
    // Held lasts across frames; the down, up and repeat arrays are edges that BeginFrame wipes.
    bool m_aKeyHeld[(int)Key::Count] = {};
    bool m_aKeyDown[(int)Key::Count] = {};
    bool m_aKeyUp[(int)Key::Count] = {};
    bool m_aKeyRepeat[(int)Key::Count] = {};
    bool m_bQuit = false;
    std::vector<Finger> m_lstFingers;  // in the order they went down
    // Limits only what TouchCount and GetTouch report; fingers are tracked either way.
    bool m_bMultiTouch = false;
    float m_fZoom = 0;
    Vec2 m_vZoomAnchor{540, 960};
    std::string m_strInput;        // committed this frame
    std::string m_strComposition;  // in progress
    int m_nCompositionCursor = 0;
    bool m_bTextInput = false;
};

// Lives outside InputState, so Reset does not set it back. It counts pointer Down, Move and Up
// events as BeginFrame applies them, not touches or scrolls.
uint64_t g_nPointerEvents = 0;

InputEvent Ev(InputEvent::Kind k, Vec2 p = {}, Key key = Key::Escape, std::string text = {}, int cursor = 0) {
    InputEvent e;
    e.m_eKind = k;
    e.m_vPos = p;
    e.m_eKey = key;
    e.m_strText = std::move(text);
    e.m_nCursor = cursor;
    return e;
}

InputEvent TouchEv(InputEvent::Kind k, int finger, Vec2 p) {
    InputEvent e = Ev(k, p);
    e.m_nFinger = finger;
    return e;
}

std::function<void(bool, Rect)>& TextInputHandler() {
    static std::function<void(bool, Rect)> s_fn;
    return s_fn;
}

// Skips ended fingers, so the id of a lifted finger can go down again. The pointer is into the
// vector and is good only until a finger is added or erased.
Finger* FindFinger(InputState& s, int id) {
    for (Finger& f : s.m_lstFingers)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

InputState& S() {
    static InputState s;
    return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int b) { return b == 0 && S().m_bDown; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().m_bUp; }
bool Input::GetMouseButton(int b) { return b == 0 && S().m_bHeld; }
Vec2 Input::MousePosition() { return S().m_vPos; }
Vec2 Input::MouseScrollDelta() { return S().m_vScroll; }
// The key indexes the array unchecked, here and in the other key getters, so it must be below
// Key::Count.
bool Input::GetKeyDown(Key k) { return S().m_aKeyDown[(int)k]; }
bool Input::GetKey(Key k) { return S().m_aKeyHeld[(int)k]; }
bool Input::GetKeyUp(Key k) { return S().m_aKeyUp[(int)k]; }
bool Input::QuitRequested() { return S().m_bQuit; }
uint64_t Input::PointerEventCount() { return g_nPointerEvents; }
bool Input::GetKeyDownOrRepeat(Key k) { return S().m_aKeyDown[(int)k] || S().m_aKeyRepeat[(int)k]; }
const std::string& Input::InputString() { return S().m_strInput; }
const std::string& Input::CompositionString() { return S().m_strComposition; }
int Input::CompositionCursor() { return S().m_nCompositionCursor; }
bool Input::TextInputActive() { return S().m_bTextInput; }

// Takes effect at once rather than through the queue. The flag is set before the handler runs, so
// TextInputActive already gives the new value inside it.
void Input::SetTextInputActive(bool on, Rect canvasRect) {
    InputState& s = S();
    const bool changed = s.m_bTextInput != on;
    s.m_bTextInput = on;
    // A composition belongs to the field that had the focus.
    if (!on) {
        s.m_strComposition.clear();
        s.m_nCompositionCursor = 0;
    }
    // Runs again when input is already on, so that a changed rectangle reaches the handler;
    // switching off a second time calls nothing.
    if (TextInputHandler() && (changed || on)) TextInputHandler()(on, canvasRect);
}

void Input::SetTextInputHandler(std::function<void(bool, Rect)> fn) { TextInputHandler() = std::move(fn); }

void Input::FeedPointerDown(Vec2 p) { S().m_queue.push_back(Ev(InputEvent::Kind::Down, p)); }
void Input::FeedPointerMove(Vec2 p) { S().m_queue.push_back(Ev(InputEvent::Kind::Move, p)); }
void Input::FeedPointerUp(Vec2 p) { S().m_queue.push_back(Ev(InputEvent::Kind::Up, p)); }
void Input::FeedScroll(Vec2 d) { S().m_queue.push_back(Ev(InputEvent::Kind::Scroll, d)); }
void Input::FeedKeyDown(Key k) { S().m_queue.push_back(Ev(InputEvent::Kind::KeyDown, {}, k)); }
void Input::FeedKeyUp(Key k) { S().m_queue.push_back(Ev(InputEvent::Kind::KeyUp, {}, k)); }
void Input::FeedKeyRepeat(Key k) { S().m_queue.push_back(Ev(InputEvent::Kind::KeyRepeat, {}, k)); }
void Input::FeedText(const std::string& text) {
    // An empty commit adds nothing and is dropped. FeedComposition does queue empty text, because
    // that is what clears a composition.
    if (text.empty()) return;
    S().m_queue.push_back(Ev(InputEvent::Kind::Text, {}, Key::Escape, utf8::Sanitize(text)));
}
void Input::FeedComposition(const std::string& text, int cursor) {
    S().m_queue.push_back(Ev(InputEvent::Kind::Composition, {}, Key::Escape, utf8::Sanitize(text), cursor));
}
void Input::FeedQuit() { S().m_queue.push_back(Ev(InputEvent::Kind::Quit)); }
void Input::FeedTouchDown(int id, Vec2 p) { S().m_queue.push_back(TouchEv(InputEvent::Kind::TouchDown, id, p)); }
void Input::FeedTouchMove(int id, Vec2 p) { S().m_queue.push_back(TouchEv(InputEvent::Kind::TouchMove, id, p)); }
void Input::FeedTouchUp(int id, Vec2 p) { S().m_queue.push_back(TouchEv(InputEvent::Kind::TouchUp, id, p)); }
void Input::FeedZoom(float delta, Vec2 anchor) {
    InputEvent e = Ev(InputEvent::Kind::Zoom, anchor);
    e.m_fValue = delta;
    S().m_queue.push_back(e);
}

bool Input::MultiTouchEnabled() { return S().m_bMultiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().m_bMultiTouch = on; }
float Input::ZoomDelta() { return S().m_fZoom; }
Vec2 Input::ZoomAnchor() { return S().m_vZoomAnchor; }

// Without tracked fingers the mouse counts as one touch while held and on the frame of its
// release. A finger lifted this frame still counts.
int Input::TouchCount() {
    const InputState& s = S();
    int n = (int)s.m_lstFingers.size();
    if (n == 0) return s.m_bHeld || s.m_bUp ? 1 : 0;
    return s.m_bMultiTouch ? n : 1;
}

Touch Input::GetTouch(int index) {
    const InputState& s = S();
    Touch t;
    if (s.m_lstFingers.empty()) {
        // The mouse stands in for one finger.
        t.m_nFingerId = 0;
        t.m_vPosition = s.m_vPos;
        t.m_ePhase = s.m_bDown ? TouchPhase::Began : s.m_bUp ? TouchPhase::Ended : TouchPhase::Stationary;
        return t;
    }
    // With multi-touch off TouchCount gives 1, so only index 0, the earliest finger still listed,
    // can be read. Other indexes get a default Touch.
    if (index < 0 || index >= TouchCount()) return t;
    const Finger& f = s.m_lstFingers[index];
    t.m_nFingerId = f.id;
    t.m_vPosition = f.pos;
    t.m_vDeltaPosition = f.pos - f.prev;
    // Began and Ended win over Moved: a finger that lands at x 100 and moves to 130 in one frame
    // reads as Began with a delta of 30.
    t.m_ePhase = f.began ? TouchPhase::Began
                 : f.ended ? TouchPhase::Ended
                 : f.moved ? TouchPhase::Moved
                           : TouchPhase::Stationary;
    return t;
}
void Input::ClearQuit() { S().m_bQuit = false; }

// A return inside the loop leaves the current event and all behind it queued, keys and text
// included, so input keeps its order across frames.
void Input::BeginFrame() {
    InputState& s = S();
    s.m_bDown = s.m_bUp = false;
    s.m_vScroll = {0, 0};
    for (int i = 0; i < (int)Key::Count; ++i) s.m_aKeyDown[i] = s.m_aKeyUp[i] = s.m_aKeyRepeat[i] = false;
    s.m_strInput.clear();
    // Fingers lifted last frame leave; the others start the frame at rest.
    std::erase_if(s.m_lstFingers, [](const Finger& f) { return f.ended; });
    for (Finger& f : s.m_lstFingers) {
        f.began = f.moved = false;
        f.prev = f.pos;
    }
    s.m_fZoom = 0;
    std::vector<int> fingerChanged;  // one down or up per finger and frame, as for the pointer
    // One pointer transition per frame: a down queued after an up (or the
    // other way round) waits for the next frame, so a quick tap still shows
    // as pressed on one frame and released on the next.
    bool pointerChanged = false;
    while (!s.m_queue.empty()) {
        InputEvent e = s.m_queue.front();
        switch (e.m_eKind) {
            case InputEvent::Kind::Down:
                // Returns before pop_front, so this event comes first next frame. Down, Up, Down
                // in one batch takes three frames.
                if (pointerChanged) return;
                // A Down while already held moves the pointer but is no new press, so it does not
                // use up the frame's transition.
                if (!s.m_bHeld) {
                    s.m_bHeld = true;
                    s.m_bDown = true;
                    pointerChanged = true;
                }
                s.m_vPos = e.m_vPos;
                ++g_nPointerEvents;
                break;
            case InputEvent::Kind::Up:
                if (pointerChanged) return;
                s.m_vPos = e.m_vPos;
                if (s.m_bHeld) {
                    s.m_bHeld = false;
                    s.m_bUp = true;
                    pointerChanged = true;
                }
                ++g_nPointerEvents;
                break;
            case InputEvent::Kind::Move:
                s.m_vPos = e.m_vPos;
                ++g_nPointerEvents;
                break;
            case InputEvent::Kind::Scroll: s.m_vScroll = s.m_vScroll + e.m_vPos; break;
            case InputEvent::Kind::KeyDown:
                // Keys are not held back like the pointer: a down and an up in one batch set both
                // edges in the same frame, and GetKey is then false.
                if (!s.m_aKeyHeld[(int)e.m_eKey]) s.m_aKeyDown[(int)e.m_eKey] = true;
                s.m_aKeyHeld[(int)e.m_eKey] = true;
                break;
            case InputEvent::Kind::KeyUp:
                if (s.m_aKeyHeld[(int)e.m_eKey]) s.m_aKeyUp[(int)e.m_eKey] = true;
                s.m_aKeyHeld[(int)e.m_eKey] = false;
                break;
            case InputEvent::Kind::KeyRepeat:
                if (s.m_aKeyHeld[(int)e.m_eKey]) s.m_aKeyRepeat[(int)e.m_eKey] = true;
                break;
            case InputEvent::Kind::Text: s.m_strInput += e.m_strText; break;
            case InputEvent::Kind::Composition: {
                s.m_strComposition = e.m_strText;
                const int n = (int)utf8::CodePointCount(e.m_strText);
                // The cursor counts code points, not bytes, and is clamped: for three characters,
                // 5 becomes 3 and -1 becomes 0.
                s.m_nCompositionCursor = e.m_nCursor < 0 ? 0 : e.m_nCursor > n ? n : e.m_nCursor;
                break;
            }
            case InputEvent::Kind::Quit: s.m_bQuit = true; break;
            case InputEvent::Kind::TouchDown: {
                // Tested per finger: two fingers may land in one frame, but a lift and a new
                // landing of the same id are split over two.
                if (std::find(fingerChanged.begin(), fingerChanged.end(), e.m_nFinger) != fingerChanged.end()) return;
                if (!FindFinger(s, e.m_nFinger)) {
                    Finger f;
                    f.id = e.m_nFinger;
                    f.pos = f.prev = e.m_vPos;
                    f.began = true;
                    s.m_lstFingers.push_back(f);
                    fingerChanged.push_back(e.m_nFinger);
                }
                break;
            }
            case InputEvent::Kind::TouchMove:
                if (Finger* f = FindFinger(s, e.m_nFinger)) {
                    f->pos = e.m_vPos;
                    f->moved = true;
                }
                break;
            case InputEvent::Kind::TouchUp:
                if (std::find(fingerChanged.begin(), fingerChanged.end(), e.m_nFinger) != fingerChanged.end()) return;
                if (Finger* f = FindFinger(s, e.m_nFinger)) {
                    f->pos = e.m_vPos;
                    f->ended = true;
                    fingerChanged.push_back(e.m_nFinger);
                }
                break;
            case InputEvent::Kind::Zoom:
                // Deltas of one frame add up and the last anchor wins; the anchor is kept on
                // frames without zoom.
                s.m_fZoom += e.m_fValue;
                s.m_vZoomAnchor = e.m_vPos;
                break;
        }
        s.m_queue.pop_front();
    }
}

// Also drops queued events, held keys, fingers, a quit request and the multi-touch setting.
void Input::Reset() {
    // The window's handler stays: it belongs to the backend, not to a frame.
    S() = InputState{};
}

}  // namespace engine
