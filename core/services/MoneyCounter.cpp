#include "core/services/MoneyCounter.h"

#include <algorithm>
#include <vector>

#include "core/services/AccountSystem.h"
#include "core/services/OrbelMath.h"

namespace core {

namespace {
std::vector<MoneyCounter*>& Live() {
    static std::vector<MoneyCounter*> s_live;
    return s_live;
}
}  // namespace

void MoneyCounter::BroadcastMoneyChanged(double value, eCostType kind, int subType) {
    std::vector<MoneyCounter*> snapshot = Live();
    for (MoneyCounter* c : snapshot)
        if (std::find(Live().begin(), Live().end(), c) != Live().end()) c->OnMoneyChanged(value, kind, subType);
}

void MoneyCounter::Awake() { Live().push_back(this); }

void MoneyCounter::Start() {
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
    if (m_bListening) {
        if (AccountSystem* account = AccountSystem::GetInstance()) account->eventOnCashChanged.UnsubscribeOwner(this);
        m_bListening = false;
    }
}

void MoneyCounter::OnMoneyChanged(double value, eCostType kind, int subType) {
    if (kind == m_eMoneyType && subType == m_nSubType) SetValue(value);
}

void MoneyCounter::SetValue(double value) {
    m_strText = OrbelMath::GetFormatMoney(value, true);
    if (_txtValue) _txtValue(m_strText);
}

void MoneyCounter::SetIcon(const std::string& sprite) {
    m_strIcon = sprite;
    if (_imgIcon) _imgIcon(sprite);
}

}  // namespace core
