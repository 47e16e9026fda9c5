/*
 * Reads and changes the coins of a planet in one of two stores: the account system when it exists,
 * else the Planet object found through MapManager. The choice is made anew on each call. The
 * message, effect and sound helpers skip their output when the service behind them is absent, so
 * game rules can call them without a UI.
 */
#include "world/Money.h"

#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace world {
namespace Money {

namespace {
// Gives null when there is no map or no such planet; reads then yield 0 and writes do nothing.
Planet* FindPlanet(int planetId) {
    auto* map = MapManager::GetInstance();
    if (!map) return nullptr;
    auto* p = map->GetPlanetDic().Find(planetId);
    return p ? *p : nullptr;
}
}  // namespace

double GetCoin(int planetId) {
    if (auto* accounts = core::AccountSystem::GetInstance()) return accounts->GetCoin(planetId);
    Planet* p = FindPlanet(planetId);
    return p ? p->GetCoin() : 0.0;
}

void SetCoin(int planetId, double value) {
    if (auto* accounts = core::AccountSystem::GetInstance()) {
        accounts->SetCoin(planetId, value);
        return;
    }
    if (Planet* p = FindPlanet(planetId)) p->SetCoin(value);
}

void IncCoin(int planetId, double amount) {
    if (auto* accounts = core::AccountSystem::GetInstance()) {
        accounts->IncCoin(planetId, amount);
        return;
    }
    // The negated test refuses a value that is not a number as well as a negative one, while 0
    // passes.
    if (!(amount >= 0)) {
        engine::Log::Error("illegal value");
        return;
    }
    SetCoin(planetId, GetCoin(planetId) + amount);
}

void ShowMsg(int textId, const std::string& text) {
    engine::Log::Info("msg " + std::to_string(textId) + ": " + text);
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(text, core::NotificationCenter::eCallBackEventType::none, 1.0f);
}

void PlayUIEffect(int effectType, float seconds) {
    auto* ui = core::UIManager::GetInstance();
    auto* fx = ui ? ui->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main) : nullptr;
    if (fx) fx->PlayEffect(static_cast<core::Def::eUIEffectType>(effectType), seconds, nullptr);
}

void PlayUnlockSound() {
    if (auto* audio = core::AudioManager::GetInstance())
        audio->PlaySE_New(core::AudioManager::eSe_New::JieSuoSaiDaoHuoDaLu);
}

}  // namespace Money
}  // namespace world
