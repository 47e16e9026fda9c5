/*
 * Boots the main scene inside a harness and gives tests short ways to reach the live game, set up
 * its field and replay a guide. Boot has to succeed before the other helpers are used, as they
 * work on objects that the booted scene creates. The accessors look these up on every call instead
 * of caching them, so they follow a second Boot.
 */
#pragma once
// The main scene on a returning player's save (or a fresh one), with helpers
// to lay vehicles out on the field and to drive the tutorial overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ui/UIManager.h"
#include "core/model/GuideInfo.h"
#include "core/model/Models.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/Plane.h"
#include "field/VuvArIru.h"
#include "harness/Harness.h"
#include "tutorial/UIFreshGuideMain.h"
#include "tutorial/UIGuideBase.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace tutorial_test {

// A subclass that needs its own save can override SetUp with an empty body and call Boot from the
// test once the save is written.
class GuideFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(true); }
    void Boot(bool returningPlayer, const std::string& dataDir = "") {
        // Destroys the old harness first; assigning the new one alone would construct it while the
        // old one still lived.
        h.reset();
        testing_support::HarnessOptions opt;
        opt.m_bReturningPlayer = returningPlayer;
        opt.m_strDataDir = dataDir;
        h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(3);
        ASSERT_NE(Overlay(), nullptr);
        ASSERT_NE(Track(), nullptr);
    }
    tutorial::UIFreshGuideMain* Overlay() const { return tutorial::UIFreshGuideMain::GetInstance(); }
    world::District* Track() const { return world::MapManager::GetInstance()->GetCurDistrict(); }
    core::TrackInfo& Info() const { return *Track()->GetModelTrackInfo(); }
    core::GuideInfo& Record() const { return core::Models::GetInstance()->GetUserInfo()->GetGuide(); }
    field::Lot* LotAt(int i) const { return field::Main::GetInstance()->GetLotById(i); }
    engine::Vec2 LotPoint(int i) const {
        engine::Vec2 c = LotAt(i)->GetBoundCenter();
        return field::Main::WorldToCanvas({c.x, c.y, 0});
    }
    void ClosePopups() {
        if (auto* ui = core::UIManager::GetInstance()) ui->CloseAllPopupWindows(nullptr);
    }
    // No drops, nothing on the field.
    void ClearField() {
        // Nothing here turns drops on again, so they stay off for later steps too.
        field::BoxManager::GetInstance()->SetDropEnabled(false);
        while (!Info().GetBoxs().empty()) Info().RemoveBox(Info().GetBoxs().front());
        Track()->ClearAllAutomobiles();
        ClosePopups();
        h->Step(2);
    }
    field::Plane* Put(int lot, int level) {
        // The id is track times 100 plus level: level 3 on track 11 gives 1103.
        auto rec = field::VuvArIru::GetInstance()->AddNewAutomobile(Track()->GetId() * 100 + level,
                                                                    core::AddAutomobileSrcType::Count, lot);
        EXPECT_NE(rec, nullptr);
        ClosePopups();
        h->Step(1);
        // Null if the view is not a Plane.
        return dynamic_cast<field::Plane*>(Track()->GetAutomobileViewByInfo(rec));
    }
    // The guide of that class under the overlay's group.
    template <class G>
    G* Guide() const {
        for (const auto& ref : Overlay()->m_aryGuides)
            if (auto* g = dynamic_cast<G*>(ref.Get())) return g;
        return nullptr;
    }
    // Makes a guide run again from step 0 (the returning player's record ends it).
    void Restart(tutorial::UIGuideBase* g) {
        // Both the saved count and the guide's own step must go back to 0.
        Record().SetGuideCount(g->m_eGuidId, 0);
        g->m_nBigStep = 0;
    }

    std::unique_ptr<testing_support::Harness> h;
};

}  // namespace tutorial_test
