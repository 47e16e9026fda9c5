// The big map in the running main scene: tile states, taps on tiles and
// pages with their refusals, the two advertising offers, the pages and their
// arrows, and one entry per tap while a change of track is on screen.
#include "BigMapFixture.h"

#include "core/config/Configures.h"
#include "progression/Seams.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIWidgets.h"
#include "world/Boosts.h"
#include "world/OfflineManager.h"
#include "world/UIBatCollectOfflineProfit.h"
#include "world/UIOfflineProfit.h"
#include "world/UIStars.h"

using namespace bigmap_test;
using world::eBigMapTrackStatus;

namespace {

std::string Money(double v) { return core::OrbelMath::GetFormatMoney(v, false); }
double UnlockCost(int trackId) { return core::Configures::track.Find(trackId)->unlockCost; }
std::string PlanetName(int p) { return core::Configures::planet.Find(p)->name; }

}  // namespace

TEST(BigMapTest, TilesShowTheLockOfTheirTrackAndPlanet) {
    engine::Json save = Save(100.0);
    SetLock(save, 13, true);
    SetLock(save, 14, true);
    // Planet 2 open, but its first track's own flag says locked; planet 3
    // closed although its first track's flag says open.
    PlanetRow(save, 2)["lock"] = false;
    SetLock(save, 21, true);
    SetLock(save, 22, true);
    SetLock(save, 31, false);
    Game g;
    g.Boot(save);
    g.BigMap()->OpenBigMap();

    struct Case {
        int track;
        bool content;       // the unlocked tile's content shows
        bool price;         // the unlock price shows
        eBigMapTrackStatus status;
        std::string gain;   // the gain line ("" when the gain group is hidden, "*" its gain to collect)
    };
    const std::string current = core::Configures::GetInfo(10003);
    const Case cases[] = {
        {11, true, false, eBigMapTrackStatus::cur, current},
        {12, true, false, eBigMapTrackStatus::unocked, "*"},
        {13, false, true, eBigMapTrackStatus::locked, ""},    // its previous track is open
        {14, false, false, eBigMapTrackStatus::locked, ""},   // its previous track is locked
        {21, true, false, eBigMapTrackStatus::unocked, "*"},  // first of an open planet
        {22, false, false, eBigMapTrackStatus::locked, ""},
        {31, false, false, eBigMapTrackStatus::locked, ""},   // first of a closed planet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track));
        world::UIBigMapTrackInfo* tile = g.Tile(c.track);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetTrack(), g.Track(c.track));
        EXPECT_EQ(tile->GetShownStatus(), c.status);
        EXPECT_EQ(Shown(tile->_Content), c.content && c.track / 10 != 3);
        EXPECT_EQ(Shown(tile->_containerUnLockPrice), c.price);
        EXPECT_EQ(Shown(tile->_groupLock), c.price);
        if (c.price) {
            EXPECT_EQ(Text(tile->_txtUnlockPrice), Money(UnlockCost(c.track)));
        }
        if (c.gain == "*") {
            EXPECT_EQ(Text(tile->_txtCurOfflineGain), Money(g.Track(c.track)->GetCurGainToCollect()));
        } else if (!c.gain.empty()) {
            EXPECT_EQ(Text(tile->_txtCurOfflineGain), c.gain);
        } else {
            EXPECT_FALSE(Shown(tile->_containerProfitAndTime));
        }
    }
    // The current track: highlighted and drawn larger, its ribbon shown.
    world::UIBigMapTrackInfo* cur = g.Tile(11);
    EXPECT_FLOAT_EQ(cur->_containerMainContent.Get()->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FALSE(Shown(cur->_subcontainerProfitAndTime));
    EXPECT_TRUE(Shown(cur->_goCurTrackRibbon));
    // It says "Current" once: on its ribbon, not on the gain line too.
    EXPECT_EQ(Text(cur->_txtIsCurTrack), current);
    EXPECT_FALSE(Shown(cur->_txtCurOfflineGain));
    EXPECT_TRUE(Shown(g.Tile(12)->_txtCurOfflineGain));
    EXPECT_FALSE(Shown(g.Tile(12)->_goCurTrackRibbon));
    EXPECT_FLOAT_EQ(g.Tile(12)->_containerMainContent.Get()->GetTransform().LocalScale().x, 1.0f);

    // A closed planet's page shows its price in the coins of the planet before
    // it, and hides every tile's content.
    world::UIMainLand* page3 = g.BigMap()->GetPage(3);
    EXPECT_TRUE(Shown(page3->_containerUnlockPrice));
    EXPECT_EQ(Text(page3->_txtUnlockPrice), Money(g.Planet(3)->GetUnlockCoinCost()));
    auto* rm = core::ResourceManager::GetInstance();
    EXPECT_EQ(page3->_imgUnlockIcon.Get()->GetSprite(), rm->GetCoinSpriteByPlanetId(2, false));
    EXPECT_FALSE(Shown(g.Tile(31)->_containerMainContent));
    EXPECT_FALSE(Shown(g.BigMap()->GetPage(2)->_containerUnlockPrice));

    // Boost time: whole seconds left, or the no-boost text.
    g.Track(12)->ProcessAdsPromote();
    g.h->StepSeconds(1.2);
    double left = g.Track(12)->GetAdsLeftTime();
    ASSERT_GT(left, 0);
    EXPECT_EQ(Text(g.Tile(12)->_txtAdsProfitLeftTime), core::OrbelMath::FormatTime((int)left, false));
    EXPECT_EQ(Text(g.Tile(21)->_txtAdsProfitLeftTime), core::Configures::GetInfo(10028));

    // Asking for a tile or page that is not there.
    g.h->Logs().Clear();
    EXPECT_EQ(g.BigMap()->GetUITrack(9, 91), nullptr);
    EXPECT_EQ(g.BigMap()->GetUITrack(1, 19), nullptr);
    EXPECT_EQ(g.h->Logs().Count("error"), 2u);
}

