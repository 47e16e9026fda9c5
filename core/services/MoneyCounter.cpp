/*
 * Keeps a money text in step with two sources, the window manager's money event and the account's
 * cash event. Both handlers filter by kind and then by sub type or planet, and both end in
 * SetValue, which formats the number and passes it to the text sink. A static list of live
 * counters, filled in Awake and emptied in OnDestroy, lets a broadcast reach counters that have no
 * window manager.
 */
#include "core/services/MoneyCounter.h"

#include <algorithm>
#include <vector>

#include "core/services/AccountSystem.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"

namespace core {

namespace {
std::vector<MoneyCounter*>& Live() {
    static std::vector<MoneyCounter*> s_live;
    return s_live;
}
}  // namespace

void MoneyCounter::BroadcastMoneyChanged(double value, eCostType kind, int subType) {
    // A handler may create or destroy counters, so the loop runs over a copy and looks each
    // pointer up in the current list before using it.
    std::vector<MoneyCounter*> snapshot = Live();
    for (MoneyCounter* c : snapshot)
        if (std::find(Live().begin(), Live().end(), c) != Live().end() && !c->m_uiSubscribed)
            c->OnMoneyChanged(value, kind, subType);
}

// The counter follows the window manager's money event, which the accounts
// and the science tree raise for cash, coins and talent points.
void MoneyCounter::SubscribeInterface() {
    if (m_uiSubscribed) return;
    UIManager* ui = UIManager::GetInstance();
    if (!ui) return;
    ui->eventOnMOneyChanged.Subscribe(
        [this](double value, int kind, int subType) { OnMoneyChanged(value, (eCostType)kind, subType); }, this);
    // Marks the subscription as made, so the second call from Start cannot add another handler.
    m_uiSubscribed = ui;
}

void MoneyCounter::Awake() {
    Live().push_back(this);
    SubscribeInterface();
}

void MoneyCounter::Start() {
    SubscribeInterface();  // the window manager may have come after this counter
    if (AccountSystem* account = AccountSystem::GetInstance()) {
        m_nCashHandler = account->eventOnCashChanged.Subscribe(
            [this](eCostType kind, int planetId, double cash) {
                if (kind == m_eMoneyType && planetId == m_nPlanetId) SetValue(cash);
            },
            this);
        m_bListening = true;
    }
}

void MoneyCounter::OnDestroy() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (m_uiSubscribed) {
        // The handlers hold a bare `this`, so both subscriptions have to end before the counter
        // does.
        if (auto* ui = dynamic_cast<UIManager*>(m_uiSubscribed.Get())) ui->eventOnMOneyChanged.UnsubscribeOwner(this);
        m_uiSubscribed = nullptr;
    }
    if (m_bListening) {
        if (AccountSystem* account = AccountSystem::GetInstance()) account->eventOnCashChanged.UnsubscribeOwner(this);
        m_bListening = false;
    }
}

void MoneyCounter::OnMoneyChanged(double value, eCostType kind, int subType) {
    if (kind == m_eMoneyType && subType == m_nSubType) SetValue(value);
}

void MoneyCounter::SetValue(double value) {
    // 1234567 becomes "1.23m". The text is kept even without a sink; a sink set later receives
    // nothing until the next call.
    m_strText = OrbelMath::GetFormatMoney(value, true);
    if (_txtValue) _txtValue(m_strText);
}

void MoneyCounter::SetIcon(const std::string& sprite) {
    m_strIcon = sprite;
    if (_imgIcon) _imgIcon(sprite);
}

}  // namespace core
