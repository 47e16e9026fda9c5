/*
 * Gives each test its own harness: SetUp boots it and checks the singletons, the helpers reach the
 * running game through them, and TearDown destroys it. The helpers keep no pointer, so each call
 * acts on the track that is current at that moment. None of them steps a frame or runs a main
 * loop, so a test does that itself where a change has to take effect.
 */
#pragma once
// The main scene booted headless on a fresh data folder, with helpers that
// set the current track's level, coins, cash and locks.
#include <gtest/gtest.h>

#include <memory>

#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIManager.h"
#include "field/ResearchManager.h"
#include "field/VuvArIru.h"
#include "harness/Harness.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace shop_test {

class ShopFixture : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the helpers may use Track()
    // unchecked; TearDown still runs.
    void SetUp() override {
        h = std::make_unique<testing_support::Harness>();
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(3);
        ASSERT_NE(Shop(), nullptr);
        ASSERT_NE(Research(), nullptr);
        ASSERT_NE(Track(), nullptr);
    }
    void TearDown() override { h.reset(); }

    field::VuvArIru* Shop() const { return field::VuvArIru::GetInstance(); }
    field::ResearchManager* Research() const { return field::ResearchManager::GetInstance(); }
    world::District* Track() const { return world::MapManager::GetInstance()->GetCurDistrict(); }
    core::TrackInfo& Info() const { return *Track()->GetModelTrackInfo(); }
    void SetLevel(int lv) { Info().SetLv(lv); }
    void SetCoins(double c) { core::AccountSystem::GetInstance()->SetCoin(1, c); }
    double Coins() const { return core::AccountSystem::GetInstance()->GetCoin(1); }
    void SetCash(int c) { core::AccountSystem::GetInstance()->SetGreenCash(c, core::Def::eUseCashType::none); }
    int Cash() const { return (int)core::AccountSystem::GetInstance()->GetGreenCash(); }
    std::shared_ptr<core::EnergyLockInfo> Lock(int key) { return Research()->GetResearchInfo(key); }
    // Completes every lock below a key (so the next can open).
    void CompleteLocksBelow(int key) {
        // The status is set directly, without price or waiting time. The key itself is left out: 9
        // completes lock 8, while 8 leaves it as it is.
        for (auto& [k, lock] : *Research()->GetEnergyLockInfo())
            if (k < key) lock->SetStatus(core::EnergyLockStatus::completed);
    }
    template <class T>
    T* Window(core::eUIId id) const {
        return core::UIManager::GetInstance()->GetUI<T>(id);
    }

    std::unique_ptr<testing_support::Harness> h;
};

}  // namespace shop_test
