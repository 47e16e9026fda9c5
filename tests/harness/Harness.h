#pragma once
// Shared headless harness: boots a scene on a temporary data folder with a
// fake clock, steps frames or seconds, presses/drags/releases at design-canvas
// points and reads the captured log.
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace testing_support {

struct HarnessOptions {
    int64_t m_nStartUnixMs = 1767225600000LL;  // 2026-01-01 00:00:00 UTC
    std::string m_strAssets = LOOPLINE_ASSET_DIR;
    // The game's scenes (and the layers connected); only in the harness of the
    // whole game (the app's tests), ignored elsewhere.
    bool m_bRegisterGameScenes = true;
    bool m_bOffscreen = false;
    std::string m_strDataDir;  // empty: a new temporary folder
    double m_dStallPauseSeconds = 0;  // see EngineConfig (0 = off)
    // Start as a returning player who has been through the tutorials: the
    // data folder gets the default save with every guide done (see
    // WriteReturningPlayerSave), unless it holds a save already. A fresh
    // save (the default) meets the first-play tutorial.
    bool m_bReturningPlayer = false;
};

// The default save of a new game whose guide record says every tutorial is
// done, written as the game writes its save ("vy.d0" in dataDir). A run on it
// plays like a returning player's: no tutorial takes the screen. `assets` is
// the asset folder holding Config/config_default.json.
bool WriteReturningPlayerSave(const std::string& dataDir, const std::string& assets = LOOPLINE_ASSET_DIR);
// The same record on an existing save document (its "user" object).
void MarkTutorialsDone(engine::Json& saveDoc);

class Harness {
public:
    explicit Harness(HarnessOptions opt = {});
    ~Harness();

    bool Boot(const std::string& scene = "SceneManager");
    // Steps frames of 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Runs frames until pred() holds (at most maxFrames); true when it held.
    template <class P>
    bool StepUntil(P pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    void Press(engine::Vec2 p);
    void Move(engine::Vec2 p);
    void Release(engine::Vec2 p);
    // Press at a, release at a (two frames).
    void Tap(engine::Vec2 p);
    void Drag(engine::Vec2 a, engine::Vec2 b, int frames = 10);
    void KeyBack();
    void Pause();
    void Resume();
    void Quit();  // the quit notice, as at the end of a run

    engine::FakeWallClock& Clock();
    engine::LogCapture& Logs() { return *m_pLog; }
    const std::string& DataDir() const { return m_strDataDir; }
    std::string DataFile(const std::string& rel) const;
    std::string SceneName() const;

private:
    HarnessOptions m_opt;
    std::string m_strDataDir;
    bool m_bOwnDir = false;
    std::unique_ptr<engine::LogCapture> m_pLog;
};

// A fresh temporary folder (unique, under the system temp dir, named with the
// process id), removed by the destructor unless kept, so also when the test
// fails. The first one a process makes removes the folders left by test
// processes that ended without cleaning up (crashed or killed).
// Removes the temporary folders of test processes that have ended; how many.
int RemoveTempFoldersOfEndedProcesses();

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_strPath; }
    std::string File(const std::string& rel) const;
    void Keep() { m_bKeep = true; }

private:
    std::string m_strPath;
    bool m_bKeep = false;
};

}  // namespace testing_support
