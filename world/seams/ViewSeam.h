#pragma once
// What the map and the tracks ask of the playfield: the scene dressing of a
// track, the vehicle views of the current track, the lots and the start belt,
// and the vehicle shop's per-track state. Declared here, implemented by the
// field library, installed by the executable (see engine/Seam.h). Every body
// below is what happens while no playfield exists: there are no views.
#include <memory>

#include "core/model/AutomobileInfo.h"
#include "engine/Seam.h"

namespace engine {
class Behaviour;
}

namespace world {

class District;

class ViewSeam {
public:
    virtual ~ViewSeam() = default;

    // Entering a track: the scene dressing changes to it; the vehicle shop
    // drops the state of the track left; the views of the track left go and
    // those of the entered one are made; the belt counts its running vehicles.
    virtual void ChangeScene(int planetId, int trackId) {}
    virtual void ClearWhenChangeTrack() {}
    virtual void ClearAllViewContent(District& track) {}
    virtual void AddAllAutomobileViews(District& track) {}
    virtual void UpdateRunningPlaneNum() {}

    // A new vehicle record of the current track gets a view on its lot.
    virtual void AddAutomobileView(District& track, const std::shared_ptr<core::AutomobileInfo>& info,
                                   core::AddAutomobileSrcType source, bool loadData) {}
    // A view goes back to the pool (the track forgets it).
    virtual void RecycleView(District& track, engine::Behaviour& view) {}

    // The track's level changed (after the belt and lots were laid out).
    virtual void UpdateTrackLevel(District& track, int level, bool directly) {}
    // The track came online: its views restart their collect clocks.
    virtual void ResetViewCollectClocks(District& track) {}
    // The lots and the belt: back to the first layout (level 1), and laid out
    // for the current level.
    virtual void ResetLotsAndBelt() {}
    virtual void ReArrangeLotsAndBelt() {}
    // The vehicle shop's recommendation, asked after the drop values change.
    virtual void SmartRecommend() {}
};

inline ViewSeam& Views() { return engine::Seam<ViewSeam>::Get(); }

}  // namespace world
