// The shop window, the pack popup and the confirm box in the running main
// scene: the list's groups and grids, where it scrolls, what the rows and
// boxes show, handlers that do not pile up, the banner, and a pack bought
// through the sandbox store closing both windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/IdDefine.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "engine/Sdk.h"
#include "engine/Store.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "monetization/MallController.h"
#include "monetization/ShopRows.h"
#include "monetization/UIShopMallMain.h"
#include "monetization/UIShopMallSubMain.h"
#include "progression/UIItemBagMain.h"
#include "world/WorldFixtures.h"

using core::ID_DEFINE;
using monetization::PreShopItemBig;
using monetization::PreShopSubMainItem;
using monetization::UIShopConfirm;
using monetization::UIShopMallMain;
using monetization::UIShopMallSubMain;

namespace {

// Drives the shop list, the pack popup and the confirm box in a booted main scene, mostly through
// real taps, and reads back what they show and what is paid. The fixture boots from a save with
// known cash and scripted ad services, and no store is installed unless a test adds one. Tests may
// replace or extend the catalogue, since TearDown puts the saved one back. Purchases run from a
// row or MallController to the popup or the box, then to the user's cash and buy counts, which are
// compared with the cash noted after boot.
constexpr int64_t kT = 1767225600;

// Builds a catalogue item with a count of -1 and a payID of 0 unless one is given; a payID other
// than 0 ties the item to a store product. The item's group is set apart from the id of the Group
// that holds it, and some tests let the two differ.
core::MallItemCfg Item(int id, int group, core::MallCfgViewType type, std::vector<std::pair<int, int>> cost,
                       std::vector<core::MallRewardCfg> reward, core::MallItemState sellOut = core::MallItemState::Normal,
                       int payId = 0) {
    core::MallItemCfg c;
    c.id = id;
    c.group = group;
    c.type = type;
    c.cost = std::move(cost);
    c.reward = std::move(reward);
    c.count = -1;
    c.sellOutStatus = sellOut;
    c.payID = payId;
    c.title = "31760";
    return c;
}

core::MallGroupCfg Group(int id, std::vector<core::MallItemCfg> content) {
    core::MallGroupCfg g;
    g.id = id;
    g.title = "31752";
    g.content = std::move(content);
    return g;
}

class ShopWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        world_test::LoadTables();
        engine::Json save = world_test::FixtureSave(100.0, kT);
        save["user"]["cash"] = 500;
        ASSERT_TRUE(world_test::WriteSave(m_dir.Path(), save));
        m_ads = std::make_shared<engine::sdk::ScriptedMediationAds>();
        // Installed before the harness boots, so the scene starts with the scripted ads. The test
        // keeps its own pointer to read the banner flag.
        engine::sdk::Services::Install(m_ads, std::make_shared<engine::sdk::ScriptedFallbackAds>());
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = m_dir.Path();
        opt.m_nStartUnixMs = kT * 1000;
        m_h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(m_h->Boot("MainScene"));
        m_h->Step(3);
        m_nCash = Cash();  // the save's cash and what the start paid (a level's bonus)
        // Copied before a test edits the catalogue; TearDown writes it back.
        m_mall = core::Configures::mall;
        ASSERT_NE(Shop(), nullptr);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_NE(Confirm(), nullptr);
    }
    void TearDown() override {
        // The scene is torn down before the services and the catalogue it uses are reset.
        m_h.reset();
        engine::sdk::Services::Reset();
        engine::sdk::StoreServices::Reset();
        core::Configures::mall = m_mall;
    }
    static UIShopMallMain* Shop() { return UIShopMallMain::GetInstance(); }
    static UIShopMallSubMain* Popup() {
        return core::UIManager::GetInstance()->GetUI<UIShopMallSubMain>(core::eUIId::shop_sub_main);
    }
    static UIShopConfirm* Confirm() {
        return core::UIManager::GetInstance()->GetUI<UIShopConfirm>(core::eUIId::shop_confirm);
    }
    static core::MallInfo& Mall() { return core::Models::GetInstance()->GetUserInfo()->GetMall(); }
    static int Cash() { return core::Models::GetInstance()->GetUserInfo()->GetCash(); }
    // Gives the ids in the order the groups stand in the list and skips references that no longer
    // point to an object.
    static std::vector<int> GroupIds() {
        std::vector<int> ids;
        for (const auto& g : Shop()->VerticalGroups())
            if (g.Get()) ids.push_back(g->groupID);
        return ids;
    }
    // The row of an item in the shop's list, or nullptr.
    template <class T = monetization::PreItemCounterBase>
    static T* Row(int itemId) {
        // Matches the row type as well as the id: a row of another class, or one without an item,
        // is passed over. Rebuilding the list can replace the rows, so tests look them up again
        // instead of keeping the pointer.
        for (const auto& ref : Shop()->ShopItems())
            if (auto* row = dynamic_cast<T*>(ref.Get()))
                if (row->GetMallItemInfo() && row->GetMallItemInfo()->GetId() == itemId) return row;
        return nullptr;
    }
    static std::string TextOf(const engine::ObjectRef<engine::Text>& t) { return t.Get() ? t->GetText() : "<none>"; }
    // Taps the button at its centre on the screen instead of calling its handler, so a hidden or
    // covered button fails here. The two steps afterwards let the scene react before the caller
    // checks the result.
    void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        bool reachable = false;
        for (const auto& spot : engine::EventSystem::ReachableButtons())
            if (spot.m_pObject == b->gameObject()) {
                reachable = true;
                m_h->Tap(spot.m_vCentre);
            }
        EXPECT_TRUE(reachable) << b->gameObject()->Path() << " is not visible";
        m_h->Step(2);
    }

    testing_support::TempDir m_dir;
    std::unique_ptr<testing_support::Harness> m_h;
    std::shared_ptr<engine::sdk::ScriptedMediationAds> m_ads;
    std::vector<core::MallGroupCfg> m_mall;
    // The reference for cash checks. It is read after boot because the start itself can pay out,
    // so the 500 in the save can't be relied on.
    int m_nCash = 0;
};

}  // namespace

