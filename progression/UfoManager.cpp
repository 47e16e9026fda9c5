/*
 * Drives the UFO bonus from one slot of the game tick: each step first runs the UFOController
 * check, then pays out the rewards queued in the user's UFO record. A reward leaves that queue
 * when it is applied, so one that cannot be applied yet stays for a later tick. The animated view
 * is a separate object made at start. Come and Go only pass orders to it, and leave it alone while
 * it does not exist.
 */
#include "progression/UfoManager.h"

#include <algorithm>
#include <string>

#include "core/config/Configures.h"
#include "core/boot/MainController.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "field/AirlineManager.h"
#include "progression/BonusLinks.h"
#include "progression/ItemSystem.h"
#include "progression/UFOController.h"
#include "progression/UfoAnimaitonController.h"

namespace progression {

void UfoManager::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::UfoManager, [this] { MainLoop(); });
}

void UfoManager::Start() { InitUfoAnimationController(); }

void UfoManager::OnDestroy() {
    // The tick holds a lambda with this object's pointer, so the slot must be emptied before the
    // object goes. An object that is not the current instance leaves the slot alone. The test
    // stands before the base OnDestroy because it needs the instance still registered.
    if (GetInstance() == this) core::MainController::RegisterTick(core::MainController::eTickSlot::UfoManager, nullptr);
    SingletonBehaviour::OnDestroy();
}

void UfoManager::InitUfoAnimationController() {
    // Makes a repeated call harmless: an existing controller is kept. The template is registered
    // only on first need, and without an AirlineManager the controller is created with no parent.
    if (UfoAnimaitonController::GetInstance()) return;
    if (!engine::Resources::HasTemplate(CONTROLLER_TEMPLATE)) UfoAnimaitonController::RegisterTemplates();
    auto* loop = field::AirlineManager::GetInstance();
    engine::GameObject* go = engine::Resources::Instantiate(CONTROLLER_TEMPLATE, loop ? loop->gameObject() : nullptr);
    if (!go) {
        engine::Log::Error("UfoManager: no UFO controller");
        return;
    }
    go->GetTransform().SetLocalPosition({0, 0, 0});
    go->GetTransform().SetLocalScale({1, 1, 1});
}

void UfoManager::MainLoop() {
    CheckLoop();
    UseRewardLoop();
}

void UfoManager::CheckLoop() { UFOController::Instance().Check(); }

void UfoManager::Come() {
    if (auto* view = UfoAnimaitonController::GetInstance()) view->Appear();
    UFOController::AddEvent(13005, StatsActionType::Click);
}

void UfoManager::Go(bool bImmediately) {
    auto* view = UfoAnimaitonController::GetInstance();
    if (!view) return;
    if (bImmediately) view->EndAnimation();
    else view->Leave();
}

core::UIEffectMain* UfoManager::EffectWindow() {
    // The window is looked up only while the stored reference is empty, and the result may still
    // be null. UseRewardLoop takes null as "no effect playing" and goes on.
    if (!_uiEffectMain.Get())
        if (auto* mgr = core::UIManager::GetInstance())
            _uiEffectMain = mgr->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main);
    return _uiEffectMain.Get();
}

// The level of a vehicle reward's boxes: an offer gives the track's drop
// level plus the row's extra levels, so a saved level above what the track
// could be given (an edited save) comes down to that, never raising the track.
int UfoManager::BoxLevel(const core::UFORewardInfo& r) {
    int extra = 0;
    for (const auto& [id, row] : core::Configures::ufo)
        if (row.type == core::UFOType::FreeAutomobile) extra = std::max(extra, row.para);
    // The floor of 1 keeps the range given to clamp valid. With track level 3, drop level 2 and a
    // largest extra of 2, the limit is max(1, 3, 4) = 4: a saved 9 becomes 4 and a saved 0 becomes
    // 1.
    const int most = std::max({1, Bonus().CurrentTrackLevel(), Bonus().CurrentTrackDropLevel() + extra});
    if (r.param >= 1 && r.param <= most) return r.param;
    const int level = std::clamp(r.param, 1, most);
    engine::Log::Warning("UFO reward boxes of level " + std::to_string(r.param) + " for track " +
                         std::to_string(r.trackId) + " come down to level " + std::to_string(level));
    return level;
}

void UfoManager::UseRewardLoop() {
    core::UIEffectMain* fx = EffectWindow();
    if (fx && fx->IsVisible() && fx->GetCurType() == core::Def::eUIEffectType::ufo_gain) return;
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    if (!user) return;
    core::UFOInfo& info = user->GetUFO();
    // Copies: applying a reward removes it from the queue.
    core::UFOInfo::RewardList rewards = info.GetRewards();
    const int curTrack = Bonus().CurrentTrackId();
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
        const auto& r = *it;
        if (!r) continue;
        switch (r->type) {
            case core::UFOType::IncomeBuff:
            case core::UFOType::CoinAdd:
            case core::UFOType::SpeedBuff: {
                ItemSystem* items = ItemSystem::GetInstance();
                // Here continue moves on to the next reward and skips RemoveReward, so this one is
                // tried again on the next tick.
                if (!items) continue;  // applied once the items exist
                items->AddItem(r->id, r->count);
                items->UseItem(r->id);
                info.RemoveReward(r.get());
                ++m_nApplied;
                break;
            }
            case core::UFOType::FreeAutomobile:
                // A vehicle reward waits for its own track.
                if (curTrack == 0 || r->trackId != curTrack) continue;
                info.RemoveReward(r.get());
                // The level is read from the reward after its removal from the queue, which works
                // because the copied list still holds the entry.
                Bonus().DropRewardBoxes(r->count, BoxLevel(*r));
                ++m_nApplied;
                break;
            default: break;  // unknown kinds stay queued
        }
    }
}

}  // namespace progression
