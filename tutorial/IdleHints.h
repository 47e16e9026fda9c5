#pragma once
// Idle hints: small guides that point with the finger at a useful move on
// the playfield when the player is idle. They never change the game; they
// only show the overlay's spotlight and finger.
//
// - UIGuideMerge: after 10 s without the pointer held, the highest-level
//   pair of idle vehicles; the first press while shown ends it for good.
// - UIGuideDragToAirline: after 10 s, the best idle or merging vehicle onto
//   the loop while the belt has room; one-shot like the merge hint.
// - UIGuideMergeAndDrag: after its idle interval, a merge or a drag hint,
//   without dimming; hidden at any press, back after the next idle period.
// - UIGuideMergeToNextLevel: once a second on the first track, two vehicles
//   of the track's level to merge (or a tap on a running one).
// - The three talent-point guides add nothing to the base and show nothing.
#include <vector>

#include "tutorial/UIGuideBase.h"

namespace field {
class Lot;
}

namespace tutorial {

class UIGuideMerge : public UIGuideBase {
public:
    static constexpr float kIdleSeconds = 10.0f;
    std::vector<field::Lot*> m_lstAvailableLot;
    float m_fTimeElaspe = 0;

    UIGuideMerge();
    const char* GuideName() const override { return "UIGuideMerge"; }
    // Reads only its saved step: no exclusion list.
    void StartStep() override;
    void FrameStep() override;
    void EndGuide() override { UIGuideBase::EndGuide(); }
    void InsertSort(field::Lot* lot);
};

class UIGuideDragToAirline : public UIGuideBase {
public:
    static constexpr float kIdleSeconds = 10.0f;
    float m_fTimeElaspe = 0;

    UIGuideDragToAirline();
    const char* GuideName() const override { return "UIGuideDragToAirline"; }
    void StartStep() override;
    void FrameStep() override;
    void EndGuide() override { UIGuideBase::EndGuide(); }
};

class UIGuideMergeAndDrag : public UIGuideBase {
public:
    float m_fIntervalBefore = 5;
    float m_fIntervalAfter = 5;
    int m_nIntervalDemarcationLevel = 7;
    int m_nLevelOffsetToMergeFirst = 1;
    std::vector<field::Lot*> m_lstAvailableLot;
    float m_fTimeElaspe = 0;

    UIGuideMergeAndDrag();
    const char* GuideName() const override { return "UIGuideMergeAndDrag"; }
    void FrameStep() override;
    void EndGuide() override { UIGuideBase::EndGuide(); }
    bool FindCanMergeLots(field::Lot*& a, field::Lot*& b);
    bool FindCanDragLot(field::Lot*& lot);
    void ShowMergeGuide(field::Lot* a, field::Lot* b);
    void ShowDragGuide(field::Lot* lot);
    void InsertSort(field::Lot* lot);
};

class UIGuideMergeToNextLevel : public UIGuideBase {
public:
    float m_fTimeElapse = 0;
    std::vector<field::Lot*> m_lstCurHighestLevelLots_Idle;
    std::vector<field::Lot*> m_lstCurHighestLevelLots_Running;

    UIGuideMergeToNextLevel();
    const char* GuideName() const override { return "UIGuideMergeToNextLevel"; }
    void FrameStep() override;

private:
    void CheckOnce();
};

class UIGuideTalentPoint : public UIGuideBase {
public:
    UIGuideTalentPoint() { m_eGuidId = eGuideId::talent_point; }
    const char* GuideName() const override { return "UIGuideTalentPoint"; }
};
class UIGuideTalentPointBuy : public UIGuideBase {
public:
    UIGuideTalentPointBuy() { m_eGuidId = eGuideId::talent_point_buy; }
    const char* GuideName() const override { return "UIGuideTalentPointBuy"; }
};
class UIGuideTalentPointUse : public UIGuideBase {
public:
    UIGuideTalentPointUse() { m_eGuidId = eGuideId::talent_point_use; }
    const char* GuideName() const override { return "UIGuideTalentPointUse"; }
};

// The shared pieces of the hints (candidate lots, the best drag, a spotlight
// moving the finger between two world points).
namespace hints {
// Every visible lot with an idle vehicle, highest level first (field order
// within a level).
void SortedIdleLots(std::vector<field::Lot*>& out);
// The first two lots of the highest level two idle vehicles share; with
// skipTopLevel a pair at the track's top level is not offered.
bool FindPair(const std::vector<field::Lot*>& lots, bool skipTopLevel, field::Lot*& i, field::Lot*& j);
// The lot of the highest-level idle or merging vehicle (the first of equals).
field::Lot* BestDragLot();
}  // namespace hints

}  // namespace tutorial