TEST_F(ShopWindowTest, GroupsWithNothingOfferedAreLeftOutAndGridsNeverCrossGroups) {
    // Grid sub-group plus id / 100 x 10 would be 21 for both items below.
    core::Configures::mall = {
        Group(11, {Item(100, 11, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 5}}, {{170101, 1}})}),
        Group(12, {Item(300, 12, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 5}}, {{170101, 1}},
                        core::MallItemState::Hide),
                   Item(301, 12, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 5}}, {{170101, 1}},
                        core::MallItemState::Disabled)}),
        Group(1, {Item(200, 1, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 5}}, {{170101, 1}})}),
    };
    Shop()->OpenMain(1, false);
    m_h->Step(3);
    EXPECT_EQ(GroupIds(), (std::vector<int>{11, 1})) << "a group of hidden and disabled items shows not even its title";
    auto* a = Row(100);
    auto* b = Row(200);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->gameObject()->Parent(), b->gameObject()->Parent());
    // A row's parent is its grid, and the grid's parent is the group object, named after the group
    // id.
    EXPECT_EQ(a->gameObject()->Parent()->Parent()->Name(), "11");
    EXPECT_EQ(b->gameObject()->Parent()->Parent()->Name(), "1");
    // One grid for each group shown; the group left out makes none.
    EXPECT_EQ(Shop()->GridGroups().size(), 2u);
    // Items of one catalogue group share a grid by sub-group and id / 100.
    core::MallGroupCfg g;
    g.id = 501;
    core::MallItemCfg i1, i2, i3;
    i1.id = 50104, i1.group = 501;
    i2.id = 50199, i2.group = 501;
    i3.id = 50201, i3.group = 501;
    // Integer division puts 50104 and 50199 both at 501, while 50201 gives 502 and so gets another
    // grid.
    EXPECT_EQ(UIShopMallMain::GetItemGroupID(g, i1), UIShopMallMain::GetItemGroupID(g, i2));
    EXPECT_NE(UIShopMallMain::GetItemGroupID(g, i1), UIShopMallMain::GetItemGroupID(g, i3));
}

