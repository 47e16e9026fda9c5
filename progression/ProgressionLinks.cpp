/*
 * Forwards the progression code's questions and requests to the live map, start belt, money
 * effects and window manager. Each method looks its target up at the moment of the call and the
 * class keeps no state, so results follow the scene as it stands. A missing target gives zero or a
 * skipped call; only the reward panel's absence is logged as an error.
 */
#include "progression/ProgressionLinks.h"

#include "core/model/Models.h"
#include "core/services/MoneyCounter.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "field/StartBelt.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Money.h"
#include "world/Planet.h"

namespace progression {

void ProgressionLinks::ReArrangeStartBelt() {
    if (auto* belt = field::StartBelt::GetInstance()) belt->ReArrangeArrow(0);
}

double ProgressionLinks::CurrentTrackCps() {
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetCurDistrict() : nullptr;
    return track ? track->GetCPS() : 0.0;
}

double ProgressionLinks::CurrentPlanetTracksCps() {
    auto* map = world::MapManager::GetInstance();
    world::Planet* planet = map ? map->GetCurPlanet() : nullptr;
    double sum = 0.0;
    if (planet)
        for (const auto& [id, track] : planet->GetTrackDic())
            if (track && track->IsUnlocked()) sum += track->GetCPS();
    return sum;
}

int ProgressionLinks::CurrentPlanetId() {
    auto* map = world::MapManager::GetInstance();
    // The map's planet wins over the player record; with neither a planet nor a user the id is 0.
    if (world::Planet* planet = map ? map->GetCurPlanet() : nullptr) return planet->GetId();
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? user->GetCurPlanetId() : 0;
}

void ProgressionLinks::PlayUIEffect(int effectType, float seconds) {
    if (world::MapManager::GetInstance()) world::Money::PlayUIEffect(effectType, seconds);
}

void ProgressionLinks::MoneyChanged(double value, int costType, int subType) {
    // The counter's broadcast goes out even without a window manager; only the second event
    // depends on one.
    core::MoneyCounter::BroadcastMoneyChanged(value, static_cast<core::eCostType>(costType), subType);
    if (core::UIManager* ui = core::UIManager::GetInstance()) ui->TriggerEventMoneyChanged(value, costType, subType);
}

void ProgressionLinks::BeginCollectReward(const ItemAmountList& rewards, int loopCount) {
    core::UIManager* ui = core::UIManager::GetInstance();
    auto* panel = ui ? ui->GetUI<core::UICommonReward>(core::UIManager::eUIId::common_reward) : nullptr;
    if (!panel) {
        engine::Log::Error("ChangeItems: no reward panel");
        return;
    }
    // Repeated ids are merged into one sum each: (5, 10), (7, 1), (5, 2) become 5 -> 12 and 7 ->
    // 1. loopCount is not multiplied in here but handed to the panel.
    core::UICommonReward::RewardMap sums;
    for (const auto& [nId, dAmount] : rewards) {
        if (double* sum = sums.Find(nId))
            *sum += dAmount;
        else
            sums.Set(nId, dAmount);
    }
    panel->BeginCollectReward(sums, loopCount);
}

}  // namespace progression
