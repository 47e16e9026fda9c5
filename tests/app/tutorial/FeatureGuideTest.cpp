// The feature guides and hint arrows on the real feature windows: the
// next-track guide leads from the bottom bar to the affordable tile, the
// prestige guide from the top bar to the do-prestige button, the tips light
// the map's tile and the overview's row of the track that can prestige, and
// the administrator guide leads from the HUD button to the hire button and
// then to the new administrator's assign button, the boost guide to the
// watch-ad button, the talent-point tip lights the shop's pack row, the UFO
// guide stops the flying UFO under its spotlight and then claims through the
// offer's watch-ad button, and the adventure tips light the big map's button
// and the window's best offer.
#include <cmath>
#include <set>

#include "core/seams/ShopSeam.h"
#include "core/ui/UIHud.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/UI.h"
#include "tests/app/tutorial/GuideFixture.h"
#include "tests/app/progression/GameFixture.h"
#include "tests/app/world/BigMapFixture.h"
#include "monetization/UIAds.h"
#include "progression/AdministratorManager.h"
#include "progression/PreItemCounter.h"
#include "progression/UFOController.h"
#include "progression/UIAdminMain.h"
#include "progression/UIAdventureMain.h"
#include "progression/UIUfoMain.h"
#include "progression/UfoAnimaitonController.h"
#include "progression/UfoManager.h"
#include "tutorial/FeatureGuides.h"
#include "tutorial/UIViewGuide.h"

namespace {

using Status = core::ViewGuideStatusType;
using tutorial::UIGuideBase;
using tutorial::UIViewGuide;

class FeatureGuideTest : public tutorial_test::GuideFixture {
protected:
    void SetUp() override {}
    // Track 11 at level 10 with the given coins on planet 1, the tracks from
    // 12 on locked; every tutorial done.
    void BootMap(double coins) {
        engine::Json save = bigmap_test::Save(coins);
        for (int t = 12; t <= 16; ++t) bigmap_test::SetLock(save, t, true);
        ASSERT_TRUE(world_test::WriteSave(dir.Path(), save));
        Boot(true, dir.Path());
        if (auto* om = world::OfflineManager::GetInstance()) om->CloseOfflineProfitMain();
        h->StepSeconds(1.1);
    }
    void BootAdmins(double coins, int level = 10) {
        ASSERT_TRUE(progression_test::WriteSave(dir.Path(), progression_test::MakeSave({.level = level, .coins = coins})));
        Boot(true, dir.Path());
        h->StepSeconds(1.1);
    }
    bool Visible(core::eUIId id) const { return core::UIManager::GetInstance()->IsWindowVisible(id); }
    // The centre of the reachable button whose path ends with `suffix`.
    bool Spot(const std::string& suffix, engine::Vec2& at) const {
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (b.m_strPath.size() >= suffix.size() &&
                b.m_strPath.compare(b.m_strPath.size() - suffix.size(), suffix.size(), suffix) == 0) {
                at = b.m_vCentre;
                return true;
            }
        return false;
    }
    // The finger shows (not hidden by the spotlight's shrink) at that button.
    void ExpectFingerOn(const std::string& suffix, int kind) {
        engine::Vec2 at;
        ASSERT_TRUE(Spot(suffix, at)) << suffix << " is reachable with the guide doing";
        tutorial::UIFinger* f = Overlay()->GetFinger();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->IsVisible());
        EXPECT_EQ(f->m_nType, kind);
        EXPECT_LT(std::hypot(f->GetPos().x - at.x, f->GetPos().y - at.y), 2.0f) << suffix;
    }
    bool Lit(const std::string& button, int tip) const {
        for (const auto& [name, t] : UIViewGuide::GetInstance()->LitArrows())
            if (name == button && t == tip) return true;
        return false;
    }
    testing_support::TempDir dir;
};

TEST_F(FeatureGuideTest, TheNextTrackGuideLeadsThroughTheMapToTheAffordableTile) {
    BootMap(1e12);
    auto* g = Guide<tutorial::UIGuideTrackUnlock>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    h->StepSeconds(1);
    ASSERT_TRUE(g->IsDoing());
    EXPECT_FALSE(Overlay()->IsBgMaskEnabled()) << "the player's own tap reaches the button";
    ExpectFingerOn("BtnBigMap", 3);

    engine::Vec2 at;
    ASSERT_TRUE(Spot("BtnBigMap", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::bigmap_main));
    ASSERT_TRUE(g->IsDoing()) << "the map's tile of track 12 is found, the guide goes on";
    ExpectFingerOn("Track12/MainContent/BtnLock", 1);

    ASSERT_TRUE(Spot("Track12/MainContent/BtnLock", at));
    h->Tap(at);
    h->Step(2);
    EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE);
    EXPECT_FALSE(g->IsDoing());
}

