/*
 * Drives the game session: Start builds the world, Update runs the registered manager ticks about
 * once a second, and pause, resume and quit move the current track offline or online. The tick
 * stays gated until the first ResumeApplication, so managers do not run on a half-built world. A
 * pause stamps the time and saves; the resume compares that stamp with the present to decide
 * whether the offline-profit window opens.
 */
#include "core/boot/MainController.h"

#include <limits>

#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "core/seams/FieldSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/ui/UIManager.h"
#include "core/services/SystemTime.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace core {

namespace {
// The tutorial overlay stays open when the offline-profit window takes over.
constexpr int kFreshGuideMainId = 124;
}  // namespace

void MainController::RegisterTick(eTickSlot slot, std::function<void()> mainLoop) {
    // Count is the array size and not a slot. The array is static, so managers can register before
    // a controller exists, and they run in enum order whatever order they register in.
    if ((int)slot < 0 || slot >= eTickSlot::Count) return;
    s_aTicks[(int)slot] = std::move(mainLoop);
}

void MainController::Awake() {
    SingletonBehaviour::Awake();
    lastInterval = engine::Time::RealtimeSinceStartup();
}

void MainController::OnDestroy() { SingletonBehaviour::OnDestroy(); }

void MainController::Start() {
    Progression().InitScienceTree();
    Field().LoadSceneResources();
    // When the map does not run its start step, the resume is made here; otherwise the tick gate
    // would stay closed.
    if (!Map().InitPlanetsAndTracks())  // ends with ResumeApplication
        ResumeApplication();
}

void MainController::Update() {
    One_Sec_Loop();
    CalculateFPS();
}

void MainController::One_Sec_Loop() {
    if (m_bOffline) return;
    m_fOneSecLoopTimeElapse += engine::Time::DeltaTime();
    if (m_fOneSecLoopTimeElapse < 1.0f) return;
    // The excess is dropped, not carried over: a frame of 3.2 s runs one tick, not three.
    m_fOneSecLoopTimeElapse = 0;
    for (auto& tick : s_aTicks)
        if (tick) tick();
}

void MainController::CalculateFPS() {
    ++frames;
    double now = engine::Time::RealtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Averages over at least half a second: 30 frames in 0.5 s give 60.
        fps = (float)(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

void MainController::OnApplicationPause(bool paused) {
    // Without a current track m_bPaused stays false as well, so a later quit takes one of the
    // saving branches below its paused check.
    if (!Map().HasCurrentTrack()) return;
    if (paused)
        PauseApplication();
    else
        ResumeApplication();
}

void MainController::OnApplicationQuit() {
    // Closing the game is a pause that never resumes. When the game is paused
    // already (minimised), that pause stamped the moment of leaving and saved;
    // whatever changed after its save (a notice handled after it) is written
    // now, keeping the stamps of that pause.
    if (m_bPaused) {
        Trace("save");
        GameDataController::GetInstance()->SaveToFile(false);  // only when something changed
        return;
    }
    if (Map().HasCurrentTrack()) {
        PauseApplication();
    } else {
        Trace("save");
        GameDataController::GetInstance()->SaveToFile(true);
    }
}

void MainController::PauseApplication() {
    MapSeam& world = Map();
    m_bPaused = true;
    Trace("lost_focus_time");
    m_dtLostFocusTime = SystemTime::GetInstance()->GetDateTime();
    Trace("record_offline_start");
    world.RecordHardOfflineStartTime();
    Trace("current_offline");
    world.CurrentTrackOffline();
    Trace("save");
    // Saved last, so that the file includes what the two map steps above recorded.
    GameDataController::GetInstance()->SaveToFile(true);
}

void MainController::ResumeApplication() {
    MapSeam& world = Map();
    m_bPaused = false;
    // Seconds away; "never paused" counts as longer than any threshold.
    int64_t secondsAway = std::numeric_limits<int64_t>::max();
    if (m_dtLostFocusTime)
        secondsAway = SystemTime::GetInstance()->GetTimestamp() - m_dtLostFocusTime->ToUnixSeconds();
    int64_t threshold = Configures::sys.offlineBonus_offlineTime;
    Trace("measure_offline");
    double offlineSeconds = world.CurrentTrackOfflineSeconds();
    Trace("calculate_offline_gain");
    // Must come before the gain is read on the next line, which depends on this calculation.
    world.CalculateHardOfflineGain();
    double gain = world.CurrentTrackGainToCollect();
    // Both conditions are needed: with a threshold of 60, a gain after 45 s away opens no window.
    // CurrentTrackOnline still runs then, with trigger false.
    bool trigger = gain > 0 && secondsAway >= threshold;
    if (trigger) {
        Trace("close_popups");
        dicTemp.clear();
        dicTemp[kFreshGuideMainId] = 1;
        if (UIManager* ui = UIManager::GetInstance()) ui->CloseAllPopupWindows(&dicTemp);
    }
    Trace("current_online");
    world.CurrentTrackOnline(trigger, offlineSeconds, 1.0f);
    Trace("refresh_idle_clock");
    world.RefreshLastCalculateTime();
    // Opens the tick gate for good; a pause does not close it again.
    m_bOffline = false;
}

// Expects a list already sorted by time. The strict comparison puts an equal stamp after those
// present: 20 goes behind both 20s in 10, 20, 20, 30.
void MainController::InsertSortTimeStampToList(std::vector<Def::sTimeStamp>& list, const Def::sTimeStamp& stamp) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->dt > stamp.dt) {
            list.insert(it, stamp);
            return;
        }
    list.push_back(stamp);
}

}  // namespace core
