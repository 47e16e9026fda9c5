/*
 * Gives the shop and the energy locks one way to money, clock and messages. Cash calls and coin
 * deductions prefer the AccountSystem when it exists and otherwise change the stored values
 * directly, so callers need not know which is running.
 */
#include "field/ShopMoney.h"

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/NotificationCenter.h"
#include "world/MapManager.h"
#include "world/Money.h"
#include "world/Planet.h"

namespace field::ShopMoney {

int CurPlanetId() {
    auto* map = world::MapManager::GetInstance();
    // The planet on the map wins over the one in the player record; 0 is returned when neither
    // exists.
    world::Planet* p = map ? map->GetCurPlanet() : nullptr;
    if (p) return p->GetId();
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? user->GetCurPlanetId() : 0;
}

double GetCoin(int planetId) { return world::Money::GetCoin(planetId); }

void DecCoin(int planetId, double amount) {
    if (auto* accounts = core::AccountSystem::GetInstance()) {
        accounts->DecCoin(planetId, amount);
        return;
    }
    // Nothing here checks the balance: callers compare GetCoin with the price first, as
    // DoBeginUnlock does.
    world::Money::SetCoin(planetId, world::Money::GetCoin(planetId) - amount);
}

int GetCash() {
    // The account's cash passes through CashFromDouble to become the whole number that prices are
    // compared with.
    if (auto* accounts = core::AccountSystem::GetInstance()) return core::AccountSystem::CashFromDouble(accounts->GetGreenCash());
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? user->GetCash() : 0;
}

void SetCash(int value) {
    if (auto* accounts = core::AccountSystem::GetInstance()) {
        accounts->SetGreenCash(value, core::Def::eUseCashType::none);
        return;
    }
    if (const auto& user = core::Models::GetInstance()->GetUserInfo()) user->SetCash(value);
}

core::DateTime Now() { return core::DateTime::Now(); }

void Toast(int textId) { world::Money::ShowMsg(textId, core::Configures::GetInfo(textId)); }

void MsgBox(int textId) { Toast(textId); }

}  // namespace field::ShopMoney
