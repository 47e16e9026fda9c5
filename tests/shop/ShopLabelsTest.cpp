// What the shop's buttons and popups tell the player: the level raise closes
// on a tap anywhere as its hint says, the recommend button's label says what
// a press does, and every price shows the icon of the money it takes.
#include <string>
#include <utility>
#include <vector>

#include "core/services/OrbelMath.h"
#include "core/ui/UIWidgets.h"
#include "engine/UI.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIShopPopups.h"
#include "field/UIVuvArIruMain.h"
#include "shop/ShopFixture.h"
#include "world/UIOfflineProfit.h"

namespace shop_test {

namespace {

std::string IconPath(const engine::ObjectRef<engine::Image>& img) {
    engine::Image* i = img.Get();
    return i && i->GetSprite() ? i->GetSprite()->m_strPath : std::string();
}

// The icon stands left of its text, side by side without overlapping.
void ExpectIconBeforeText(const core::UIPriceLabel* label, const std::string& what) {
    ASSERT_NE(label, nullptr) << what;
    engine::Rect icon = label->_imgIcon->GetRectTransform()->ScreenRect();
    engine::Rect text = label->_txtPrice->GetRectTransform()->ScreenRect();
    float textLeft = text.Center().x - label->_txtPrice->PreferredWidth() / 2;
    EXPECT_LE(icon.x + icon.w, textLeft + 0.5f) << what;
    EXPECT_NEAR(icon.Center().y, text.Center().y, 1.0f) << what;
    EXPECT_TRUE(label->_imgIcon->gameObject()->ActiveInHierarchy()) << what;
}

}  // namespace

class ShopLabelsTest : public ShopFixture {
protected:
    // A coin purchase that offers the level raise (track level 12, lock 8
    // unfinished, level 6 bought with the raise's roll forced).
    field::UIRandomLevelUpMain* OpenRaiseOffer() {
        auto* popup = Window<field::UIRandomLevelUpMain>(core::eUIId::random_level_up_main);
        Shop()->m_fnRandom01 = [] { return 0.0f; };
        Shop()->m_dtLastFreeUpgradeTime = core::DateTime::MinValue();
        SetCoins(1e12);
        if (Track()->GetLevel() != 12) {
            SetLevel(12);
            Track()->ReArrangeLotAndStartBelt();  // nine lots
        }
        Shop()->UpdateCarMallInfo();
        EXPECT_TRUE(Shop()->DoBuy(Shop()->GetInfoList()[5], false)) << Info().GetAutomobiles().size() << " vehicles";
        h->Step(2);
        return popup;
    }
};

// "Tap anywhere to close", in the offer and after the raise: a tap on the
// backdrop, the panel, the pictures or the bars closes the popup; a tap on
// an offer's button does what the button says instead.
TEST_F(ShopLabelsTest, LevelRaisePopupClosesOnATapAnywhereInBothStates) {
    const std::vector<std::pair<engine::Vec2, const char*>> offerTaps = {
        {{540, 1700}, "above the panel"}, {{540, 300}, "below the panel"}, {{150, 1300}, "the panel's corner"},
        {{280, 1150}, "the bought vehicle"}, {{540, 1160}, "the arrow"}};
    for (const auto& [at, where] : offerTaps) {
        field::UIRandomLevelUpMain* popup = OpenRaiseOffer();
        ASSERT_TRUE(popup->IsVisible());
        ASSERT_EQ(popup->m_nStatus, 0);
        h->Tap(at);
        h->Step(2);
        EXPECT_FALSE(popup->IsVisible()) << "a tap on " << where;
    }

    // Paying moves the popup to its raised state; it stays open until a tap.
    field::UIRandomLevelUpMain* popup = OpenRaiseOffer();
    SetCash(core::Configures::sys.freeUpgradeCashCost);
    engine::Vec2 cash = popup->_btnUseCash->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    h->Tap(cash);
    h->Step(2);
    ASSERT_TRUE(popup->IsVisible());
    ASSERT_EQ(popup->m_nStatus, 1);
    EXPECT_EQ(Cash(), 0);
    engine::Vec2 bars = popup->_groupBars->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    h->Tap(bars);
    h->Step(2);
    EXPECT_FALSE(popup->IsVisible()) << "a tap on the raised vehicle's bars";
}

// The recommend button says what a press will do: for a row the shop sells
// for cash the press opens the shop, so the label reads "Shop" with the gem
// and the cash price there; for a coin row it reads "Buy" with the planet's
// coin and the coin price.
TEST_F(ShopLabelsTest, RecommendButtonLabelSaysWhatAPressDoes) {
    auto* cpos = Window<field::UICPosButtonsContainer>(core::eUIId::cpos_container);
    ASSERT_NE(cpos, nullptr);
    field::UIRecommendButton* rec = cpos->GetRecommendButton();
    ASSERT_NE(rec, nullptr);
    SetCoins(10);  // far too few for any coin row

    // Level 12, lock 8 unfinished: the recommended level 8 is sold for cash.
    SetLevel(12);
    Shop()->DoSmartRecommend(1);
    ASSERT_EQ(Shop()->GetCurSelecetedLevel(), 8);
    rec->MainLoop();
    Shop()->UpdateCarMallInfo();
    const auto& cashRow = Shop()->GetInfoList()[7];
    ASSERT_EQ(cashRow.eCostType, core::eCostType::cash);
    EXPECT_TRUE(rec->OpensShop());
    // It reads "View", never the shop button's "Shop" beside it.
    EXPECT_EQ(rec->_txtRecommnend->GetText(), core::Configures::GetInfo(10174));
    EXPECT_NE(rec->_txtRecommnend->GetText(), core::Configures::GetInfo(10038));
    EXPECT_EQ(rec->_txtPrice->GetText(), std::to_string(cashRow.cfg->cashCost));
    EXPECT_EQ(IconPath(rec->_imgCoinIcon), "Res/Common/cash");
    EXPECT_TRUE(rec->GetButtonRecommendBuy()->Interactable()) << "opening the shop needs no coins";

    // With the lock done, level 8 is bought for coins.
    CompleteLocksBelow(9);
    Shop()->DoSmartRecommend(1);
    rec->MainLoop();
    Shop()->UpdateCarMallInfo();
    const auto& coinRow = Shop()->GetInfoList()[7];
    ASSERT_EQ(coinRow.eCostType, core::eCostType::coin);
    EXPECT_FALSE(rec->OpensShop());
    EXPECT_EQ(rec->_txtRecommnend->GetText(), core::Configures::GetInfo(10076));
    EXPECT_EQ(rec->_txtPrice->GetText(), core::OrbelMath::GetFormatMoney(coinRow.dPrice, false));
    EXPECT_EQ(IconPath(rec->_imgCoinIcon), "Res/Common/coin_1");
    EXPECT_FALSE(rec->GetButtonRecommendBuy()->Interactable()) << "10 coins do not buy it";
}

// Prices show the icon of their money beside their text: the offline
// window's gain, cash offer and advert button, the level raise's cash and
// advert buttons, and an energy lock's cash and advert buttons.
TEST_F(ShopLabelsTest, PricesShowTheIconOfTheirMoney) {
    world::UIOfflineProfit* offline = world::UIOfflineProfit::Find();
    ASSERT_NE(offline, nullptr);
    offline->Handle_EventOnOffline(2973, 7200, 0);
    h->Step(2);
    EXPECT_EQ(IconPath(offline->_priceProfit->_imgIcon), "Res/Common/coin_1");
    EXPECT_EQ(offline->_priceProfit->GetText(), "+ 2,973");
    ExpectIconBeforeText(offline->_priceProfit.Get(), "offline gain");
    EXPECT_EQ(IconPath(offline->_priceCash->_imgIcon), "Res/Common/cash");
    EXPECT_EQ(offline->_priceCash->GetText(), std::to_string(core::Configures::sys.offlineCommon_cashCost));
    ExpectIconBeforeText(offline->_priceCash.Get(), "offline collection for cash");
    engine::Rect button = offline->_btnCash->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(button.Contains(offline->_priceCash->_imgIcon->GetRectTransform()->ScreenRect().Center()))
        << "the price is on the button it belongs to";
    EXPECT_EQ(IconPath(offline->_priceAds->_imgIcon), "Res/Common/icon_watch_ads");
    ExpectIconBeforeText(offline->_priceAds.Get(), "offline collection for an advert");
    offline->CloseOfflineProfitMain(false);

    field::UIRandomLevelUpMain* popup = OpenRaiseOffer();
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->_priceCash->GetText(), std::to_string(core::Configures::sys.freeUpgradeCashCost));
    EXPECT_EQ(popup->_priceCash->GetMoney(), core::UIPriceLabel::Money::cash);
    EXPECT_EQ(IconPath(popup->_priceCash->_imgIcon), "Res/Common/cash");
    ExpectIconBeforeText(popup->_priceCash.Get(), "raise for cash");
    EXPECT_EQ(IconPath(popup->_priceAds->_imgIcon), "Res/Common/icon_watch_ads");
    ExpectIconBeforeText(popup->_priceAds.Get(), "raise for an advert");
    popup->CloseFreeLevelUpMain(false);

