#include "progression/Seams.h"

#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"
#include "progression/UIAdminMain.h"

namespace progression {

void ProgressionForCore::InitScienceTree() {
    if (ScienceTree* tree = ScienceTree::GetInstance()) tree->InitScienceTree();
}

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

engine::Button* AdminsForField::BuildHudButton(engine::GameObject* parent, engine::Vec2 pos) {
    UIAdminButton* b = UIAdminButton::Build(parent, pos);
    return b ? b->GetButtonOpenAdminMain() : nullptr;
}

}  // namespace progression
