#pragma once
// What the progression features offer the core (core::ProgressionSeam) and
// the playfield's button cluster (field::AdminSeam): each operation forwards
// to the science tree, the item system, the administrator views, the UFO or
// the daily tasks of the current scene and answers as the seam's own
// defaults do while they do not exist. Installed by the executable.
#include "core/seams/ProgressionSeam.h"
#include "field/seams/AdminSeam.h"

namespace progression {

class ProgressionForCore : public core::ProgressionSeam {
public:
    void InitScienceTree() override;
    float ScienceValue(int link, int type, int para) override;
    int SkillPoints(int link) override;
    float OfflineCpsPromote() override;
    void BeginUfoGain(engine::GameObject* effect, engine::SpritePtr sprite) override;
    void UseUfoRewardLoop() override;
    void ClearUfo() override;
    bool UfoOfferWaiting() override;
    void OnClickUfoButton() override;
    bool AnyTaskCollectable() override;
};

class AdminsForField : public field::AdminSeam {
public:
    engine::Button* BuildHudButton(engine::GameObject* parent, engine::Vec2 pos) override;
};

}  // namespace progression