    // A lock counting down offers its end for cash or a shorter wait for an advert.
    SetLevel(12);
    CompleteLocksBelow(8);
    auto lock = Lock(8);
    ASSERT_NE(lock, nullptr);
    Research()->MainLoop();
    Research()->BeginUnlock(lock);
    ASSERT_TRUE(Research()->DoBeginUnlock());
    auto* shopWnd = Window<field::UIVuvArIruMain>(core::eUIId::vuvariru_main);
    shopWnd->OpenVuvArIruMain(-1);
    h->StepSeconds(2);
    field::ResearchCounter* row = nullptr;
    for (engine::GameObject* go : shopWnd->Rows())
        if (auto* r = go->GetComponent<field::ResearchCounter>(); r && r->GetInfo() == lock) row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_priceCash->GetMoney(), core::UIPriceLabel::Money::cash);
    EXPECT_EQ(IconPath(row->_priceCash->_imgIcon), "Res/Common/cash");
    EXPECT_EQ(row->_priceCash->GetText(), core::OrbelMath::GetFormatMoney(row->GetRealtimeCashPrice(), false));
    ExpectIconBeforeText(row->_priceCash.Get(), "lock's end for cash");
    ExpectIconBeforeText(row->_priceAds.Get(), "lock's wait for an advert");
}

}  // namespace shop_test
