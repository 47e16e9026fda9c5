#pragma once
// The energy-lock tutorials of the game's first track.
//
// - UIGuideEnergyUnlock: for every lock level it guides, it leads through
//   beginning (open the shop, the row's begin button, the confirmation),
//   speeding up (the cash or the watch-ad button) and completing, with the
//   dialogs of that level. It never finishes.
// - UIGuideEnergyBeginUnlock, UIGuideEnergyCompleteUnlock: one-shot guides
//   for the track's first lock (begin it; complete it).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tutorial/UIGuideBase.h"

namespace core {
class EnergyLockInfo;
}
namespace field {
class ResearchCounter;
class UICPosButtonsContainer;
class UIVuvArIruMain;
}  // namespace field

namespace tutorial {

class UIGuideEnergyUnlock : public UIGuideBase {
public:
    enum eDialogId : int { enter_vuvariru_main_ui = 0, begin_unlock = 1, watch_ads_to_reduce_time = 2, complete_unlock = 3 };
    struct sEnergyLockParam {
        std::vector<int> lstInfos;
        int nAdsTimes = 0;
    };

    std::vector<int> m_aryNeedGuideEnegryLevel;
    std::vector<std::string> m_aryDialogInfo;
    std::vector<int> m_aryAdsTimes;

    std::map<int, sEnergyLockParam> m_dicEnergyLockGuideInfo;
    std::set<std::pair<int, int>> m_dicDialogShowed;
    std::map<int, std::map<int, bool>> m_dicLocated;  // state -> level -> located
    std::map<int, int> m_dicAdsWatched;
    std::vector<int> m_lstTmp;
    bool m_bMouseDown = false;

    UIGuideEnergyUnlock();
    const char* GuideName() const override { return "UIGuideEnergyUnlock"; }
    void StartStep() override;
    void FrameStep() override;

    // The lock the guide would lead now (none: nullptr).
    std::shared_ptr<core::EnergyLockInfo> SelectLock();
    void ShowDialog(const core::EnergyLockInfo& lock, eDialogId kind);
    void ShowPairedBeginDialogs(const core::EnergyLockInfo& lock);

private:
    void Loop();
    void StageShopClosed(const std::shared_ptr<core::EnergyLockInfo>& lock);
    void StageBegin(const std::shared_ptr<core::EnergyLockInfo>& lock);
    void StageSpeedUp(const std::shared_ptr<core::EnergyLockInfo>& lock);
    void StageComplete(const std::shared_ptr<core::EnergyLockInfo>& lock);
    field::ResearchCounter* LockRowInView(const std::shared_ptr<core::EnergyLockInfo>& lock, bool& located);
    bool Located(const core::EnergyLockInfo& lock) const;
    void MarkLocated(const core::EnergyLockInfo& lock);
    int DialogText(int level, eDialogId kind) const;
    engine::ObjectRef<field::UIVuvArIruMain> m_shop;
    engine::ObjectRef<field::UICPosButtonsContainer> m_cpos;
};

// The one-shot guides of the first track's first lock: forced, dimming, one
// step, hidden by every window but the vehicle shop.
class UIGuideEnergyOneShot : public UIGuideBase {
public:
    explicit UIGuideEnergyOneShot(int guideId);
    void StartStep() override;
};

class UIGuideEnergyBeginUnlock : public UIGuideEnergyOneShot {
public:
    UIGuideEnergyBeginUnlock();
    const char* GuideName() const override { return "UIGuideEnergyBeginUnlock"; }
    void FrameStep() override;

private:
    bool m_bConfirmShown = false;  // the confirmation it lit is (or was) up
};

class UIGuideEnergyCompleteUnlock : public UIGuideEnergyOneShot {
public:
    int m_nCurLocateIndex = -1;
    UIGuideEnergyCompleteUnlock();
    const char* GuideName() const override { return "UIGuideEnergyCompleteUnlock"; }
    void FrameStep() override;
};

}  // namespace tutorial