TEST_F(FeatureGuideTest, ThePrestigeGuideLeadsFromTheTopBarToTheDoPrestigeButton) {
    BootMap(1e30);
    auto* g = Guide<tutorial::UIGuidePrestige>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    h->StepSeconds(1);
    ASSERT_TRUE(g->IsDoing());
    ExpectFingerOn("BtnPrestige", 1);

    engine::Vec2 at;
    ASSERT_TRUE(Spot("BtnPrestige", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::prestige_panel));
    ASSERT_TRUE(g->IsDoing());
    auto* w = core::UIManager::GetInstance()->GetUI<world::UIPrestige>(core::eUIId::prestige_panel);
    ASSERT_NE(w->GetButtonDoPrestige(), nullptr);
    ExpectFingerOn(w->GetButtonDoPrestige()->gameObject()->Name(), 1);
    h->Tap({540, 300});  // any press while the window shows ends it
    h->Step(2);
    EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE);
}

TEST_F(FeatureGuideTest, TipsLightTheAffordableTileAndTheRowThatCanPrestige) {
    BootMap(1e30);
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_TRUE(Lit("BtnBigMap", 301));
    engine::Vec2 at;
    ASSERT_TRUE(Spot("BtnBigMap", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::bigmap_main));
    // Only the tile of the first locked track that can be bought.
    auto* map = core::UIManager::GetInstance()->GetUI<world::UIBigMapMain>(core::eUIId::bigmap_main);
    for (int t = 11; t <= 13; ++t) {
        auto* tile = map->GetUITrack(1, t);
        ASSERT_NE(tile, nullptr);
        auto* v = tile->_btnLock.Get()->gameObject()->GetComponent<core::ViewGuideScript>();
        ASSERT_NE(v, nullptr) << t;
        EXPECT_EQ(v->GetArrowStatus(), t == 12 ? Status::Show : Status::Hidden) << t;
    }
    EXPECT_TRUE(Lit("BtnLock", 302));
    EXPECT_TRUE(Lit("BtnAdventure", 701)) << "no adventure yet: the map's adventure button is lit";

    // The overview from the map: the row of track 11 (it can prestige) is lit.
    ASSERT_TRUE(Spot("BtnZengshou", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::tracks_manager));
    EXPECT_TRUE(Lit("BtnRebuild", 604));
    core::ViewGuideScript* row = nullptr;
    for (const auto& [name, ref] : UIViewGuide::GetInstance()->_guideViews)
        if (name == "BtnRebuild") row = ref.Get();
    ASSERT_NE(row, nullptr);
    auto* counter = dynamic_cast<world::UIZengShouCounter*>(row->m_link.Get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetTrackId(), 11);
}

TEST_F(FeatureGuideTest, TheAdministratorGuideLeadsToTheHireAndThenTheAssignButton) {
    BootAdmins(1e9);
    // Every guide done: the hint tip lights the HUD button instead.
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_TRUE(Lit("BtnAdmin", 201));

    auto* g = Guide<tutorial::UIGuideAdmin>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    h->StepSeconds(1);
    ASSERT_TRUE(g->IsDoing());
    EXPECT_TRUE(UIViewGuide::GetInstance()->LitArrows().empty()) << "no tip arrow while a guide is doing";
    ExpectFingerOn("Cluster/BtnAdmin", 1);

    engine::Vec2 at;
    ASSERT_TRUE(Spot("Cluster/BtnAdmin", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::admin_main));
    ASSERT_TRUE(g->IsDoing()) << "the panel it opens does not hide it";
    ExpectFingerOn("BtnHireAdmin", 1);

    ASSERT_TRUE(Spot("BtnHireAdmin", at));
    h->Tap(at);
    h->StepSeconds(1);
    auto* admins = progression::AdministratorManager::GetInstance();
    ASSERT_EQ(admins->GetCurNum(), 1);
    ASSERT_TRUE(admins->CheckIfCanAppoint());
    // The new administrator's row: the local finger sits on its assign button.
    int index = -1;
    progression::UIAdministratorCounter* best = progression::UIAdminMain::GetInstance()->GetHighestAndAvailableAdmin(index);
    ASSERT_NE(best, nullptr);
    ASSERT_TRUE(g->IsDoing());
    EXPECT_EQ(Overlay()->LocalFingerTarget(), best->GetButtonAssign()->gameObject());
    // A press anywhere takes the finger back; the guide comes back while it can help.
    h->Tap({540, 1700});
    h->Step(1);
    EXPECT_EQ(Overlay()->LocalFingerTarget(), nullptr);
    EXPECT_NE(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE) << "it never finishes";
}

