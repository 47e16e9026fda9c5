#pragma once
// What the progression features offer the core (core::ProgressionSeam): each
// operation forwards to the science tree or the item system of the current
// scene and answers as the seam's own defaults do while they do not exist.
// Installed by the executable.
#include "core/seams/ProgressionSeam.h"

namespace progression {

class ProgressionForCore : public core::ProgressionSeam {
public:
    void InitScienceTree() override;
    float ScienceValue(int link, int type, int para) override;
    int SkillPoints(int link) override;
    float OfflineCpsPromote() override;
};

}  // namespace progression
