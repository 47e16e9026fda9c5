#include "engine/Engine.h"

#include <algorithm>

#include <SDL.h>

#include "Runtime.h"
#include "engine/Crypto.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace engine {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

namespace {
// A touchpad pinch spreading the fingers over the pad's whole size zooms by this much.
constexpr float kPinchZoomPerPadSpread = 1.0f;

std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> s_lst;
    return s_lst;
}
}  // namespace

void Engine::AddShutdownHook(std::function<void()> fn) { ShutdownHooks().push_back(std::move(fn)); }

bool Engine::Init(const EngineConfig& config) {
    ++m_nInitCount;
    m_config = config;
    m_bQuit = false;
    m_bQuitSent = false;
    m_bPaused = false;
    m_dFixedAccumulator = 0;
    m_dRealtime = 0;
    m_nLastFrameWallMs = -1;
    Time::Reset();
    Input::Reset();
    if (config.m_eMode == EngineConfig::Mode::Window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            Log::Error(std::string("SDL_Init failed: ") + SDL_GetError());
            return false;
        }
        m_pBackend = CreateWindowBackend(config.m_nWindowWidth, config.m_nWindowHeight, config.m_strTitle,
                                         config.m_strIconFile, config.m_eRenderer);
        if (!m_pBackend) return false;
        // Text input (and the input method) is on only while a text field has
        // the focus; otherwise typing only presses keys.
#if SDL_VERSION_ATLEAST(2, 0, 22)
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
#endif
        SDL_StopTextInput();
        Input::SetTextInputHandler([this](bool on, Rect canvasRect) {
            if (!on) {
                SDL_StopTextInput();
                return;
            }
            if (m_pBackend) {
                Rect w = m_pBackend->CanvasToWindowRect(canvasRect);
                SDL_Rect r{(int)w.x, (int)w.y, (int)w.w, (int)w.h};
                SDL_SetTextInputRect(&r);
            }
            if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        });
        m_nLastCounter = SDL_GetPerformanceCounter();
        WallClock::Set(nullptr);
        m_pFakeClock.reset();
    } else {
        m_pBackend = config.m_bOffscreen ? CreateOffscreenBackend() : CreateNullBackend();
        int64_t start = config.m_nStartUnixMs >= 0 ? config.m_nStartUnixMs : SystemWallClock().NowUnixMs();
        m_pFakeClock = std::make_shared<FakeWallClock>(start, SystemWallClock().UtcOffsetSeconds(start / 1000));
        WallClock::Set(m_pFakeClock);
        m_bDraw = false;
    }
    m_bInit = true;
    return true;
}

void Engine::Shutdown() {
    if (!m_bInit) return;
    crypto::WaitForWarmUp();
    SceneManager::UnloadAll();
    for (auto& fn : ShutdownHooks()) fn();
    Input::SetTextInputHandler(nullptr);
    m_pBackend.reset();
    m_lstFrameHooks.clear();
    m_lstInputHooks.clear();
    if (SDL_WasInit(0)) SDL_Quit();
    WallClock::Set(nullptr);
    m_pFakeClock.reset();
    m_bPaused = false;
    m_bInit = false;
}

