/*
 * Turns a buy click into a game-currency purchase or a store purchase, both of which end in Grant.
 * ClickBuy looks up the item, chooses a window or none by kind and currency, and passes on the
 * next step as a closure. The currency path continues in ClickBuyItem, which tests the balance and
 * takes the price before it grants. The store path continues in ClickRecharge, which grants from
 * the bridge's callback. The closures carry ids instead of item references, so each step looks its
 * item up again.
 */
#include "monetization/MallController.h"

#include <cmath>
#include <cstdio>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/IdDefine.h"
#include "core/services/NotificationCenter.h"
#include "core/services/SystemTime.h"
#include "core/ui/UIManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/UIShopMallSubMain.h"
#include "monetization/ZelSdkHelper.h"
#include "progression/ItemSystem.h"

namespace monetization {

namespace {

using core::ID_DEFINE;

core::MallInfo* Mall() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetMall() : nullptr;
}

progression::ItemAmountList ToAmounts(const std::vector<std::pair<int, int>>& list) {
    progression::ItemAmountList out;
    for (const auto& [id, n] : list) out.emplace_back(id, (double)n);
    return out;
}

// The item's own top-level rewards: its rewards, or those of its store point.
progression::ItemAmountList Package(const core::MallItemCfg& cfg) {
    progression::ItemAmountList out;
    // A payID of 0 or less marks an item paid in game currency. A store point that is not in the
    // table leaves the list empty.
    if (cfg.payID <= 0) {
        for (const core::MallRewardCfg& r : cfg.reward) out.emplace_back(r.id, (double)r.count);
    } else if (const core::IAPPointCfg* point = core::Configures::iap.GetPoint(cfg.payID)) {
        for (const core::IAPRewardCfg& r : point->rewards) out.emplace_back(r.rewardId, (double)r.num);
    }
    return out;
}

// The planet whose account holds a coin is the subType of the coin's item row; without a row it
// falls back to 0.
int CoinPlanet(int nCostId) {
    const core::ItemCfg* row = core::Configures::item.Find(nCostId);
    return row ? row->subType : 0;
}

}  // namespace

// The shutdown hook captures this, so a controller must still exist when the hooks run.
MallController::MallController() {
    ResetOpeners();
    // A Shutdown/Init cycle (tests) starts with the windows of the new game
    // and no refusal shown yet.
    engine::Engine::AddShutdownHook([this] {
        ResetOpeners();
        m_strLastRefusal.clear();
        m_nRefusals = 0;
    });
}

MallController& MallController::Instance() {
    static MallController s_controller;
    return s_controller;
}

void MallController::ResetOpeners() {
    // The window is looked up at click time, not here. When the manager or the window is absent,
    // the step is dropped with a log line and nothing is bought.
    m_openers.openPackPopup = [](core::MallItemInfo& item, int nCostId, Step buy) {
        auto* mgr = core::UIManager::GetInstance();
        if (auto* w = mgr ? mgr->GetUI<UIShopMallSubMain>(core::eUIId::shop_sub_main) : nullptr)
            w->OpenMain(&item, nCostId, std::move(buy));
        else engine::Log::Error("ClickBuy ## no pack popup");
    };
    m_openers.openConfirm = [](core::MallItemInfo& item, int nCostId, Step ok) {
        auto* mgr = core::UIManager::GetInstance();
        if (auto* w = mgr ? mgr->GetUI<UIShopConfirm>(core::eUIId::shop_confirm) : nullptr)
            w->OpenBox(&item, nCostId, std::move(ok));
        else engine::Log::Error("ClickBuy ## no confirm box");
    };
}

int MallController::PackCurrency(const core::MallItemCfg& cfg) {
    // Cash wins wherever it stands in the list: a coin price followed by a cash price still gives
    // cash.
    for (const auto& [id, price] : cfg.cost)
        if (id == ID_DEFINE::CASH) return id;
    return cfg.cost.empty() ? -1 : cfg.cost.front().first;
}

