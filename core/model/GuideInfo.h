#pragma once
// Tutorial progress (user key "guide"): one big step per guide id. 0 not
// started, n the step to resume at, -1 finished for good.
#include <utility>
#include <vector>

#include "core/model/ModelInfoBase.h"

namespace core {

class GuideInfo : public ModelInfoBase {
public:
    // Saved as {"101": 5, "401": -1}. Member names that are not decimal
    // integers and values that are not integers are skipped.
    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // The stored step; 0 for an id never stored.
    int GetGuideCount(int nId) const;
    // Stores the step and marks the model changed, even when unchanged.
    void SetGuideCount(int nId, int nStep);

    const std::vector<std::pair<int, int>>& GetSteps() const { return m_mapStepCount; }

private:
    std::vector<std::pair<int, int>> m_mapStepCount;  // id -> step, in insertion order
};

}  // namespace core