TEST_F(FeatureGuideTest, TheAdministratorGuideWaitsQuietlyWhileItsButtonIsNotOpen) {
    // Level 8: within the guide's levels, but the HUD button opens at 10.
    BootAdmins(1e9, 8);
    auto* g = Guide<tutorial::UIGuideAdmin>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    engine::LogCapture log;
    h->StepSeconds(4);
    EXPECT_FALSE(g->IsDoing());
    EXPECT_FALSE(g->GaveUp()) << "a hidden button is no missing target";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(FeatureGuideTest, TheTalentPointTipLightsThePackRowItsCoinsCanBuy) {
    BootAdmins(1e30);
    core::HudButtons::OpenShop(core::ShopSeam::GROUP_SKILL, true);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::shoppinmall_main));
    h->Step(UIViewGuide::kUpdateInterval);
    ASSERT_TRUE(Lit("BtnCoinBuy", 403));
    core::ViewGuideScript* row = nullptr;
    for (const auto& [name, ref] : UIViewGuide::GetInstance()->_guideViews)
        if (name == "BtnCoinBuy") row = ref.Get();
    ASSERT_NE(row, nullptr);
    auto* counter = dynamic_cast<progression::PreItemCounterBase*>(row->m_link.Get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetMallItemId(), 50104) << "the row of the talent-point pack";
}

// Every lit hint arrow is wholly on screen (inside the list that clips its
// button), one a tip group, and covers no other button, no text (prices,
// captions, counters) and no bubble of its button: on a returning player's
// field, where the prestige arrow would stand above the screen's top and the
// shop button's arrow on its bubble, and in the shop, where the talent-point
// row's arrow would stand on the cash price above it.
TEST_F(FeatureGuideTest, HintArrowsStayOnScreenOneAGroupAndCoverNoButtonTextOrBubble) {
    BootAdmins(1e15, 15);
    h->StepSeconds(30);
    auto check = [&](const char* where, size_t atLeast) -> size_t {
        SCOPED_TRACE(where);
        std::vector<std::pair<std::string, engine::Rect>> buttons, texts;
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (auto* rt = b.m_pObject->GetComponent<engine::RectTransform>()) buttons.emplace_back(b.m_strPath, rt->ScreenRect());
        for (const engine::TextSpot& t : engine::EventSystem::VisibleTexts())
            if (auto* rt = t.m_pObject->GetComponent<engine::RectTransform>()) texts.emplace_back(t.m_strPath, rt->ScreenRect());
        auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        std::set<int> groups;
        size_t lit = 0;
        for (const auto& [name, ref] : UIViewGuide::GetInstance()->_guideViews) {
            core::ViewGuideScript* v = ref.Get();
            if (!v || v->GetArrowStatus() != Status::Show || !v->GetArrow() || !v->GetArrow()->ActiveInHierarchy()) continue;
            bool reachable = false;  // a button under a window shows no arrow to the player
            for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons()) reachable |= b.m_pObject == v->gameObject();
            if (!reachable) continue;
            ++lit;
            if (v->GroupID > 0) EXPECT_TRUE(groups.insert(v->GroupID).second) << "two arrows of group " << v->GroupID;
            // The arrows' group at rest, widened by the arrow's bob.
            engine::Rect r = v->GetArrow()->Parent()->GetComponent<engine::RectTransform>()->ScreenRect();
            r = {r.x - 12, r.y - 12, r.w + 24, r.h + 24};
            engine::Rect bounds{0, 0, 1080, 1920};
            for (engine::GameObject* g = v->gameObject()->Parent(); g; g = g->Parent())
                if (g->GetComponent<engine::RectMask2D>()) {
                    bounds = g->GetComponent<engine::RectTransform>()->ScreenRect();
                    break;
                }
            EXPECT_TRUE(r.x >= bounds.x - 0.5f && r.y >= bounds.y - 0.5f && r.x + r.w <= bounds.x + bounds.w + 0.5f &&
                        r.y + r.h <= bounds.y + bounds.h + 0.5f)
                << name << "'s arrow leaves the screen or its list";
            for (const auto& [path, b] : buttons)
                if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0)
                    EXPECT_FALSE(overlap(r, b)) << name << "'s arrow covers " << path;
            for (const auto& [path, t] : texts) EXPECT_FALSE(overlap(r, t)) << name << "'s arrow covers the text " << path;
            if (engine::GameObject* bubble = v->gameObject()->Find("Popo"); bubble && bubble->ActiveInHierarchy())
                EXPECT_FALSE(overlap(r, bubble->GetComponent<engine::RectTransform>()->ScreenRect()))
                    << name << "'s arrow covers its bubble";
        }
        EXPECT_GE(lit, atLeast);
        return lit;
    };
    ASSERT_TRUE(Lit("BtnPrestige", 501) || !UIViewGuide::GetInstance()->LitArrows().empty());
    // The field's tips share two groups: one arrow for its own buttons, one
    // for a button that leads off it, never a crowd of arrows.
    EXPECT_LE(check("the field", 2), 2u);
    core::HudButtons::OpenShop(core::ShopSeam::GROUP_SKILL, true);
    h->StepSeconds(1);
    h->Step(UIViewGuide::kUpdateInterval * 3);
    ASSERT_TRUE(Lit("BtnCoinBuy", 403));
    check("the shop", 1);
}