void MallController::ClickBuy(core::UIBase*, int nBuyId, int nCostId) {
    core::MallInfo* mall = Mall();
    if (!mall) return;
    core::MallItemInfo& info = mall->GetItemInfo(nBuyId);
    const core::MallItemCfg* cfg = info.GetConfigure();
    if (!cfg) {
        engine::Log::Error("ClickBuy ## item not in the catalogue:" + std::to_string(nBuyId));
        return;
    }
    // Sold out: only a limited item whose limit is reached and which is then hidden.
    if (cfg->count != -1 && info.GetBuyCount() >= cfg->count && cfg->sellOutStatus == core::MallItemState::Hide) {
        engine::Log::Warning("ClickBuy ##  BuyCount >= itemCfg.Count:" + std::to_string(info.GetBuyCount()));
        return;
    }
    if (cfg->payID <= 0) {
        // A pack row names no currency: it pays in the pack's own.
        int nCost = (cfg->type == core::MallCfgViewType::NeedOpen && nCostId == -1) ? PackCurrency(*cfg) : nCostId;
        // Runs from inside ClickBuyItem once the price is taken. It holds nCost, not nCostId, so a
        // pack that came in with -1 is recorded under the currency it was charged in.
        Step success = [this, nBuyId, nCost] { Grant(nBuyId, nCost); };
        Step buy = [this, nBuyId, nCost, success] { ClickBuyItem(nBuyId, nCost, success); };
        if (cfg->type == core::MallCfgViewType::NeedOpen) m_openers.openPackPopup(info, nCost, buy);
        else if (nCost != ID_DEFINE::CASH) buy();  // coin purchases have no confirmation
        else m_openers.openConfirm(info, nCost, buy);
        return;
    }
    const core::IAPPointCfg* point = core::Configures::iap.GetPoint(cfg->payID);
    if (!point) {
        engine::Log::Error("ClickBuy ## no store point:" + std::to_string(cfg->payID));
        return;
    }
    std::string code = point->code;
    int nPoint = point->id;
    Step success = [this, nBuyId, nCostId] { Grant(nBuyId, nCostId); };
    // The step may run long after the click, so it fetches the store point and the mall again and
    // does nothing when either is gone.
    Step recharge = [this, nBuyId, nPoint, success] {
        const core::IAPPointCfg* p = core::Configures::iap.GetPoint(nPoint);
        core::MallInfo* m = Mall();
        if (p && m) ClickRecharge(*p, m->GetItemInfo(nBuyId), success);
    };
    // Cash rows go straight to the store, while the other kinds ask through a window first.
    // nCostId keeps its value from the click, so a row that passed -1 is also recorded with -1.
    switch (cfg->type) {
        case core::MallCfgViewType::Normal:
        case core::MallCfgViewType::SkillPoint: m_openers.openConfirm(info, nCostId, recharge); break;
        case core::MallCfgViewType::Cash: recharge(); break;
        case core::MallCfgViewType::NeedOpen: m_openers.openPackPopup(info, nCostId, recharge); break;
    }
}

void MallController::ClickBuyItem(int nBuyId, int nCostId, const Step& successCB) {
    core::MallInfo* mall = Mall();
    if (!mall) return;
    // The prices before this purchase.
    std::vector<std::pair<int, double>> prices = mall->GetItemInfo(nBuyId).GetPrice();
    // Points into prices, which must therefore stay unchanged until the value is copied below. If
    // a currency is listed twice, the last entry counts.
    const double* price = nullptr;
    for (const auto& [id, p] : prices)
        if (id == nCostId) price = &p;
    if (!price) {
        engine::Log::Error("Buy Item = Cost Id Error:" + std::to_string(nCostId));
        return;
    }
    double dPrice = *price;
    // Both other results stop the purchase: 0 for a currency that cannot pay, without a message,
    // and -1 for a short balance, with one.
    if (CheckItemEnough(nCostId, dPrice, true) <= 0) return;
    // Paid first: a payment that does not go through grants nothing.
    if (!TakePrice(nCostId, dPrice)) {
        engine::Log::Error("Buy Item = payment failed:" + std::to_string(nCostId));
        return;
    }
    if (successCB) successCB();
}

// Missing user data or a missing account system reads as 0, so any positive price is then refused
// as too high.
double MallController::Balance(int nCostId) {
    if (nCostId == ID_DEFINE::CASH) {
        const auto& user = core::Models::GetInstance()->GetUserInfo();
        return user ? (double)user->GetCash() : 0.0;
    }
    if (ID_DEFINE::IsCoins(nCostId)) {
        core::AccountSystem* acc = core::AccountSystem::GetInstance();
        return acc ? acc->GetCoin(CoinPlanet(nCostId)) : 0.0;
    }
    return 0.0;
}

// Takes the price through the item system and judges success by comparing the balance before and
// after, not by an answer from that system.
bool MallController::TakePrice(int nCostId, double price) {
    // A free item succeeds without an item system. A price that is not a number fails this
    // comparison and is caught by the finite test below.
    if (price <= 0) return true;
    progression::ItemSystem* items = progression::ItemSystem::GetInstance();
    if (!items) {
        engine::Log::Error("Buy Item = no item system");
        return false;
    }
    // Checked before anything is taken: a price that is no finite number, or
    // more than the balance, is never taken in part.
    double before = Balance(nCostId);
    // The negated form also refuses a balance that is not a number, which "before < price" would
    // let through.
    if (!std::isfinite(price) || !(before >= price)) return false;
    items->ChangeItems({}, {{nCostId, -price}});
    double after = Balance(nCostId);
    // At large balances the difference is rounded to the balance's own
    // precision (at 1e17 a coin step is 16), so the payment is judged against
    // what subtracting the price gives, not against the price itself.
    double expected = before - price;
    // The distance to the next lower double is the precision of the balance. At 1e17 it is 16, so
    // four steps allow 64. At a balance of 1000 and a price of 100 the steps are tiny and the
    // price term decides, allowing 1e-7.
    double step = before - std::nextafter(before, 0.0);
    double slack = std::max(4.0 * step, 1e-9 * std::max(1.0, price));
    if (std::abs(after - expected) <= slack) return true;
    // Something else happened to the balance: give back what was taken, so a
    // purchase that grants nothing costs nothing.
    double taken = before - after;
    // A balance that stayed the same or rose gives a taken amount of 0 or less, and nothing is
    // returned.
    if (taken > 0) items->ChangeItems({}, {{nCostId, taken}});
    return false;
}

