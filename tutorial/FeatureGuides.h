#pragma once
// The feature tutorials: each introduces a feature the first time it becomes
// useful, in two stages (the HUD button that opens the feature's window, then
// the control inside it).
//
// - UIGuideFreeAuto: the free vehicle of the vehicle shop (first track).
// - UIGuideWatchMainAds: the advertising boost window.
// - UIGuideUFO: the flying UFO and its panel's claim (first track).
// - UIGuideTrackUnlock: the next affordable track on the big map.
// - UIGuidePrestige: the first prestige of the current track.
// - UIGuideAdmin: hiring, appointing and casting administrators.
//
// The UFO, big-map, prestige and administrator windows are reached through
// FeatureLinks; while a feature's links are empty its guide shows nothing.
#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/UIGuideBase.h"

namespace tutorial {

class UIGuideFreeAuto : public UIGuideBase {
public:
    int m_nListLocateIndex = -1;
    UIGuideFreeAuto();
    const char* GuideName() const override { return "UIGuideFreeAuto"; }
    void StartStep() override;
    void FrameStep() override;
};

class UIGuideWatchMainAds : public UIGuideBase {
public:
    UIGuideWatchMainAds();
    const char* GuideName() const override { return "UIGuideWatchMainAds"; }
    void StartStep() override;
    void FrameStep() override;

private:
    bool m_bOnWatchButton = false;  // last frame lit the boost window's watch-ad button
};

class UIGuideUFO : public UIGuideBase {
public:
    engine::Vec2 m_vecUfoLeft;
    std::vector<int> m_lstDialogId{20008};
    bool m_bDialogShowed = false;
    UIGuideUFO();
    const char* GuideName() const override { return "UIGuideUFO"; }
    void StartStep() override;
    void FrameStep() override;
    // A guide that goes with its scene lets the offer go.
    void OnDestroy() override;
};

class UIGuideTrackUnlock : public UIGuideBase {
public:
    UIGuideTrackUnlock();
    const char* GuideName() const override { return "UIGuideTrackUnlock"; }
    void StartStep() override;
    void FrameStep() override;
};

class UIGuidePrestige : public UIGuideBase {
public:
    UIGuidePrestige();
    const char* GuideName() const override { return "UIGuidePrestige"; }
    void StartStep() override;
    void FrameStep() override;
};

class UIGuideAdmin : public UIGuideBase {
public:
    int m_nMinLevel = 8;
    int m_nMaxLevel = 15;
    engine::ObjectRef<engine::Behaviour> _counterCurCanAppoint;
    UIGuideAdmin();
    const char* GuideName() const override { return "UIGuideAdmin"; }
    void FrameStep() override;
};

}  // namespace tutorial