TEST(BigMapTest, TapsAskForTheUnlockOnlyWhereItCanBeBought) {
    engine::Json save = Save(100.0);
    for (int t = 13; t <= 16; ++t) SetLock(save, t, true);
    Game g;
    g.Boot(save);
    ASSERT_TRUE(g.TapButton("BtnBigMap")) << "the bottom bar opens the map";
    ASSERT_TRUE(g.Visible(core::eUIId::bigmap_main));
    const std::string tiles = "Planet1/Tracks/Track";

    // An open tile shows its enter button for 1.5 s; a tap elsewhere hides it.
    ASSERT_TRUE(g.TapButton(tiles + "12/MainContent/BtnLock"));
    EXPECT_TRUE(g.Tile(12)->IsEnterButtonVisible());
    g.h->StepSeconds(1.0);
    EXPECT_TRUE(g.Tile(12)->IsEnterButtonVisible());
    g.h->StepSeconds(0.6);
    EXPECT_FALSE(g.Tile(12)->IsEnterButtonVisible());
    ASSERT_TRUE(g.TapButton(tiles + "12/MainContent/BtnLock"));
    ASSERT_TRUE(g.TapButton(tiles + "14/MainContent/BtnLock"));
    EXPECT_FALSE(g.Tile(12)->IsEnterButtonVisible());
    EXPECT_FALSE(g.Visible(core::eUIId::common_confirm)) << "a tile whose previous track is locked asks nothing";

    // A tile that can be bought asks first; short of coins the unlock says so.
    ASSERT_TRUE(g.TapButton(tiles + "13/MainContent/BtnLock"));
    ASSERT_TRUE(g.Visible(core::eUIId::common_confirm));
    core::UICommonConfirm* box = core::UICommonConfirm::GetInstance();
    EXPECT_EQ(Text(box->_txtDescUnlock), core::Configures::GetInfo(11013));
    EXPECT_EQ(Text(box->_txtCoinCost), Money(UnlockCost(13)));
    g.h->Logs().Clear();
    ASSERT_TRUE(g.TapButton("ObjUnlockPlanet/BtnUnlock"));
    EXPECT_TRUE(g.Said(12003));
    EXPECT_FALSE(g.Track(13)->IsUnlocked());
    EXPECT_TRUE(g.Visible(core::eUIId::bigmap_main));

    // Planets: the one before must be open, then fully unlocked.
    struct PageCase {
        int planet;
        int textId;
        int namedPlanet;
    };
    for (PageCase c : {PageCase{2, 12004, 1}, PageCase{3, 12005, 2}}) {
        g.h->Logs().Clear();
        g.BigMap()->GetPage(c.planet)->OnClickMe();
        g.h->Step(1);  // the page acts on its next frame
        EXPECT_TRUE(g.h->Logs().ContainsSubstring(core::Configures::GetInfo(c.textId, PlanetName(c.namedPlanet))))
            << "planet " << c.planet;
        EXPECT_FALSE(g.Visible(core::eUIId::common_confirm));
    }

    // With the coins: paid, opened, entered; the map closes under the loading cover.
    g.Planet(1)->SetCoin(UnlockCost(13) + 7);
    ASSERT_TRUE(g.TapButton(tiles + "13/MainContent/BtnLock"));
    ASSERT_TRUE(g.TapButton("ObjUnlockPlanet/BtnUnlock"));
    EXPECT_TRUE(g.Track(13)->IsUnlocked());
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), 7);
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 13);
    EXPECT_FALSE(g.Visible(core::eUIId::bigmap_main));
    EXPECT_TRUE(core::UILoading::GetInstance()->m_bProgressing);

    // Planet 1 all open: planet 2's page asks, priced in planet 1's coins.
    for (int t : {14, 15, 16}) g.Track(t)->DoUnlock();
    g.h->StepSeconds(1.6);  // the loading cover is gone
    g.BigMap()->OpenBigMap();
    g.BigMap()->GetPage(2)->OnClickMe();
    g.h->Step(1);
    ASSERT_TRUE(g.Visible(core::eUIId::common_confirm));
    EXPECT_EQ(Text(box->_txtDescUnlock), core::Configures::GetInfo(11014));
    EXPECT_EQ(Text(box->_txtCoinCost), Money(g.Planet(2)->GetUnlockCoinCost()));
    EXPECT_EQ(box->_imgItemCoin.Get()->GetSprite(), core::ResourceManager::GetInstance()->GetCoinSpriteByPlanetId(1, false));
    box->CloseBox();
    g.h->Step(1);
}

