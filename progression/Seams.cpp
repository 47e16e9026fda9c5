/*
 * Lets the core and the field use progression features by passing their calls on to the science
 * tree, items, UFO and task objects. Targets are looked up on each call, so nothing here has to be
 * reset between scenes. When a manager is absent, queries answer with zero, false or null and most
 * commands do nothing.
 */
#include "progression/Seams.h"

#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"
#include "progression/TaskManager.h"
#include "progression/UFOController.h"
#include "progression/UIAdminMain.h"
#include "progression/UIUfoGainEffect.h"
#include "progression/UfoAnimaitonController.h"
#include "progression/UfoManager.h"

namespace progression {

void ProgressionForCore::InitScienceTree() {
    if (ScienceTree* tree = ScienceTree::GetInstance()) tree->InitScienceTree();
}

// Zero is also what a tree without matching leaves returns, so the caller cannot tell the two
// cases apart.
float ProgressionForCore::ScienceValue(int link, int type, int para) {
    ScienceTree* tree = ScienceTree::GetInstance();
    return tree ? tree->GetValue(link, static_cast<core::SkillPointType>(type), para) : 0.0f;
}

int ProgressionForCore::SkillPoints(int link) {
    ScienceTree* tree = ScienceTree::GetInstance();
    return tree ? tree->GetSkillPoint(link) : 0;
}

float ProgressionForCore::OfflineCpsPromote() {
    ItemSystem* items = ItemSystem::GetInstance();
    return items ? items->GetOfflineCpsPromote() : 0.0f;
}

// The caller receives the button inside the built widget, not the widget itself, and null when
// building failed.
engine::Button* AdminsForField::BuildHudButton(engine::GameObject* parent, engine::Vec2 pos) {
    UIAdminButton* b = UIAdminButton::Build(parent, pos);
    return b ? b->GetButtonOpenAdminMain() : nullptr;
}

void ProgressionForCore::BeginUfoGain(engine::GameObject* effect, engine::SpritePtr sprite) {
    if (UIUfoGainEffect* fx = UIUfoGainEffect::Ensure(effect)) fx->BeginAnimaton(std::move(sprite));
}

void ProgressionForCore::UseUfoRewardLoop() {
    if (UfoManager* m = UfoManager::GetInstance()) m->UseRewardLoop();
}

void ProgressionForCore::ClearUfo() { UfoAnimaitonController::ClearUfo(); }

bool ProgressionForCore::UfoOfferWaiting() {
    // Only where the UFO flies (a scene with the UFO's manager).
    if (!UfoManager::GetInstance()) return false;
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    // Any other UFO state, or no loaded user, counts as no offer.
    return user && user->GetUFO().GetState() == core::UFOStatus::Waitting;
}

// With an animation controller in the scene the click goes through it; otherwise it goes straight
// to UFOController, so the button still works there.
void ProgressionForCore::OnClickUfoButton() {
    if (UfoAnimaitonController* c = UfoAnimaitonController::GetInstance()) c->OnClickUfo();
    else UFOController::Instance().ClickUFO();
}

// Answers false without a task manager, so no reward is announced in a scene that has none.
bool ProgressionForCore::AnyTaskCollectable() {
    TaskManager* tasks = TaskManager::GetInstance();
    return tasks && tasks->AnyCollectable();
}

}  // namespace progression