void Engine::PollWindowEvents() {
    SDL_Event e;
    // Window coordinates to canvas pixels through the backend's letterbox.
    auto toCanvas = [this](int x, int y) {
        Vec2 p{(float)x, (float)y};
        return m_pBackend ? m_pBackend->WindowToCanvas(p) : Vec2{p.x, (float)Screen::Height() - p.y};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Input::FeedQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(toCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(toCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::FeedPointerMove(toCanvas(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEWHEEL: {
                float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                if (e.wheel.x != 0 || e.wheel.y != 0) Input::FeedScroll({dir * (float)e.wheel.x, dir * (float)e.wheel.y});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a touch screen's fingers are touches; a touchpad's
                // fingers move the pointer and pinch through the gesture below.
                if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID);
                if (!win) win = SDL_GetMouseFocus();
                int w = 0, h = 0;
                if (win) SDL_GetWindowSize(win, &w, &h);
                Vec2 p = toCanvas((int)(e.tfinger.x * (float)w), (int)(e.tfinger.y * (float)h));
                int id = (int)e.tfinger.fingerId;
                if (e.type == SDL_FINGERDOWN) Input::FeedTouchDown(id, p);
                else if (e.type == SDL_FINGERUP) Input::FeedTouchUp(id, p);
                else Input::FeedTouchMove(id, p);
                break;
            }
            case SDL_MULTIGESTURE:
                // Two fingers on a touchpad pinching: the change of their
                // spread (a share of the pad's size) zooms at the pointer.
                if (e.mgesture.numFingers == 2 && e.mgesture.dDist != 0 &&
                    SDL_GetTouchDeviceType(e.mgesture.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    Input::FeedZoom(e.mgesture.dDist * kPinchZoomPerPadSpread, toCanvas(mx, my));
                }
                break;
            case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
            case SDL_TEXTEDITING: Input::FeedComposition(e.edit.text, e.edit.start); break;
#if SDL_VERSION_ATLEAST(2, 0, 22)
            case SDL_TEXTEDITING_EXT:
                // Long compositions (asked for with the extended-text hint).
                if (e.editExt.text) {
                    Input::FeedComposition(e.editExt.text, e.editExt.start);
                    SDL_free(e.editExt.text);
                }
                break;
#endif
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode k = e.key.keysym.sym;
                Key key = Key::Count;
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) key = Key::Escape;
                else if (k == SDLK_SPACE) key = Key::Space;
                else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) key = Key::Return;
                else if (k == SDLK_LEFT) key = Key::Left;
                else if (k == SDLK_RIGHT) key = Key::Right;
                else if (k == SDLK_UP) key = Key::Up;
                else if (k == SDLK_DOWN) key = Key::Down;
                else if (k == SDLK_BACKSPACE) key = Key::Backspace;
                else if (k == SDLK_DELETE) key = Key::Delete;
                else if (k == SDLK_HOME) key = Key::Home;
                else if (k == SDLK_END) key = Key::End;
                else if (k == SDLK_TAB) key = Key::Tab;
                else if (k >= SDLK_F1 && k <= SDLK_F12) key = (Key)((int)Key::F1 + (k - SDLK_F1));
                else if (k >= SDLK_a && k <= SDLK_z) key = (Key)((int)Key::A + (k - SDLK_a));
                else if (k >= SDLK_0 && k <= SDLK_9) key = (Key)((int)Key::Num0 + (k - SDLK_0));
                else if (k == SDLK_LSHIFT) key = Key::LeftShift;
                else if (k == SDLK_LCTRL) key = Key::LeftControl;
                if (key == Key::Count) break;
                if (e.key.repeat) {
                    // Only the editing keys repeat (a held letter is one press).
                    if (e.type == SDL_KEYDOWN && (key == Key::Backspace || key == Key::Delete || key == Key::Left ||
                                                  key == Key::Right))
                        Input::FeedKeyRepeat(key);
                    break;
                }
                if (e.type == SDL_KEYDOWN)
                    Input::FeedKeyDown(key);
                else
                    Input::FeedKeyUp(key);
                break;
            }
            case SDL_WINDOWEVENT:
                // Out of sight is the background of a phone: minimised or hidden
                // pauses, restored or shown again resumes (each change once).
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    SendApplicationPause(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    SendApplicationPause(false);
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) Input::FeedQuit();
                else if ((e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                         m_pBackend)
                    m_pBackend->InvalidateAll();
                break;
            default: break;
        }
    }
}

void Engine::RunFrame(double dt) {
    if (dt < 0) {
        if (IsHeadless()) {
            dt = m_config.m_dFixedFrameSeconds;
        } else {
            uint64_t now = SDL_GetPerformanceCounter();
            dt = (double)(now - m_nLastCounter) / (double)SDL_GetPerformanceFrequency();
            m_nLastCounter = now;
        }
    }
    if (dt < 0) dt = 0;
    if (m_pFakeClock) m_pFakeClock->AdvanceSeconds(dt);
    m_dRealtime += dt;
    if (m_bPaused) {
        RunPausedFrame();
        return;
    }
    if (m_config.m_dStallPauseSeconds > 0) {
        int64_t nowMs = WallClock::NowUnixMs();
        if (m_nLastFrameWallMs >= 0 && (double)(nowMs - m_nLastFrameWallMs) > m_config.m_dStallPauseSeconds * 1000.0)
            ReportStall(m_nLastFrameWallMs);
        m_nLastFrameWallMs = nowMs;
    }

    SceneManager::BeginFrame();
    if (!IsHeadless()) PollWindowEvents();
    Input::BeginFrame();
    if (Input::QuitRequested()) m_bQuit = true;
    Time::BeginFrame(dt, m_dRealtime);

    for (auto& h : std::vector<Hook>(m_lstInputHooks)) h.m_fn();

    m_dFixedAccumulator += Time::DeltaTime();
    int steps = 0;
    while (m_dFixedAccumulator + 1e-9 >= Time::FixedDeltaTime() && steps < 20) {
        m_dFixedAccumulator -= Time::FixedDeltaTime();
        Runtime::RunStarts();
        Time::SetInFixedStep(true);
        Runtime::RunFixedUpdate();
        Time::SetInFixedStep(false);
        ++steps;
    }
    if (steps == 20) m_dFixedAccumulator = 0;

    Runtime::RunStarts();
    Runtime::RunUpdate();
    Waits::RunFrameWaits();
    for (auto& h : std::vector<Hook>(m_lstFrameHooks)) h.m_fn();
    Runtime::RunLateUpdate();
    Waits::RunEndOfFrame();
    Runtime::FlushDestroyQueue();

    if (m_pBackend && m_bDraw && !m_pBackend->IsNull()) Renderer::RenderFrame(*m_pBackend);
    if (!IsHeadless()) {
        // Without vsync (e.g. a virtual display) keep to about 60 frames a second.
        double spent = (double)(SDL_GetPerformanceCounter() - m_nLastCounter) / (double)SDL_GetPerformanceFrequency();
        if (spent < 1.0 / 60.0) SDL_Delay((Uint32)((1.0 / 60.0 - spent) * 1000.0));
    }
}

// A paused frame: the clocks went on (above); window events and input are
// read so a resume or a quit gets through, and nothing of the game runs. The
// wall clock's jump over the pause is the pause's own business (the game pays
// it as offline time on resume), so it is never reported as a stall.
void Engine::RunPausedFrame() {
    if (m_config.m_dStallPauseSeconds > 0) m_nLastFrameWallMs = WallClock::NowUnixMs();
    if (!IsHeadless()) PollWindowEvents();
    Input::BeginFrame();
    if (Input::QuitRequested()) m_bQuit = true;
    // Out of sight: wake a few times a second for window events only (the
    // next frame's measured length takes the wait in).
    if (!IsHeadless() && m_bPaused) SDL_Delay(50);
}

void Engine::Run(const std::function<bool()>& stop) {
    while (!m_bQuit) {
        RunFrame();
        if (stop && stop()) break;
    }
}

void Engine::SendApplicationPause(bool paused) {
    if (paused == m_bPaused) return;
    m_bPaused = paused;
    // The frame after the resume starts its stall watch afresh.
    if (!paused) m_nLastFrameWallMs = -1;
    Runtime::BroadcastPause(paused);
}

// The frames stopped while the wall clock went on: the pause notice is sent
// with the clock held at the moment the frames stopped, the resume notice at
// the real time, so the game settles the absence as it does for a background
// spell (its offline gain) instead of losing it or replaying it frame by frame.
void Engine::ReportStall(int64_t leftAtMs) {
    class HeldClock : public IWallClock {
    public:
        HeldClock(int64_t ms, std::shared_ptr<IWallClock> real) : m_nMs(ms), m_pReal(std::move(real)) {}
        int64_t NowUnixMs() const override { return m_nMs; }
        int64_t UtcOffsetSeconds(int64_t s) const override { return m_pReal->UtcOffsetSeconds(s); }

    private:
        int64_t m_nMs;
        std::shared_ptr<IWallClock> m_pReal;
    };
    std::shared_ptr<IWallClock> real = WallClock::Shared();
    Log::Info("frames stalled for " + std::to_string((WallClock::NowUnixMs() - leftAtMs) / 1000) +
              " s: reported as a pause and a resume");
    WallClock::Set(std::make_shared<HeldClock>(leftAtMs, real));
    SendApplicationPause(true);
    WallClock::Set(real);
    SendApplicationPause(false);
}

void Engine::SendApplicationQuit() {
    if (m_bQuitSent) return;
    m_bQuitSent = true;
    Runtime::BroadcastQuit();
}

bool Engine::SaveScreenshot(const std::string& path) {
    auto off = CreateOffscreenBackend();
    if (!off || off->IsNull()) return false;
    Renderer::RenderFrame(*off);
    if (!off->SavePng(path)) {
        Log::Error("Screenshot failed: " + path);
        return false;
    }
    return true;
}

int Engine::AddFrameHook(std::function<void()> fn, int order) {
    int id = ++m_nNextHook;
    m_lstFrameHooks.push_back({id, order, std::move(fn)});
    std::stable_sort(m_lstFrameHooks.begin(), m_lstFrameHooks.end(),
                     [](const Hook& a, const Hook& b) { return a.m_nOrder < b.m_nOrder; });
    return id;
}

void Engine::RemoveFrameHook(int id) {
    m_lstFrameHooks.erase(std::remove_if(m_lstFrameHooks.begin(), m_lstFrameHooks.end(),
                                         [id](const Hook& h) { return h.m_nId == id; }),
                          m_lstFrameHooks.end());
}

int Engine::AddInputHook(std::function<void()> fn, int order) {
    int id = ++m_nNextHook;
    m_lstInputHooks.push_back({id, order, std::move(fn)});
    std::stable_sort(m_lstInputHooks.begin(), m_lstInputHooks.end(),
                     [](const Hook& a, const Hook& b) { return a.m_nOrder < b.m_nOrder; });
    return id;
}

void Engine::RemoveInputHook(int id) {
    m_lstInputHooks.erase(std::remove_if(m_lstInputHooks.begin(), m_lstInputHooks.end(),
                                         [id](const Hook& h) { return h.m_nId == id; }),
                          m_lstInputHooks.end());
}

}  // namespace engine