TEST_F(ShopWindowTest, ScrollsOncePerOpeningToTheLastGroupOfTheIdOrTheFirst) {
    // Opens the shop and reports whether a scroll animation is running three frames later. It then
    // waits half a second, so that animation is over before the next opening is judged.
    auto scrolled = [&](int group, bool force) {
        Shop()->OpenMain(group, force);
        m_h->Step(3);
        bool tween = engine::Tween::IsTweening("scrollAnimation");
        m_h->StepSeconds(0.5);
        return tween;
    };
    // Groups of the shipped catalogue: 1, 301, 501, 201.
    EXPECT_FALSE(scrolled(1, false)) << "the first opening does not scroll to index 0";
    EXPECT_EQ(Shop()->LastScrollIndex(), 0);
    EXPECT_TRUE(scrolled(501, false));
    // The index counts the groups in list order from 0, so 501 is 2 and 201 is 3.
    EXPECT_EQ(Shop()->LastScrollIndex(), 2);
    EXPECT_FALSE(scrolled(501, false)) << "the same group again without a close";
    Shop()->CloseMain();
    // Closing resets the index to -1, which is why the same group scrolls again at the next
    // opening.
    EXPECT_EQ(Shop()->LastScrollIndex(), -1);
    EXPECT_TRUE(scrolled(501, false)) << "after a close it scrolls again";
    EXPECT_TRUE(scrolled(777, false)) << "an unknown group is the first";
    EXPECT_EQ(Shop()->LastScrollIndex(), 0);
    // The position is 1 at the top of the list and 0 at the bottom.
    EXPECT_GT(Shop()->GetScrollRect()->VerticalNormalizedPosition(), 0.99f);
    // A forced opening is at the group at once.
    Shop()->OpenMain(201, true);
    // Checked before any frame is stepped: the forced opening sets its index within the call.
    EXPECT_EQ(Shop()->LastScrollIndex(), 3);
    m_h->StepSeconds(0.5);
    EXPECT_LT(Shop()->GetScrollRect()->VerticalNormalizedPosition(), 0.01f) << "the last group is at the bottom";
}

// A button that opens the shop without naming a group opens it filled, at
// its start.
TEST_F(ShopWindowTest, APlainOpeningIsTheFilledShopAtItsStart) {
    // Goes through the HUD's general opening path, which passes no group, so the window itself
    // must fill the list and choose the start.
    core::HudButtons::OpenOrSoon(core::eUIId::shoppinmall_main, nullptr);
    ASSERT_TRUE(Shop()->IsOpened());
    m_h->StepSeconds(0.5);
    EXPECT_EQ(Shop()->LastScrollIndex(), 0);
    auto* item = Row<monetization::PreShopItemCounter>(30108);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TextOf(item->_txtPrice), "60") << "the rows are filled";
}

TEST_F(ShopWindowTest, RowsShowPricesNamesAndTheStoreThatIsNotThere) {
    Shop()->OpenMain(1, false);
    m_h->Step(3);
    auto* item = Row<monetization::PreShopItemCounter>(30108);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TextOf(item->_txtPrice), "60");
    // The row takes its name from the rewarded item, not from the catalogue entry's title.
    EXPECT_EQ(TextOf(item->_txtName), core::Configures::item.Find(170101)->name);
    EXPECT_FALSE(TextOf(item->_txtDuration).empty());
    auto* skill = Row<monetization::PreSkillPointCounter>(50101);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(TextOf(skill->_txtNumber), "x5");
    EXPECT_EQ(TextOf(skill->_txtCash), "45");
    // The five points are priced one by one, each 1.4 times the one before: 2000 x (1 + 1.4 + 1.96
    // + 2.744 + 3.8416) = 2000 x 10.9456 = 21891.2, shown without the fraction and with a
    // thousands separator.
    EXPECT_EQ(TextOf(skill->_txtCoin), "21,891");  // 2000 x (1 + f + f^2 + f^3 + f^4), f = 1.4f
    auto* recharge = Row<monetization::PreRechargeCashCounter>(20101);
    ASSERT_NE(recharge, nullptr);
    // This fixture installs no store, so rows sold for real money have no price to show.
    EXPECT_EQ(TextOf(recharge->_txtMoney), "Not available");
    auto* pack = Row<PreShopItemBig>(10101);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(TextOf(pack->_txtPrice), "Not available");
    EXPECT_EQ(TextOf(pack->_txtTitle), "Starter Pack");
}