TEST_F(FeatureGuideTest, TheBoostGuideLeadsToTheWatchAdButtonAndEndsOnItsRelease) {
    BootMap(0);
    auto* g = Guide<tutorial::UIGuideWatchMainAds>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    h->StepSeconds(1);
    ASSERT_TRUE(g->IsDoing());
    ExpectFingerOn("BtnAdsBoost", 3);  // the arrow, above the bottom bar's button
    engine::Vec2 at;
    ASSERT_TRUE(Spot("BtnAdsBoost", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::ads_main));
    auto* ads = core::UIManager::GetInstance()->GetUI<monetization::UIAds>(core::eUIId::ads_main);
    ASSERT_NE(ads->GetButtonWatchAds(), nullptr);
    ExpectFingerOn(ads->GetButtonWatchAds()->gameObject()->Name(), 1);
    // A release elsewhere does not end it; one on the watch button does.
    h->Tap({540, 200});
    h->Step(2);
    EXPECT_NE(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE);
    if (!Visible(core::eUIId::ads_main)) return;  // that tap closed the window: nothing more to show
    ASSERT_TRUE(Spot(ads->GetButtonWatchAds()->gameObject()->Name(), at));
    h->Tap(at);
    h->Step(2);
    EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE);
}

TEST_F(FeatureGuideTest, TheUfoGuideStopsTheFlyingUfoThenClaimsThroughTheOfferWithoutAnAd) {
    BootMap(0);  // track 11, the game's first, never rebuilt
    auto* g = Guide<tutorial::UIGuideUFO>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    auto* view = progression::UfoAnimaitonController::GetInstance();
    ASSERT_NE(view, nullptr);
    view->m_nAutoOpenPercent = 0;  // the offer opens by the guide's tap only
    core::UFOInfo& ufo = core::Models::GetInstance()->GetUserInfo()->GetUFO();
    progression::UFOController::Instance().CreateUFOReward();
    ASSERT_EQ(ufo.GetState(), core::UFOStatus::Waitting);
    progression::UfoManager::GetInstance()->Come();
    h->StepSeconds(2);  // in from the edge, then on patrol
    ASSERT_EQ(view->GetStatus(), core::Def::eUfoStatus::move);
    ASSERT_TRUE(g->IsDoing());
    EXPECT_TRUE(Overlay()->IsBgMaskEnabled()) << "the mask takes the tap and forwards it";

    // The UFO stays where the spotlight caught it, the finger on it.
    engine::Vec3 caught = view->GetUfoPos();
    h->StepSeconds(1.5);
    engine::Vec3 now = view->GetUfoPos();
    EXPECT_FLOAT_EQ(now.x, caught.x);
    EXPECT_FLOAT_EQ(now.y, caught.y);
    engine::Vec2 at = tutorial::ScreenOf(now);
    tutorial::UIFinger* f = Overlay()->GetFinger();
    ASSERT_NE(f, nullptr);
    // Its line of dialog first; a tap reads it away and the finger shows.
    ASSERT_TRUE(Visible(core::eUIId::dialog_main));
    EXPECT_FALSE(f->IsVisible());
    h->Tap({540, 300});
    h->StepSeconds(1.5);
    ASSERT_FALSE(Visible(core::eUIId::dialog_main));
    EXPECT_EQ(ufo.GetState(), core::UFOStatus::Waitting);
    EXPECT_TRUE(f->IsVisible());
    EXPECT_LT(std::hypot(f->GetPos().x - at.x, f->GetPos().y - at.y), 2.0f);
    // A tap beside it does nothing; one on it opens the offer.
    h->Tap({at.x, at.y - 500});
    h->Step(2);
    EXPECT_FALSE(Visible(core::eUIId::ufo_main));
    EXPECT_EQ(ufo.GetState(), core::UFOStatus::Waitting);
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::ufo_main));
    ASSERT_TRUE(g->IsDoing()) << "the popup it opens does not hide it";

    auto* popup = core::UIManager::GetInstance()->GetUI<progression::UIUfoMain>(core::eUIId::ufo_main);
    ASSERT_NE(popup->GetButtonWatchAds(), nullptr);
    // The mask covers the popup: the finger on the watch-ad button's rect.
    engine::Vec2 size;
    ASSERT_TRUE(Overlay()->CalculateUILegalClickArea(popup->GetButtonWatchAds()->gameObject(), at, size, true));
    h->StepSeconds(1);
    EXPECT_TRUE(f->IsVisible());
    EXPECT_EQ(f->m_nType, 1);
    // (placed as the popup's opening pop began: within the button, not at its very centre)
    EXPECT_LT(std::abs(f->GetPos().x - at.x), size.x * 0.25f);
    EXPECT_LT(std::abs(f->GetPos().y - at.y), size.y * 0.25f);
    EXPECT_FALSE(popup->_goGuideArrow.Get()->ActiveSelf()) << "the popup's own arrow leaves the finger alone";
    h->Tap(at);
    h->Step(2);
    EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE);
    EXPECT_FALSE(g->IsDoing());
    EXPECT_NE(ufo.GetState(), core::UFOStatus::Waitting);
    EXPECT_NE(ufo.GetState(), core::UFOStatus::Running) << "claimed at once, with no ad shown";
    EXPECT_FALSE(Visible(core::eUIId::ufo_main));
}

