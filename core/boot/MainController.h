#pragma once
// Builds the world when "MainScene" starts, runs the one-second game tick and
// handles the application's pause and resume (also on quit: closing the game
// runs the pause step, so the last second is saved and a later start measures
// the time away from the moment of leaving).
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/Def.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"

namespace core {

class MainController : public engine::SingletonBehaviour<MainController> {
public:
    // The managers of the game tick, in the order they run.
    enum class eTickSlot { ItemSystem, VuvArIru, MapManager, AdsManager, AdministratorManager, UfoManager,
                           ResearchManager, BoxManager, Count };
    // A manager registers its MainLoop when created and clears it when
    // destroyed (nullptr); the tick calls only registered managers.
    static void RegisterTick(eTickSlot slot, std::function<void()> mainLoop);

    static MainController* s_Instance() { return GetInstance(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void One_Sec_Loop();
    void CalculateFPS();
    float GetFps() const { return fps; }

    void PauseApplication();
    void ResumeApplication();
    bool IsPaused() const { return m_bPaused; }
    bool IsTickGated() const { return m_bOffline; }

    static void InsertSortTimeStampToList(std::vector<Def::sTimeStamp>& list, const Def::sTimeStamp& stamp);

    // The moment of the last pause; empty until the first pause ("never paused").
    const std::optional<DateTime>& LostFocusTime() const { return m_dtLostFocusTime; }

    // Tests: the steps of pause and resume as they run.
    std::function<void(const char* step)> m_fnTrace;

private:
    void Trace(const char* step) {
        if (m_fnTrace) m_fnTrace(step);
    }

    float updateInterval = 0.5f;
    double lastInterval = 0;
    int frames = 0;
    float fps = 0;
    float m_fOneSecLoopTimeElapse = 100;  // the first tick runs on the first frame after the gate opens
    bool m_bOffline = true;
    bool m_bPaused = false;
    std::optional<DateTime> m_dtLostFocusTime;
    std::map<int, int> dicTemp;

    static inline std::function<void()> s_aTicks[(int)eTickSlot::Count];
};

}  // namespace core