TEST(BigMapTest, OffersAskForTheirTracksAndPayOnlyAfterARewardedAd) {
    engine::Json save = Save(0.0);
    SetLock(save, 12, true);
    Game g;
    g.Boot(save);
    world::UIBigMapMain* map = g.BigMap();
    map->OpenBigMap();

    // Only the current track open: no ad for either offer.
    map->OnClickButton_BulkAdsPromote();
    EXPECT_TRUE(g.h->Logs().ContainsSubstring(core::Configures::GetInfo(12004, PlanetName(1))));
    map->OnClickButton_BatCollectOfflineProfit();
    EXPECT_TRUE(g.Said(11027));
    EXPECT_TRUE(g.m_lstAdsShown.empty());

    // Two open tracks: the collection runs on a rewarded ad only.
    g.Track(12)->DoUnlock();
    g.Track(11)->SetCurGainToCollect(500);  // on screen: kept for its own window
    g.Track(12)->SetCurGainToCollect(9999.7);
    float m = world::OfflineManager::GetAdsPromote();
    g.m_nAdState = core::AdState::Close;  // closed before the reward
    map->OnClickButton_BatCollectOfflineProfit();
    EXPECT_EQ(g.Track(12)->GetCurGainToCollect(), 9999.7);
    world::UIBatCollectOfflineProfitMain* panel = map->_subpanelBatCollectOffline.Get();
    EXPECT_FALSE(panel->IsVisible());

    g.m_nAdState = core::AdState::Rewarded;
    map->OnClickButton_BatCollectOfflineProfit();
    EXPECT_EQ(g.m_lstAdsShown, (std::vector<int>{109, 109}));
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), 9999.0 * m) << "a total below 10000 is cut to whole coins";
    EXPECT_EQ(g.Track(11)->GetCurGainToCollect(), 500);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(Text(panel->_txtTotalGain), Money(9999.0 * m));
    ASSERT_EQ(panel->m_aryCounters.size(), 6u);
    EXPECT_EQ(Text(panel->m_aryCounters[0].Get()->_txtGainOfThisTrack), core::Configures::GetInfo(10003));
    EXPECT_EQ(Text(panel->m_aryCounters[1].Get()->_txtGainOfThisTrack), Money(9999.7));
    EXPECT_EQ(Text(panel->m_aryCounters[2].Get()->_txtGainOfThisTrack), core::Configures::GetInfo(10070));
    EXPECT_EQ(Text(panel->_txtPlanetName), PlanetName(1));
    ASSERT_TRUE(g.TapButton("SubpanelBatCollectOffline/Panel/BtnOK"));
    EXPECT_FALSE(panel->IsVisible());

    // The boost of every track of a fully open planet, on a rewarded ad.
    for (int t : {13, 14, 15, 16}) g.Track(t)->DoUnlock();
    map->OnClickButton_BulkAdsPromote();
    EXPECT_EQ(g.m_lstAdsShown.back(), 108);
    for (int t : {11, 12, 13, 14, 15, 16}) {
        EXPECT_TRUE(g.Track(t)->IsAdsEndTimeValid()) << t;
        EXPECT_GT(g.Track(t)->GetAdsLeftTime(), 0) << t;
    }
    EXPECT_NE(Text(g.Tile(14)->_txtAdsProfitLeftTime), core::Configures::GetInfo(10028));
}

