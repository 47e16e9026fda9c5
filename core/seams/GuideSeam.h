#pragma once
// What the core, the world and the playfield ask of the tutorials and the
// trigger tips (tutorial). Declared here, implemented by the tutorial
// library, installed by the executable (see engine/Seam.h). Every body below
// is what happens while no tutorial exists: buttons follow the feature
// table's plain level rule, nothing is announced, no guide is doing.
#include <string>

#include "engine/Seam.h"

namespace core {

class ViewGuideScript;

class GuideSeam {
public:
    virtual ~GuideSeam() = default;

    // Whether a gated button (by its object name) may show now. Without the
    // view guide: the feature table's level-or-prestige rule (HudButtons).
    virtual bool IsViewOpened(const std::string& functionBtn);
    // A guided button started (registration with the view guide) and was
    // pressed (the tip it shows was followed).
    virtual void AddGuideView(ViewGuideScript* view) {}
    virtual void OnGuideViewClicked(ViewGuideScript* view) {}
    // The track level-up window closed: announce the next opened feature.
    virtual void ShowUnlockAnimation() {}
    // Whether the guide of that id is doing, or any guide is.
    virtual bool IsGuideDoing(int guideId) { return false; }
    virtual bool IsAnyGuideDoing() { return false; }
};

inline GuideSeam& Guide() { return engine::Seam<GuideSeam>::Get(); }

}  // namespace core