TEST_F(ShopWindowTest, OpeningManyTimesLeavesOneHandlerPerWindowAndRow) {
    // These references are held through all the rebuilds below; the handlers are counted on the
    // items, not on the rows.
    core::MallItemInfo& pack = Mall().GetItemInfo(10101);
    core::MallItemInfo& item = Mall().GetItemInfo(30108);
    core::MallItemInfo& skill = Mall().GetItemInfo(50101);
    for (int i = 0; i < 5; ++i) {
        Shop()->OpenMain(1, false);
        m_h->Step(2);
        Popup()->OpenMain(&pack, -1, [] {});
        Confirm()->OpenBox(&item, ID_DEFINE::CASH, [] {});
        // Counted while the windows are open. A handler left behind by an earlier round would make
        // this 2 or more from the second round on.
        EXPECT_EQ(pack.BuyCountUpdateEvent.Count(), 1u);
        EXPECT_EQ(item.BuyCountUpdateEvent.Count(), 1u);
        Popup()->CloseMain();
        Confirm()->CloseBox();
        Shop()->ReOpenMain(1);  // the list is rebuilt at the next opening
        m_h->Step(2);
    }
    // With the popup and the box closed and the list due for a rebuild, no handler may be left on
    // either item.
    EXPECT_EQ(pack.BuyCountUpdateEvent.Count(), 0u);
    EXPECT_EQ(item.BuyCountUpdateEvent.Count(), 0u);
    // Forced to group 501, so the talent-point row is in view and its button can be tapped.
    Shop()->OpenMain(501, true);
    m_h->StepSeconds(0.5);
    EXPECT_EQ(skill.BuyCountUpdateEvent.Count(), 1u) << "the talent-point row's own handler, once";
    // Its buttons answer once per press: a cash purchase confirms and pays once.
    Press(Row<monetization::PreSkillPointCounter>(50101)->GetCashBuyButton());
    Press(Confirm()->GetConfirmButton());
    // A second handler on either button could pay again and take 90 instead of 45.
    EXPECT_EQ(Cash(), m_nCash - 45);
    EXPECT_EQ(skill.GetBuyCount(), 1);
    EXPECT_FALSE(Confirm()->IsVisible()) << "the purchase closes the box";
}

TEST_F(ShopWindowTest, PackPopupListsItsRewardsAndAGameCurrencyPackItsOwn) {
    Popup()->OpenMain(&Mall().GetItemInfo(10101), -1, [] {});
    const auto& rows = Popup()->Rows();
    ASSERT_EQ(rows.size(), 4u);  // 200 cash, a coin boost, a speed boost, a coin chest
    // Tests the image object's own active flag; an unset image counts as inactive.
    auto active = [](const engine::ObjectRef<engine::Image>& i) { return i.Get() && i->gameObject()->ActiveSelf(); };
    EXPECT_TRUE(active(rows[0]->_imgBG));
    // The rows share one layout and switch icons by reward: image 1 for the coin boost, image 0
    // for the speed boost.
    EXPECT_TRUE(active(rows[1]->_imgItems[1]));
    EXPECT_FALSE(active(rows[1]->_imgItems[0]));
    EXPECT_TRUE(active(rows[2]->_imgItems[0]));
    EXPECT_EQ(rows[1]->_txtDesc->m_nFontSize, rows[1]->fontSize);
    EXPECT_EQ(TextOf(rows[0]->_txtNumber), "x200");
    EXPECT_EQ(TextOf(Popup()->_txtButton), "Not available");
    Popup()->CloseMain();
    // A pack sold for cash has no store point: its own rewards and its price.
    core::Configures::mall.push_back(Group(9001, {Item(9201, 1, core::MallCfgViewType::NeedOpen, {{ID_DEFINE::CASH, 50}},
                                                       {{210101, 1}, {ID_DEFINE::CASH, 5}})}));
    // An item of type NeedOpen opens the popup; the Normal items in the next test go to the
    // confirm box through the same call.
    monetization::MallController::Instance().ClickBuy(nullptr, 9201, -1);
    ASSERT_TRUE(Popup()->IsVisible());
    ASSERT_EQ(Popup()->Rows().size(), 2u);
    EXPECT_EQ(TextOf(Popup()->_txtButton), "50");
    Press(Popup()->GetBuyButton());
    // 50 paid and 5 received, a net change of -45.
    EXPECT_EQ(Cash(), m_nCash - 50 + 5);
    EXPECT_FALSE(Popup()->IsVisible()) << "the purchase closes the popup";
    // A disabled pack shows without its buy button.
    core::Configures::mall.back().content[0].count = 1;
    core::Configures::mall.back().content[0].sellOutStatus = core::MallItemState::Disabled;
    Popup()->OpenMain(&Mall().GetItemInfo(9201), ID_DEFINE::CASH, [] {});
    EXPECT_FALSE(Popup()->GetBuyButton()->gameObject()->ActiveSelf());
}

