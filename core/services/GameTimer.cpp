/*
 * Runs callbacks after a delay and at intervals, driven by the frame times passed to Tick.
 * Schedule puts a node in a map under a growing id; Tick adds time to running nodes, fires those
 * that are due and erases stopped ones. The other methods only change states, so they can be
 * called from inside a callback without disturbing Tick's pass over the map.
 */
#include "core/services/GameTimer.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace core {

namespace {
// Frame times rarely add up exactly to a scheduled moment in binary; a
// microsecond of slack lets 3 frames of 0.1 s reach a 0.3 s mark.
constexpr double TOLERANCE = 1e-6;

// Reads the float back through its shortest decimal text, so 0.1f becomes the double 0.1 and not
// 0.10000000149. Otherwise that error would grow with the multiples of an interval.
double DecimalValue(float f) {
    if (!std::isfinite(f)) return (double)f;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), f);
    double d = (double)f;
    std::from_chars(buf, r.ptr, d);
    return d;
}
}  // namespace

GameTimer* GameTimer::GetInstance() {
    static GameTimer s_instance;
    return &s_instance;
}

int GameTimer::Schedule(std::function<void(float)> funCallback, float fInterval, float fDelay, int nRepeat) {
    if (!funCallback) {
        engine::Log::Error("GameTimer.Schedule: callback missing");
        return 0;
    }
    GameTimerNode node;
    node.repeatCount = nRepeat;
    node.loopedCount = 0;
    node.callback = std::move(funCallback);
    node.delay = fDelay;
    node.interval = fInterval;
    node.loopedSecond = 0.0;
    node.dDelay = DecimalValue(fDelay);
    node.dInterval = DecimalValue(fInterval);
    node.state = m_eState;
    int id = m_nTimerGeneratedCount++;
    m_dicTimers.emplace(id, std::move(node));
    return id;
}

// With a zero interval Tick checks only the delay, and the repeat count of 1 stops the node after
// its call.
void GameTimer::ScheduleOnce(std::function<void(float)> callback, float delay) { Schedule(std::move(callback), 0.0f, delay, 1); }

void GameTimer::StopAll() {
    // Nodes are only marked; a later step of Tick erases them, because erasing here could remove
    // the node a running pass stands on.
    for (auto& [id, node] : m_dicTimers) node.state = GameTimerState::Stoped;
}

void GameTimer::Pause(int nTimerId) {
    auto it = m_dicTimers.find(nTimerId);
    // Only a running timer can be paused, so Pause followed by Resume cannot revive a stopped one.
    // The time already counted is kept.
    if (it != m_dicTimers.end() && it->second.state == GameTimerState::Running) it->second.state = GameTimerState::Pausing;
}

void GameTimer::Resume(int nTimerId) {
    auto it = m_dicTimers.find(nTimerId);
    if (it != m_dicTimers.end() && it->second.state == GameTimerState::Pausing) it->second.state = GameTimerState::Running;
}

void GameTimer::PauseAll() {
    // The nodes keep their own states, so a timer paused by its id stays paused after ResumeAll.
    if (m_eState == GameTimerState::Running) m_eState = GameTimerState::Pausing;
}

void GameTimer::ResumeAll() {
    if (m_eState == GameTimerState::Pausing) m_eState = GameTimerState::Running;
}

int GameTimer::GetLoopedCount(int nTimerId) const {
    auto it = m_dicTimers.find(nTimerId);
    // A finished timer still reports its count until Tick erases it; after that its id gives 0.
    return it == m_dicTimers.end() ? 0 : it->second.loopedCount;
}

void GameTimer::Tick(double dt) {
    if (m_dicTimers.empty() || m_eState != GameTimerState::Running) return;
    if (!(dt > 0.0)) dt = 0.0;  // a negative or NaN frame time adds nothing
    // Ids handed out from here on belong to nodes added during this pass.
    const int firstNewId = m_nTimerGeneratedCount;
    std::vector<int> lstRemove;
    // std::map keeps iterators valid while callbacks add nodes.
    for (auto it = m_dicTimers.begin(); it != m_dicTimers.end() && it->first < firstNewId; ++it) {
        GameTimerNode& node = it->second;
        switch (node.state) {
            case GameTimerState::Running: {
                node.loopedSecond += dt;
                if (node.loopedSecond + TOLERANCE < node.dDelay) break;
                bool fire;
                // A near-zero interval fires on every tick once the delay is over, and is kept out
                // of the division below.
                if (std::fabs(node.dInterval) < 1e-5)
                    fire = true;
                else
                    fire = std::floor((node.loopedSecond + TOLERANCE) / node.dInterval) > (double)node.loopedCount;
                // At most one call per tick: with no delay and an interval of 0.5, a frame of 1.2
                // s gives floor(2.4) = 2 > 0 and fires once, and the next tick makes the second
                // call.
                if (!fire) break;
                // Count and state are updated before the call, so the callback already sees this
                // round included.
                ++node.loopedCount;
                if (node.loopedCount >= node.repeatCount) node.state = GameTimerState::Stoped;
                // Copy: the callback may schedule timers or stop this one.
                std::function<void(float)> callback = node.callback;
                float interval = node.interval;
                callback(interval);
                break;
            }
            case GameTimerState::Stoped:
                lstRemove.push_back(it->first);
                break;
            case GameTimerState::Pausing:
                break;
        }
    }
    for (int id : lstRemove) m_dicTimers.erase(id);
}


}  // namespace core
