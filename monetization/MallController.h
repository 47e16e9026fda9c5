#pragma once
// The shop's purchase flow, one process-wide controller: it turns a buy click
// on a shop row into a purchase. Sold-out items are refused; an item paid in
// game currency goes through the pack popup, the confirm box or straight to
// the purchase by its kind and currency; a store item goes through the store
// bridge (ZelSdkHelper), which on this platform has no store behind it.
//
// A game-currency purchase checks the balance, takes the price and only
// then grants the rewards and records the purchase; a payment that did not
// go through grants nothing. A store purchase grants only when the store's
// answer names the product that was asked for.
#include <functional>
#include <string>

#include "core/config/IAPCfg.h"
#include "core/model/MallInfo.h"

namespace core {
class UIBase;
}

namespace monetization {

class MallController {
public:
    using Step = std::function<void()>;

    // The windows a click opens, as the flow reaches them (tests replace them).
    struct Openers {
        // The pack popup, whose buy button runs the step.
        std::function<void(core::MallItemInfo& item, int nCostId, Step buy)> openPackPopup;
        // The confirm box, whose confirm button runs the step.
        std::function<void(core::MallItemInfo& item, int nCostId, Step ok)> openConfirm;
    };

    // Texts of the shop that the store on this platform needs.
    static constexpr int TEXT_NOT_AVAILABLE = 11040;        // a price label: "Not available"
    static constexpr int TEXT_STORE_NOT_AVAILABLE = 11041;  // the message of a refused store purchase
    static constexpr int TEXT_PURCHASE_PENDING = 11042;     // a purchase of the product is on its way
    static constexpr int TEXT_PURCHASE_NO_ANSWER = 11045;   // the store did not answer in time

    MallController();
    static MallController& Instance();

    // A buy click of a shop row. nCostId is the row's currency: item rows
    // cash, talent-point rows the currency of their button, pack and
    // recharge rows -1.
    void ClickBuy(core::UIBase* view, int nBuyId, int nCostId);
    // Buys with game currency: checks the balance, takes the price, then
    // runs successCB (grant and record).
    void ClickBuyItem(int nBuyId, int nCostId, const Step& successCB);
    // 1 enough, -1 short (with the message when bIsTips), 0 a currency that
    // cannot pay.
    int CheckItemEnough(int nId, double num, bool bIsTips);
    // Grants the item's rewards (packs opened through their contents).
    void AddRewardWithCfg(core::MallItemInfo& info);
    // Buys a store point through the store bridge.
    void ClickRecharge(const core::IAPPointCfg& point, core::MallItemInfo& itemInfo, Step successCB);
    // An order id: the Unix milliseconds and a random number, in upper-case
    // hexadecimal.
    static std::string CreateOrderId();

    // The currency a pack paid in game currency takes when its row names
    // none: cash when it has a cash price, else its first price; -1 for none.
    static int PackCurrency(const core::MallItemCfg& cfg);
    // The balance of a currency that can pay (cash, planet coins); 0 else.
    static double Balance(int nCostId);

    Openers& GetOpeners() { return m_openers; }
    void SetOpeners(Openers o) { m_openers = std::move(o); }
    void ResetOpeners();

    // The last refusal the player was shown (the report's "store").
    const std::string& LastRefusal() const { return m_strLastRefusal; }
    int RefusalCount() const { return m_nRefusals; }

private:
    // Grants and records one purchase of the item in the currency.
    void Grant(int nBuyId, int nCostId);
    // Takes the price; false when the payment did not go through.
    bool TakePrice(int nCostId, double price);
    void ShowMessage(int textId);

    Openers m_openers;
    std::string m_strLastRefusal;
    int m_nRefusals = 0;
};

}  // namespace monetization
