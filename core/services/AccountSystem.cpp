/*
 * Keeps the player's cash and the planets' coins and announces their changes. The cash operations
 * check their amount and end in SetGreenCash, which stores a whole number in the user record,
 * raises eventOnCashChanged and passes the new balance to TriggerMoneyChanged. Coins go through
 * SetCoin, which offers the value to the map first and falls back to the planet row of the user
 * record. Start must run before spending is reported by purpose, since it subscribes the handler
 * that raises eventOnCashCosumed.
 */
#include "core/seams/MapSeam.h"
#include "core/services/AccountSystem.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/AudioManager.h"
#include "core/services/MoneyCounter.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"

namespace core {

namespace {
AccountSystem::MoneyChangedTrigger& Trigger() {
    static AccountSystem::MoneyChangedTrigger s_trigger;
    return s_trigger;
}
// Looked up on every call and dereferenced unchecked, so Models and its user record must exist
// before any cash operation.
UserInfo& User() { return *Models::GetInstance()->GetUserInfo(); }
}  // namespace

// Converting NaN or an out-of-range double to int is undefined in C++, so those cases are answered
// before the cast: 12.9 gives 12, 3e9 gives INT_MAX.
int AccountSystem::CashFromDouble(double value) {
    if (std::isnan(value)) return 0;
    if (value >= (double)INT_MAX) return INT_MAX;
    if (value <= (double)INT_MIN) return INT_MIN;
    return (int)value;  // truncation toward zero
}

void AccountSystem::SetMoneyChangedTrigger(MoneyChangedTrigger trigger) { Trigger() = std::move(trigger); }

void AccountSystem::Start() {
    // Runs before the subscription, so announcing the loaded balance does not reach the spending
    // handler.
    SetGreenCash(User().GetCash(), Def::eUseCashType::none);
    m_pSubscribedUser = Models::GetInstance()->GetUserInfo();
    m_nCashHandler = m_pSubscribedUser->CashUpdateEvent.Subscribe([this](UserInfo&, const UserInfo::EventData&) {
        if (m_eCosumeCashType != Def::eUseCashType::none) eventOnCashCosumed.Invoke(m_eCosumeCashType);
    });
}

void AccountSystem::OnDestroy() {
    // The handler captures this, so it must come off before the object goes. The kept pointer
    // makes sure it is removed from the same record it was added to.
    if (m_pSubscribedUser) m_pSubscribedUser->CashUpdateEvent.Unsubscribe(m_nCashHandler);
    m_pSubscribedUser.reset();
    SingletonBehaviour<AccountSystem>::OnDestroy();
}

void AccountSystem::TriggerMoneyChanged(double value, eCostType kind, int subType) {
    // An installed trigger replaces both default routes below.
    if (Trigger()) {
        Trigger()(value, kind, subType);
        return;
    }
    // The interface's money event reaches the counters and the HUD bars;
    // without a window manager the live counters are told directly.
    MoneyCounter::BroadcastMoneyChanged(value, kind, subType);
    if (UIManager* ui = UIManager::GetInstance()) ui->TriggerEventMoneyChanged(value, (int)kind, subType);
}

void AccountSystem::ShowNotEnoughCash() {
    if (NotificationCenter* nc = NotificationCenter::GetInstance())
        nc->ShowMsgBox(Configures::GetInfo(10033), NotificationCenter::eCallBackEventType::none, 1.0f);
}

double AccountSystem::GetGreenCash() const { return User().GetCash(); }

void AccountSystem::SetGreenCash(double value, Def::eUseCashType purpose) {
    if (!(value >= 0)) {  // also refuses NaN
        engine::Log::Error("value illegal");
        return;
    }
    // Set before SetCash because the handler from Start reads it when the record reports the
    // change.
    m_eCosumeCashType = purpose;
    User().SetCash(CashFromDouble(value));
    // Read back so that listeners get the stored whole number, not the fraction passed in.
    double cash = User().GetCash();
    eventOnCashChanged.Invoke(eCostType::cash, 0, cash);
    TriggerMoneyChanged(cash, eCostType::cash, 0);
}

void AccountSystem::IncCash(double amount) {
    if (!(amount >= 0)) {
        engine::Log::Error("value illegal");
        return;
    }
    SetGreenCash(GetGreenCash() + amount, Def::eUseCashType::none);
    // An amount of 0 still announces the balance but plays no sound.
    if (amount > 0) AudioManager::Play(AudioManager::eSe_New::HuoDeMeiChao);
}

void AccountSystem::DecCash(double amount) {
    if (!(amount >= 0)) {
        engine::Log::Error("value illegal");
        return;
    }
    double cash = GetGreenCash();
    // An overdraft is refused and the balance kept, while ChangeCash and DecCoin go down to 0
    // instead.
    if (amount > cash) {
        engine::Log::Error("not enough to dec");
        return;
    }
    // Fractions are lost in the player's disfavour: 10 minus 2.5 is 7.5, stored as 7.
    SetGreenCash(cash - amount, Def::eUseCashType::none);
}

// Takes a signed amount: with 5 cash, -8 gives -3, which is logged and stored as 0.
void AccountSystem::ChangeCash(double amount) {
    double value = GetGreenCash() + amount;
    if (value < 0) {
        engine::Log::Error("invalid cash number");
        value = 0;
    }
    SetGreenCash(value, Def::eUseCashType::none);
    if (amount > 0) AudioManager::Play(AudioManager::eSe_New::HuoDeMeiChao);
}

void AccountSystem::CosumeCash(Def::eUseCashType purpose, int amount) {
    if (amount < 0) {  // spending a negative amount would pay the player
        engine::Log::Error("value illegal");
        return;
    }
    double cash = GetGreenCash();
    if (cash >= amount) {
        SetGreenCash(cash - amount, purpose);
    } else {
        ShowNotEnoughCash();
    }
}

// Reports through the callback, 0 for paid and 1 for refused, after the balance has changed. It
// passes no purpose on, so eventOnCashCosumed stays silent.
void AccountSystem::CosumeCash(const Def::UseCashData& data, const std::function<void(int)>& callback) {
    if (data.num < 0) {
        engine::Log::Error("value illegal");
        if (callback) callback(1);
        return;
    }
    double cash = GetGreenCash();
    if (cash >= data.num) {
        SetGreenCash(cash - data.num, Def::eUseCashType::none);
        if (callback) callback(0);
    } else {
        ShowNotEnoughCash();
        if (callback) callback(1);
    }
}

double AccountSystem::GetCoin(int planetId) const {
    double coins = 0.0;
    // The map's figure wins over the planet row; a planet known to neither counts as 0.
    if (Map().GetPlanetCoins(planetId, coins)) return coins;
    PlanetInfo* planet = User().GetBigMapWithIndex(planetId);
    return planet ? planet->GetGold() : 0.0;
}

void AccountSystem::SetCoin(int planetId, double value) {
    if (!(value >= 0)) {
        engine::Log::Error("illegal value!");
        return;
    }
    // Coins beyond the largest double would be saved as nothing at all.
    if (value > DBL_MAX) value = DBL_MAX;
    if (!Map().SetPlanetCoins(planetId, value)) {
        PlanetInfo* planet = User().GetBigMapWithIndex(planetId);
        if (!planet) {
            engine::Log::Error("planet not found: " + std::to_string(planetId));
            return;
        }
        // Listeners get the new amount as an argument while the planet row still holds the old
        // one. This call is made only when the map did not take the value.
        OnCoinChanged(planetId, value);
        planet->SetGold(value);
    }
    TriggerMoneyChanged(value, eCostType::coin, planetId);
}

void AccountSystem::IncCoin(int planetId, double amount) {
    if (!(amount >= 0)) {
        engine::Log::Error("illegal value");
        return;
    }
    // A sum that overflows is capped by SetCoin: 1.7e308 plus 1e308 is infinity and becomes
    // DBL_MAX.
    SetCoin(planetId, GetCoin(planetId) + amount);
}

void AccountSystem::DecCoin(int planetId, double amount) {
    if (!(amount >= 0)) {
        engine::Log::Error("illegal value");
        return;
    }
    double value = GetCoin(planetId) - amount;
    // Spending 150 of 100 coins gives -50, which is logged and stored as 0, because SetCoin would
    // refuse a negative value and leave all 100.
    if (value < 0) {
        engine::Log::Error("dCurCoin<0");
        value = 0;
    }
    SetCoin(planetId, value);
}

void AccountSystem::OnCoinChanged(int planetId, double coins) { eventOnCoinChanged.Invoke(planetId, coins); }

}  // namespace core