int MallController::CheckItemEnough(int nId, double num, bool bIsTips) {
    int textId = 0;
    double have = 0;
    if (nId == ID_DEFINE::CASH) {
        textId = 10033;
        have = Balance(nId);
    } else if (ID_DEFINE::IsCoins(nId)) {
        textId = 10012;
        have = Balance(nId);
    } else {
        return 0;
    }
    // Equality is enough: a balance of 50 pays a price of 50.
    if (have >= num) return 1;
    if (bIsTips)
        if (auto* nc = core::NotificationCenter::GetInstance())
            nc->ShowMsgBox(core::Configures::GetInfo(textId), core::NotificationCenter::eCallBackEventType::none, 1.0f);
    return -1;
}

void MallController::AddRewardWithCfg(core::MallItemInfo& info) {
    const core::MallItemCfg* cfg = info.GetConfigure();
    if (!cfg) return;
    progression::ItemSystem* items = progression::ItemSystem::GetInstance();
    if (!items) {
        engine::Log::Error("AddRewardWithCfg: no item system");
        return;
    }
    items->ChangeItems(Package(*cfg), ToAmounts(info.RewardUnpack()));
}

// Tests neither a balance nor a store answer, so it may run only after the payment is confirmed,
// and once per payment because each call grants again.
void MallController::Grant(int nBuyId, int nCostId) {
    core::MallInfo* mall = Mall();
    if (!mall) return;
    core::MallItemInfo& info = mall->GetItemInfo(nBuyId);
    // The rewards are worked out before the buy count rises, so they are based on the item as it
    // stood before this purchase.
    AddRewardWithCfg(info);
    mall->IncBuyCount(info, nCostId, core::SystemTime::GetInstance()->GetTimestamp());
    // Talent points and items have their purchase sounds; cash sounds as it
    // arrives in the account.
    if (const core::MallItemCfg* cfg = info.GetConfigure()) {
        if (cfg->type == core::MallCfgViewType::SkillPoint)
            core::AudioManager::Play(core::AudioManager::eSe_New::GouMaiJiNengDian);
        else if (cfg->type != core::MallCfgViewType::Cash)
            core::AudioManager::Play(core::AudioManager::eSe_New::GouMaiDaoJu);
    }
}

// The refusal is recorded before the box is requested, so the last text and the count are kept
// even without a notification center.
void MallController::ShowMessage(int textId) {
    m_strLastRefusal = core::Configures::GetInfo(textId);
    ++m_nRefusals;
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(m_strLastRefusal, core::NotificationCenter::eCallBackEventType::none, 1.5f);
}

void MallController::ClickRecharge(const core::IAPPointCfg& point, core::MallItemInfo&, Step successCB) {
    engine::Log::Info("click button id:" + std::to_string(point.id));
    ZelSdkHelper* bridge = ZelSdkHelper::GetInstance();
    if (!bridge) {
        ShowMessage(TEXT_STORE_NOT_AVAILABLE);
        return;
    }
    // The answer must name the product this request asked for.
    std::string code = point.code;
    // The callbacks can run after this function has returned, so the code and the grant step are
    // captured by value; the point reference may be gone by then.
    ZelSdkHelper::PayStart start = bridge->Pay(code, [code, successCB](const ZelOrderInfo& order) {
        if (!order.isSuccess) {
            engine::Log::Warning("Recharge Fail!!!");
            return;
        }
        if (order.productId != code) {
            engine::Log::Error("recharge finish callback error. can't find product id" + order.productId);
            return;
        }
        engine::Log::Info("finish pay " + order.productId);
        if (successCB) successCB();
    }, [this] { ShowMessage(TEXT_PURCHASE_NO_ANSWER); });
    // Refusals known at once are shown here. Any other start value shows nothing, and the outcome
    // is left to the callbacks above.
    if (start == ZelSdkHelper::PayStart::StoreUnavailable) ShowMessage(TEXT_STORE_NOT_AVAILABLE);
    else if (start == ZelSdkHelper::PayStart::AlreadyPending) ShowMessage(TEXT_PURCHASE_PENDING);
}

std::string MallController::CreateOrderId() {
    // The longest text is 16 digits, a dash, 8 digits and the terminator, 26 characters in all.
    // For example, 255 ms and the number 10000 give "FF-2710".
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%llX-%X", (unsigned long long)engine::WallClock::NowUnixMs(),
                  (unsigned)core::VyUtils::Random(10000, 99999));
    return buf;
}

}  // namespace monetization