TEST(BigMapTest, OfferLabelsShowTheFactorsTheAdsPay) {
    Game g;
    g.Boot(Save(0.0));
    world::UIBigMapMain* map = g.BigMap();
    map->OpenBigMap();
    auto label = [](const engine::ObjectRef<engine::Text>& t, int id, float f) {
        return Text(t) == core::Configures::GetInfo(id) + " x" + world::UIOfflineProfit::FormatMultiple(f);
    };
    float boost = world::Boosts::AdsPromote();
    EXPECT_TRUE(label(map->_txtPromote, 10061, boost)) << Text(map->_txtPromote);
    EXPECT_TRUE(label(map->_txtCollect, 10062, world::OfflineManager::GetAdsPromote())) << Text(map->_txtCollect);

    // Science bonuses on the ad boost and on the offline collection.
    struct Science : progression::ProgressionForCore {
        float ScienceValue(int link, int type, int) override {
            if (link == 2 && type == world::SkillPointType::AdsEffectCoinAdd) return 0.5f;
            if (link == 2 && type == world::SkillPointType::IdleCoinAdd) return 0.25f;
            return 0.0f;
        }
    } science;
    engine::ScopedSeam<core::ProgressionSeam> install(&science);
    g.h->StepSeconds(1.1);  // the map's one-second refresh
    EXPECT_FLOAT_EQ(world::Boosts::AdsPromote(), boost * 1.5f);
    EXPECT_TRUE(label(map->_txtPromote, 10061, boost * 1.5f)) << Text(map->_txtPromote);
    EXPECT_TRUE(label(map->_txtCollect, 10062, world::OfflineManager::GetAdsPromote())) << Text(map->_txtCollect);
    EXPECT_NE(Text(map->_txtCollect).find("x2.5"), std::string::npos) << Text(map->_txtCollect);
}