TEST_F(ShopWindowTest, ConfirmBoxShowsWhatIsPaidAndStaysOpenWhenCashIsShort) {
    // A store item confirmed in the box shows the store's price, not a cash price.
    core::Configures::mall.push_back(Group(9001, {Item(9301, 1, core::MallCfgViewType::Normal, {{0, 2}}, {{170101, 1}},
                                                       core::MallItemState::Normal, 1001)}));
    monetization::MallController::Instance().ClickBuy(nullptr, 9301, ID_DEFINE::CASH);
    ASSERT_TRUE(Confirm()->IsVisible());
    EXPECT_EQ(TextOf(Confirm()->_txtCost), "Not available");
    Confirm()->CloseBox();
    // Item 50104 costs 10, so 5 is too little. The handler is called directly because the point
    // here is the refusal, not the tap.
    core::Models::GetInstance()->GetUserInfo()->SetCash(5);
    monetization::MallController::Instance().ClickBuy(nullptr, 50104, ID_DEFINE::CASH);
    EXPECT_EQ(TextOf(Confirm()->_txtCost), "10");
    EXPECT_EQ(TextOf(Confirm()->_txtTitle), "Confirm Purchase");
    Confirm()->OnClickedConfirm();
    EXPECT_TRUE(Confirm()->IsVisible()) << "a refused purchase leaves the box open";
    core::Models::GetInstance()->GetUserInfo()->SetCash(15);
    Confirm()->OnClickedConfirm();
    EXPECT_FALSE(Confirm()->IsVisible());
    // 15 - 10 = 5: the refused try took nothing, and the accepted one paid once.
    EXPECT_EQ(Cash(), 5);
}

TEST_F(ShopWindowTest, TheBannerHiddenByTheShopShowsAgainWhenItCloses) {
    // Set by hand as the state before the shop opens, since closing is expected to bring back a
    // banner that was showing.
    m_ads->m_bBannerVisible = true;
    Shop()->OpenMain(1, false);
    // Checked before a frame is stepped, so the banner is hidden within the opening call.
    EXPECT_FALSE(m_ads->m_bBannerVisible);
    m_h->Step(2);
    Press(Shop()->_btnClose.Get());
    EXPECT_FALSE(Shop()->IsOpened());
    EXPECT_TRUE(m_ads->m_bBannerVisible);
}

// The item bag hides the banner too; its link to the shop closes it and the
// banner stays hidden under the shop it opened.
TEST_F(ShopWindowTest, TheItemBagsShopLinkLeavesTheBannerHiddenUnderTheShop) {
    m_ads->m_bBannerVisible = true;
    auto* bag = progression::UIItemBagMain::GetInstance();
    ASSERT_NE(bag, nullptr);
    bag->OpenItemBagMain();
    EXPECT_FALSE(m_ads->m_bBannerVisible);
    m_h->Step(2);
    // The link closes one window that hides the banner and opens another. If the bag's closing
    // showed the banner last, it would lie over the shop.
    Press(bag->_btnOpenShop.Get());
    EXPECT_TRUE(Shop()->IsOpened());
    EXPECT_FALSE(m_ads->m_bBannerVisible) << "no banner over the shop";
    m_h->Step(2);
    Press(Shop()->_btnClose.Get());
    // The banner comes back when the shop closes, although it was the bag that first hid it.
    EXPECT_TRUE(m_ads->m_bBannerVisible);
}

TEST_F(ShopWindowTest, AStorePackBoughtInTheSandboxClosesPopupAndShopAndLeavesTheList) {
    auto store = std::make_shared<engine::sdk::SandboxStore>();
    // Longer than the two frames Press steps, so the popup can be seen waiting for the answer; the
    // full second stepped later is enough for it to arrive.
    store->m_fDelay = 0.5f;
    // Installed before the shop opens, so the rows are filled with the store's prices, here "$2"
    // where other tests see "Not available".
    engine::sdk::StoreServices::Install(store);
    Shop()->OpenMain(1, false);
    m_h->Step(3);
    ASSERT_NE(Row<PreShopItemBig>(10101), nullptr);
    EXPECT_EQ(TextOf(Row<PreShopItemBig>(10101)->_txtPrice), "$2");
    Press(Row<PreShopItemBig>(10101)->GetButton());
    ASSERT_TRUE(Popup()->IsVisible());
    Press(Popup()->GetBuyButton());
    EXPECT_TRUE(Popup()->IsVisible()) << "open until the store answers";
    m_h->StepSeconds(1);
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_FALSE(Shop()->IsOpened());
    // The pack's 200 cash is added and none is taken, as the price was paid through the store.
    EXPECT_EQ(Cash(), m_nCash + 200);
    EXPECT_EQ(Mall().GetItemInfo(10101).GetBuyCount(), 1);
    EXPECT_EQ(Mall().GetTotalCount(-1, ID_DEFINE::CASH), 200) << "store purchases of pack rows trade under -1";
    Shop()->OpenMain(1, false);
    m_h->Step(3);
    EXPECT_EQ(Row<PreShopItemBig>(10101), nullptr) << "sold out and hidden after the rebuild";
    // The other pack is still listed, so the bought one is gone because of its purchase and not
    // because the list is empty.
    EXPECT_NE(Row<PreShopItemBig>(10102), nullptr);
}
