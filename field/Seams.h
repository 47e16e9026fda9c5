#pragma once
// What the playfield offers the core (core::FieldSeam) and the map and tracks
// (world::ViewSeam): each operation forwards to the field's objects of the
// current scene and does nothing while they do not exist. Installed by the
// executable.
#include <memory>

#include "core/seams/FieldSeam.h"
#include "world/seams/ViewSeam.h"

namespace world {
class District;
}

namespace field {

class Plane;

class SceneForCore : public core::FieldSeam {
public:
    void LoadSceneResources() override;
    engine::GameObject* LoopObject() override;
    void TriggerCoinSpecialScale() override;
};

class ViewsForWorld : public world::ViewSeam {
public:
    void ChangeScene(int planetId, int trackId) override;
    void ClearAllViewContent(world::District& track) override;
    void AddAllAutomobileViews(world::District& track) override;
    void UpdateRunningPlaneNum() override;
    void AddAutomobileView(world::District& track, const std::shared_ptr<core::AutomobileInfo>& info,
                           core::AddAutomobileSrcType source, bool loadData) override;
    void RecycleView(world::District& track, engine::Behaviour& view) override;
    void ResetLotsAndBelt() override;
    void ReArrangeLotsAndBelt() override;
    void SmartRecommend() override;
};

// The vehicle view of a record of the track (null without one).
Plane* ViewOf(const world::District& track, const std::shared_ptr<core::AutomobileInfo>& info);

}  // namespace field