TEST(BigMapTest, FeatureButtonsOpenTheScienceTreeTheAdventuresAndTheOverview) {
    Game g;
    g.Boot(Save(0.0));
    g.BigMap()->OpenBigMap();
    // The science button opens the science tree over the map.
    ASSERT_TRUE(g.TapButton("GroupBottom/BtnTalent"));
    EXPECT_TRUE(g.Visible(core::eUIId::science_tree_main));
    ASSERT_TRUE(g.TapButton("UI_ScienceTree_Main/Container/GroupTop/BtnClose"));
    EXPECT_FALSE(g.Visible(core::eUIId::science_tree_main));
    EXPECT_TRUE(g.Visible(core::eUIId::bigmap_main));
    // The adventure button opens the adventure window over the map.
    g.m_lstToasts.clear();
    ASSERT_TRUE(g.TapButton("GroupBottom/BtnAdventure"));
    EXPECT_TRUE(g.m_lstToasts.empty());
    EXPECT_TRUE(g.Visible(core::eUIId::adventure_main));
    ASSERT_TRUE(g.TapButton("UI_Adventure_Main/Container/Panel/GroupTop/BtnClose"));
    EXPECT_FALSE(g.Visible(core::eUIId::adventure_main));
    EXPECT_TRUE(g.Visible(core::eUIId::bigmap_main));
    ASSERT_TRUE(g.TapButton("GroupBottom/BtnZengshou"));
    EXPECT_TRUE(g.Visible(core::eUIId::tracks_manager));
    ASSERT_TRUE(g.TapButton("UI_TrackManage_Main/Container/GroupTop/BtnClose"));
    EXPECT_FALSE(g.Visible(core::eUIId::tracks_manager));
    ASSERT_TRUE(g.TapButton("UI_BigMap_Main/Container/GroupTop/BtnClose"));
    EXPECT_FALSE(g.Visible(core::eUIId::bigmap_main));
}

TEST(BigMapTest, PagesAndArrowsStayWithinThePlanets) {
    Game g;
    g.Boot(Save(0.0));
    world::UIBigMapMain* map = g.BigMap();
    map->OpenBigMap();
    core::PageView* pv = map->_pageView.Get();
    ASSERT_EQ(pv->getPageCount(), 3);
    EXPECT_EQ(pv->getCurrentPageIndex(), 0) << "opens on the current planet";
    struct Case {
        int page;
        bool left, right;
    };
    for (Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        pv->pageTo(c.page);
        EXPECT_EQ(map->GetCurrentPlanetId(), c.page + 1);
        EXPECT_EQ(Shown(map->_btnToLeft), c.left) << c.page;
        EXPECT_EQ(Shown(map->_btnToRight), c.right) << c.page;
        EXPECT_EQ(Text(map->_txtPlanetName), PlanetName(c.page + 1));
    }
    g.h->Logs().Clear();
    map->OnClickButton_SwitchPlanet(1);
    EXPECT_TRUE(g.h->Logs().Contains("BigMap Switch Page Error Index: 3"));
    EXPECT_EQ(pv->getCurrentPageIndex(), 2);
    pv->pageTo(0);
    ASSERT_TRUE(g.TapButton("UI_BigMap_Main/Container/BtnToRight"));
    g.h->StepSeconds(0.5);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);
    EXPECT_EQ(map->GetCurrentPlanetId(), 2);
    map->PageChanged(7);
    EXPECT_EQ(map->GetCurrentPlanetId(), 3) << "an index past the last shows the last planet";
    map->PageChanged(-4);
    EXPECT_EQ(map->GetCurrentPlanetId(), 1);
}

TEST(BigMapTest, ATapDuringTheLoadingCoverEntersOneTrackOnly) {
    engine::Json save = Save(0.0);
    SetLock(save, 13, false);
    Game g;
    g.Boot(save);
    ASSERT_TRUE(g.TapButton("BtnBigMap"));
    const std::string tiles = "Planet1/Tracks/Track";
    ASSERT_TRUE(g.TapButton(tiles + "12/MainContent/BtnLock"));
    ASSERT_TRUE(g.TapButton(tiles + "12/BtnEnter"));
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 12);
    ASSERT_TRUE(core::UILoading::GetInstance()->m_bProgressing);
    EXPECT_FALSE(g.Reachable("UI_BigMap_Main")) << "the cover hides the map";

    // Whatever still reaches a tile while the cover shows enters nothing.
    world::UIBigMapTrackInfo* tile13 = g.Tile(13);
    tile13->OnClickMe();
    EXPECT_FALSE(tile13->IsEnterButtonVisible());
    tile13->OnClick_Enter();
    g.BigMap()->OpenBigMap();
    tile13->OnClick_Enter();
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 12);

    g.h->StepSeconds(1.6);
    ASSERT_FALSE(core::UILoading::GetInstance()->m_bProgressing);
    g.BigMap()->OpenBigMap();
    ASSERT_TRUE(g.TapButton(tiles + "13/MainContent/BtnLock"));
    ASSERT_TRUE(g.TapButton(tiles + "13/BtnEnter"));
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 13);
}
