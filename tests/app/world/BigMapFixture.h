#pragma once
// Shared set-up of the big map and prestige tests: the running main scene on
// a save fixture (no offline window), the windows, taps on visible buttons by
// the end of their path, and the game's ad seam with a rewarded ad that
// answers at once (recording the points and the banner).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/services/NotificationCenter.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/UIBigMapMain.h"
#include "world/UIPrestige.h"
#include "world/UITracksManager.h"
#include "world/WorldFixtures.h"
#include "core/seams/AdsSeam.h"
#include "engine/Seam.h"
#include "monetization/Seams.h"

namespace bigmap_test {

constexpr int64_t kT = 1767225600;  // 2026-01-01 00:00 UTC

inline engine::Json& TrackRow(engine::Json& save, int trackId) {
    return save["user"]["planets"][trackId / 10 - 1]["track"][trackId % 10 - 1];
}
// The map fixture (track 11 current with three vehicles, 12 unlocked) with
// the given coins on planet 1, everything online at kT; track 11 at level 10,
// so the bars show the big-map and prestige buttons. A returning player's
// guide record: no tutorial takes the screen.
inline engine::Json Save(double coins1) {
    world_test::LoadTables();  // the callers read the tables next
    engine::Json save = world_test::FixtureSave(coins1, kT);
    TrackRow(save, 11)["lv"] = 10;
    testing_support::MarkTutorialsDone(save);
    return save;
}
inline engine::Json& PlanetRow(engine::Json& save, int planetId) { return save["user"]["planets"][planetId - 1]; }
inline void SetLock(engine::Json& save, int trackId, bool locked) {
    TrackRow(save, trackId)["lock"] = locked;
    if (locked) TrackRow(save, trackId)["automobile"] = engine::Json::array();
}

struct Game {
    // The game's ad seam; a rewarded ad answers at once with `state`.
    struct Ads : monetization::AdsForCore {
        core::AdState state = core::AdState::Rewarded;
        std::vector<int> shown;
        std::vector<bool> banner;
        bool Show(int point, Callback cb, engine::GameObject*) override {
            shown.push_back(point);
            if (cb) cb(state);
            return true;
        }
        void ShowBanner(bool show) override { banner.push_back(show); }
    } ads;
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::Harness> h;
    std::unique_ptr<engine::ScopedSeam<core::AdsSeam>> m_pAds;
    core::AdState& m_nAdState = ads.state;
    std::vector<int>& m_lstAdsShown = ads.shown;
    std::vector<std::string> m_lstToasts;  // texts of the message boxes shown

    void Boot(const engine::Json& save) {
        world_test::LoadTables();
        ASSERT_TRUE(world_test::WriteSave(dir.Path(), save));
        testing_support::HarnessOptions opt;
        opt.m_nStartUnixMs = kT * 1000;
        opt.m_strDataDir = dir.Path();
        h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->StepSeconds(1.1);  // the bars open their buttons on their one-second step
        ASSERT_NE(Map(), nullptr);
        // The fixture's idle gain may be offered at start: put it away.
        if (auto* om = world::OfflineManager::GetInstance()) om->CloseOfflineProfitMain();
        h->Step(1);
        ASSERT_NE(BigMap(), nullptr);
        if (auto* nc = core::NotificationCenter::GetInstance())
            nc->eventOnMsgBox.Subscribe(
                [this](const std::string& text, core::NotificationCenter::eCallBackEventType, float) {
                    m_lstToasts.push_back(text);
                },
                this);
        m_pAds = std::make_unique<engine::ScopedSeam<core::AdsSeam>>(&ads);
    }
    ~Game() {
        m_pAds.reset();  // the game's own ad seam back before the game ends
        h.reset();
    }
    world::MapManager* Map() const { return world::MapManager::GetInstance(); }
    world::District* Track(int id) const { return *Map()->GetTrackDic().Find(id); }
    world::Planet* Planet(int id) const { return *Map()->GetPlanetDic().Find(id); }
    core::UIManager* Ui() const { return core::UIManager::GetInstance(); }
    world::UIBigMapMain* BigMap() const { return Ui()->GetUI<world::UIBigMapMain>(core::eUIId::bigmap_main); }
    world::UITracksManager* Overview() const { return Ui()->GetUI<world::UITracksManager>(core::eUIId::tracks_manager); }
    world::UIPrestige* Prestige() const { return Ui()->GetUI<world::UIPrestige>(core::eUIId::prestige_panel); }
    bool Visible(core::eUIId id) const { return Ui()->IsWindowVisible(id); }
    world::UIBigMapTrackInfo* Tile(int trackId) const { return BigMap()->GetUITrack(trackId / 10, trackId); }

    // Taps the visible button whose path ends with `suffix`; false when no
    // such button can be reached.
    bool TapButton(const std::string& suffix) {
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (b.m_strPath.size() >= suffix.size() &&
                b.m_strPath.compare(b.m_strPath.size() - suffix.size(), suffix.size(), suffix) == 0) {
                h->Tap(b.m_vCentre);
                return true;
            }
        std::string seen;
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons()) seen += "\n  " + b.m_strPath;
        ADD_FAILURE() << "no visible button ending in " << suffix << "; visible:" << seen;
        return false;
    }
    bool Reachable(const std::string& suffix) const {
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (b.m_strPath.find(suffix) != std::string::npos) return true;
        return false;
    }
    bool Toasted(const std::string& text) const {
        return std::find(m_lstToasts.begin(), m_lstToasts.end(), text) != m_lstToasts.end();
    }
    // The message box texts shown since the last Clear (logged as "msg ID: text").
    bool Said(int textId) const { return h->Logs().ContainsSubstring("msg " + std::to_string(textId) + ":"); }
};

inline std::string Text(const engine::ObjectRef<engine::Text>& t) { return t.Get() ? t.Get()->GetText() : std::string(); }
template <class T>
bool Shown(const engine::ObjectRef<T>& o) {
    T* p = o.Get();
    if constexpr (std::is_same_v<T, engine::GameObject>) return p && p->ActiveInHierarchy();
    else return p && p->gameObject()->ActiveInHierarchy();
}

}  // namespace bigmap_test
