// The drawn pictures in play: the balance bot plays every track of the first
// planet for ten minutes of game time and no image is drawn as a placeholder;
// the main screen with a full field, the vehicle shop, the level-up panel and
// the offline-profit window are written as screenshots into the build folder
// ("screenshots/") for review, each with every picture drawn, and so is the
// field of each of the six tracks after its run ("field_<track>.png").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/model/TrackInfo.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "field/FieldScene.h"
#include "harness/Harness.h"
#include "tools/balance_bot/BalanceBot.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

std::string ShotDir() {
    fs::path dir = fs::path(LOOPLINE_BINARY).parent_path().parent_path() / "screenshots";
    fs::create_directories(dir);
    return dir.string();
}

class ArtRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ClearCache();
        testing_support::HarnessOptions opt;
        opt.m_bOffscreen = true;
        opt.m_bReturningPlayer = true;
        h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(3);
        ASSERT_NE(world::MapManager::GetInstance()->GetCurDistrict(), nullptr);
    }
    void TearDown() override { h.reset(); }

    static bool Visible(core::eUIId id) { return core::UIManager::GetInstance()->IsWindowVisible(id); }

    // Taps the reachable button whose path ends with name; false when none is.
    bool PressButton(const std::string& name) {
        for (const auto& b : engine::EventSystem::ReachableButtons()) {
            if (b.m_strPath.size() >= name.size() &&
                b.m_strPath.compare(b.m_strPath.size() - name.size(), name.size(), name) == 0) {
                h->Tap(b.m_vCentre);
                return true;
            }
        }
        return false;
    }

    static Vec2 At(const engine::Json& j) { return {j["x"].get<float>(), j["y"].get<float>()}; }
    // A lot a finger can reach: not under a button or window of the interface.
    static bool Reachable(const engine::Json& lot) { return !engine::EventSystem::IsPointerOverUI(At(lot)); }

    // One move of a simple player: close the level-up panel once it allows,
    // merge a pair, else buy, else send a vehicle round the loop.
    void BotMove() {
        if (Visible(core::eUIId::unlock_new_level)) {
            h->Tap({540, 960});
            h->Step(2);
            return;
        }
        engine::Json f = field::FieldReport();
        const auto& lots = f["lots"];
        for (size_t i = 0; i < lots.size(); ++i) {
            if (lots[i]["status"] != "idle" || !Reachable(lots[i])) continue;
            for (size_t j = i + 1; j < lots.size(); ++j)
                if (lots[j]["status"] == "idle" && Reachable(lots[j]) && lots[j]["vehicle"] == lots[i]["vehicle"]) {
                    h->Drag(At(lots[i]), At(lots[j]), 12);
                    h->Step(30);
                    return;
                }
        }
        bool freeLot = false;
        for (const auto& l : lots) freeLot = freeLot || l["status"] == "empty";
        if (freeLot && PressButton("BtnRecommendBuy")) {
            h->Step(10);
            return;
        }
        const auto& belt = f["belt"];
        if (belt.contains("running") && belt["running"].get<int>() < belt["capacity"].get<int>())
            for (const auto& l : lots)
                if (l["status"] == "idle" && Reachable(l)) {
                    h->Drag(At(l), At(belt), 12);
                    h->Step(10);
                    return;
                }
        h->Step(30);
    }

    void PlayFor(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) BotMove();
    }

    void Shot(const std::string& name) {
        h->Step();
        ASSERT_TRUE(engine::Engine::Get().SaveScreenshot(ShotDir() + "/" + name));
    }

    std::unique_ptr<testing_support::Harness> h;
};

TEST_F(ArtRun, TenMinutesOnTheFirstPlanetDrawNoPlaceholder) {
    // The balance bot plays each of the first planet's six tracks (car, boat,
    // plane, twice) for 100 s of game time: ten minutes in all.
    auto* map = world::MapManager::GetInstance();
    int merges = 0;
    for (int track = 11; track <= 16; ++track) {
        if (!map->GetTrackById(track)->IsUnlocked()) map->GetTrackById(track)->DoUnlock();
        map->EnterDistrict(1, track);
        h->Step(5);
        ASSERT_EQ(map->GetCurDistrict()->GetId(), track);
        balance_bot::Bot bot(*h);
        merges += bot.Run(100).merges;
        Shot("field_" + std::to_string(track) + ".png");
    }
    EXPECT_GT(merges, 0);
    EXPECT_EQ(engine::Resources::PlaceholderPaths(), std::vector<std::string>{});
}

TEST_F(ArtRun, ScreensAreDrawnWithPictures) {
    // The level-up panel: the first merge reaches a new level.
    core::AccountSystem::GetInstance()->SetCoin(1, 1e9);
    ASSERT_TRUE(PressButton("BtnRecommendBuy"));
    h->Step(10);
    ASSERT_TRUE(PressButton("BtnRecommendBuy"));
    h->StepSeconds(7);  // the boxes open
    for (int i = 0; i < 20 && !Visible(core::eUIId::unlock_new_level); ++i) BotMove();
    ASSERT_TRUE(Visible(core::eUIId::unlock_new_level));
    h->StepSeconds(1);
    Shot("level_up_panel.png");
    h->StepSeconds(3);
    h->Tap({540, 960});
    h->Step(5);
    ASSERT_FALSE(Visible(core::eUIId::unlock_new_level));

    // A full field with vehicles on the loop.
    world::District* d = world::MapManager::GetInstance()->GetCurDistrict();
    d->GetModelTrackInfo()->SetLv(20);
    d->ReArrangeLotAndStartBelt();
    h->Step(5);
    for (int i = 0; i < 40; ++i) {
        engine::Json f = field::FieldReport();
        bool freeLot = false;
        for (const auto& l : f["lots"]) freeLot = freeLot || l["status"] == "empty";
        if (!freeLot || !PressButton("BtnRecommendBuy")) break;
        h->Step(10);
        if (Visible(core::eUIId::vuvariru_main)) {  // nothing left to buy here: the shop opened instead
            EXPECT_TRUE(PressButton("BtnClose"));
            h->StepSeconds(1);
            break;
        }
    }
    h->StepSeconds(7);
    for (int k = 0; k < 2; ++k) {
        engine::Json f = field::FieldReport();
        for (const auto& l : f["lots"])
            if (l["status"] == "idle" && Reachable(l)) {
                h->Drag(At(l), At(f["belt"]), 12);
                break;
            }
        h->StepSeconds(1.5);
    }
    Shot("main_screen_full_field.png");

    // The vehicle shop.
    ASSERT_TRUE(PressButton("Cluster/BtnVehicleShop"));
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::vuvariru_main));
    Shot("vehicle_shop.png");
    EXPECT_TRUE(PressButton("BtnClose"));
    h->StepSeconds(1);

    // The offline-profit window after two hours away.
    h->Pause();
    h->Clock().AdvanceMs(2 * 3600 * 1000LL);
    h->Resume();
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::offline_profit));
    Shot("offline_profit.png");

    EXPECT_EQ(engine::Resources::PlaceholderPaths(), std::vector<std::string>{});
}

}  // namespace
