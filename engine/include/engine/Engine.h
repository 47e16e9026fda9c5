#pragma once
// The frame loop. One frame, in order:
//   scene loads requested earlier, input, time, fixed steps (0.02 s),
//   pending Starts, Update, waits and sequences, frame hooks, LateUpdate,
//   end-of-frame waits, deferred destruction, drawing.
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Render.h"

namespace engine {

struct EngineConfig {
    enum class Mode { Window, Headless } m_eMode = Mode::Headless;
    // Headless: fixed frame length; the fake wall clock advances with frames.
    double m_dFixedFrameSeconds = 1.0 / 60.0;
    int64_t m_nStartUnixMs = -1;  // headless fake clock start (-1 = system now)
    int m_nWindowWidth = 540, m_nWindowHeight = 960;
    std::string m_strTitle = "Loopline";
    std::string m_strIconFile;  // PNG shown as the window's icon; empty = none
    WindowRenderer m_eRenderer = WindowRenderer::Auto;  // how the window is presented
    bool m_bOffscreen = false;  // headless with an offscreen renderer (screenshots)
    bool m_bAudio = true;
    // A jump of the wall clock between two frames longer than this many
    // seconds (a suspended laptop, a stopped process) is reported to every
    // behaviour as the application pausing at the earlier frame's moment and
    // resuming now, as a phone reports going to the background; 0 = off.
    double m_dStallPauseSeconds = 0;
};

class Engine {
public:
    static Engine& Get();
    bool Init(const EngineConfig& config);
    void Shutdown();
    bool IsInitialized() const { return m_bInit; }
    const EngineConfig& Config() const { return m_config; }
    bool IsHeadless() const { return m_config.m_eMode == EngineConfig::Mode::Headless; }

    // One frame. deltaSeconds < 0 measures real time (window mode) or uses the
    // fixed frame length (headless).
    void RunFrame(double deltaSeconds = -1);
    // Runs frames until quit is requested or stop() says so.
    void Run(const std::function<bool()>& stop = {});

    void RequestQuit() { m_bQuit = true; }
    bool QuitRequested() const { return m_bQuit; }
    void ClearQuit() { m_bQuit = false; }

    // Sends the pause / resume notice to every behaviour, once per change: a
    // second pause while paused (a window both minimised and hidden) or a
    // resume while running is dropped. While paused, frames run no game
    // time: no fixed steps, Starts, Updates, waits, frame hooks or drawing;
    // only the clocks go on (the fake wall clock too, so the time away is
    // measured) and window events and input are read, so a resume or a quit
    // is seen.
    void SendApplicationPause(bool paused);
    bool IsPaused() const { return m_bPaused; }
    // Seconds the process has run frames for, paused spans included (the
    // fixed frame length per frame headless, measured time in a window). Run
    // lengths and input scripts count in these, not in game time, which
    // stands still while paused.
    double RunSeconds() const { return m_dRealtime; }
    // Sends the quit notice to every behaviour (once).
    void SendApplicationQuit();

    IRenderBackend* Backend() { return m_pBackend.get(); }
    void SetBackend(std::unique_ptr<IRenderBackend> b) { m_pBackend = std::move(b); }
    bool SaveScreenshot(const std::string& path);
    // Skip drawing on frames (headless runs draw only for a screenshot).
    void SetDrawEveryFrame(bool draw) { m_bDraw = draw; }

    std::shared_ptr<FakeWallClock> FakeClock() { return m_pFakeClock; }

    // Hooks run every frame after the waits (tweens, UI systems).
    int AddFrameHook(std::function<void()> fn, int order = 0);
    void RemoveFrameHook(int id);
    // Hooks run after input is read, before fixed steps (UI pointer routing).
    int AddInputHook(std::function<void()> fn, int order = 0);
    void RemoveInputHook(int id);
    // Counts Init calls: engine services that install frame or input hooks
    // compare it to reinstall them after a Shutdown/Init cycle.
    int InitCount() const { return m_nInitCount; }
    // Run at Shutdown (before SDL quits), kept across Init cycles. Services
    // register once to drop their state (audio device, tweens, UI routing).
    static void AddShutdownHook(std::function<void()> fn);

private:
    bool m_bInit = false;
    bool m_bQuit = false;
    bool m_bQuitSent = false;
    bool m_bDraw = true;
    bool m_bPaused = false;
    EngineConfig m_config;
    std::unique_ptr<IRenderBackend> m_pBackend;
    std::shared_ptr<FakeWallClock> m_pFakeClock;
    double m_dFixedAccumulator = 0;
    double m_dRealtime = 0;
    uint64_t m_nLastCounter = 0;
    int64_t m_nLastFrameWallMs = -1;
    void ReportStall(int64_t leftAtMs);
    void RunPausedFrame();
    struct Hook {
        int m_nId, m_nOrder;
        std::function<void()> m_fn;
    };
    std::vector<Hook> m_lstFrameHooks, m_lstInputHooks;
    int m_nNextHook = 0;
    int m_nInitCount = 0;
    void PollWindowEvents();
};

}  // namespace engine