TEST_F(FeatureGuideTest, TheAdventureTipsLightTheBestOfferAndThenTheTimeCut) {
    BootMap(0);
    h->Step(UIViewGuide::kUpdateInterval);
    core::HudButtons::OpenOrSoon(core::eUIId::adventure_main, nullptr);
    h->StepSeconds(1);
    ASSERT_TRUE(Visible(core::eUIId::adventure_main));
    h->Step(UIViewGuide::kUpdateInterval);
    auto* w = core::UIManager::GetInstance()->GetUI<progression::UIAdventureMain>(core::eUIId::adventure_main);
    progression::UIAdventureCounter* best = w->GetBestQualityCounter();
    ASSERT_NE(best, nullptr);
    // Only the best card's begin button carries the arrow of tip 703.
    EXPECT_TRUE(Lit("AdventureCounterBegin", 703));
    for (const auto& ref : w->m_aryAdventureCounters) {
        auto* v = ref.Get()->GetButtonBegin()->gameObject()->GetComponent<core::ViewGuideScript>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->GetArrowStatus(), ref.Get() == best ? Status::Show : Status::Hidden) << ref.Get()->m_nCounterIndex;
    }

    // Begun: the running card's time cut is lit while its ad can be watched.
    engine::Vec2 at;
    ASSERT_TRUE(Spot(best->gameObject()->Name() + "/AdventureCounterBegin", at));
    h->Tap(at);
    h->StepSeconds(1);
    ASSERT_TRUE(w->IsAdventuring());
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_FALSE(Lit("AdventureCounterBegin", 703));
    EXPECT_TRUE(Lit("BtnAdventureAds", 704));
}

}  // namespace
