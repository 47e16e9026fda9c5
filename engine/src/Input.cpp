#include "engine/Input.h"

#include <deque>

namespace engine {
namespace {

struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, Quit } m_eKind;
    Vec2 m_vPos;
    Key m_eKey = Key::Escape;
};

struct InputState {
    std::deque<InputEvent> m_queue;
    bool m_bHeld = false, m_bDown = false, m_bUp = false;
    Vec2 m_vPos{540, 960};
    Vec2 m_vScroll{0, 0};
    bool m_aKeyHeld[(int)Key::Count] = {};
    bool m_aKeyDown[(int)Key::Count] = {};
    bool m_aKeyUp[(int)Key::Count] = {};
    bool m_bQuit = false;
};

uint64_t g_nPointerEvents = 0;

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
bool Input::GetKeyDown(Key k) { return S().m_aKeyDown[(int)k]; }
bool Input::GetKey(Key k) { return S().m_aKeyHeld[(int)k]; }
bool Input::GetKeyUp(Key k) { return S().m_aKeyUp[(int)k]; }
bool Input::QuitRequested() { return S().m_bQuit; }
uint64_t Input::PointerEventCount() { return g_nPointerEvents; }

void Input::FeedPointerDown(Vec2 p) { S().m_queue.push_back({InputEvent::Kind::Down, p}); }
void Input::FeedPointerMove(Vec2 p) { S().m_queue.push_back({InputEvent::Kind::Move, p}); }
void Input::FeedPointerUp(Vec2 p) { S().m_queue.push_back({InputEvent::Kind::Up, p}); }
void Input::FeedScroll(Vec2 d) { S().m_queue.push_back({InputEvent::Kind::Scroll, d}); }
void Input::FeedKeyDown(Key k) { S().m_queue.push_back({InputEvent::Kind::KeyDown, {}, k}); }
void Input::FeedKeyUp(Key k) { S().m_queue.push_back({InputEvent::Kind::KeyUp, {}, k}); }
void Input::FeedQuit() { S().m_queue.push_back({InputEvent::Kind::Quit, {}}); }
void Input::ClearQuit() { S().m_bQuit = false; }

void Input::BeginFrame() {
    InputState& s = S();
    s.m_bDown = s.m_bUp = false;
    s.m_vScroll = {0, 0};
    for (int i = 0; i < (int)Key::Count; ++i) s.m_aKeyDown[i] = s.m_aKeyUp[i] = false;
    // One pointer transition per frame: a down queued after an up (or the
    // other way round) waits for the next frame, so a quick tap still shows
    // as pressed on one frame and released on the next.
    bool pointerChanged = false;
    while (!s.m_queue.empty()) {
        InputEvent e = s.m_queue.front();
        switch (e.m_eKind) {
            case InputEvent::Kind::Down:
                if (pointerChanged) return;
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
                if (!s.m_aKeyHeld[(int)e.m_eKey]) s.m_aKeyDown[(int)e.m_eKey] = true;
                s.m_aKeyHeld[(int)e.m_eKey] = true;
                break;
            case InputEvent::Kind::KeyUp:
                if (s.m_aKeyHeld[(int)e.m_eKey]) s.m_aKeyUp[(int)e.m_eKey] = true;
                s.m_aKeyHeld[(int)e.m_eKey] = false;
                break;
            case InputEvent::Kind::Quit: s.m_bQuit = true; break;
        }
        s.m_queue.pop_front();
    }
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
