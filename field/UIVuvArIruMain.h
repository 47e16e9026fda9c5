/*
 * Declares the window that shows the price list kept by VuvArIru, and the two kinds of row it is
 * filled with. Both kinds share a small base that carries the type tag, the place in the list and
 * the destroyed flag, so list code can handle them alike. Vehicle rows hold a copy of a price row,
 * while research rows hold a shared pointer to an energy lock. The shop reaches the window through
 * UIManager: it opens it from the blocked-merge box, refreshes it when the discount changes and
 * closes it after a free vehicle is taken.
 */
#pragma once
// The vehicle shop window: one row per vehicle level of the current track,
// with the energy-lock rows between them, buying through the shop model.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/EnergyLockInfo.h"
#include "core/ui/UIBase.h"
#include "engine/Render.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "field/VuvArIru.h"

namespace engine {
// Forward declarations are enough here, because the members below are ObjectRefs and the getters
// return plain pointers. A source file that calls into these types has to include their own
// headers.
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
class UIProgressBar;
}

namespace field {

// The type tag starts as vehicle, so code that tells rows apart by it depends on a research row
// having been given its own value. The list index is -1 until SetListIndex is called.
class UIVuvArIruCounter : public engine::Behaviour {
public:
    VuvArIru::eVuvArIruCounterType m_eType = VuvArIru::eVuvArIruCounterType::vehicle;
    bool m_bDestroyed = false;
    int _nListIndex = -1;

    void SetListIndex(int i) { _nListIndex = i; }
    int GetListIndex() const { return _nListIndex; }
    // Virtual because ResearchCounter overrides it: a call through a base pointer, such as the one
    // RemoveCounter receives, still reaches the research row's version.
    virtual void SetDestroyed(bool b) { m_bDestroyed = b; }
    bool IsDestroyed() const { return m_bDestroyed; }
};

class UIVehicleCounter : public UIVuvArIruCounter {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/VuvArIru/preVehicleCounter";

    engine::ObjectRef<engine::Text> _txtQuestionMarkBtn, _txtQuestionMark, _txtTitleSpeed, _txtTitleGain, _txtPrice,
        _txtName, _txtTriangleTagOff, _txtWatchAdsFree, _txtLevel;
    engine::ObjectRef<core::UIPriceLabel> _priceAds;  // the advert sign before "Free"
    engine::ObjectRef<engine::Image> _imgUnlockLevelAvatar, _imgLock, _imgAvatar, _imgProgressBar_Gain,
        _imgProgressBar_Speed, _imgBtnBuy, _imgCoinType;
    engine::ObjectRef<engine::GameObject> _containerUnlockLevelAvatar, _containerPrice, _groupTriangleTagOff;
    engine::ObjectRef<engine::Button> _btnBuy, _btnWatchAds;
    // A copy, not a link into the shop's list. LoadData_New clears and refills that list, so this
    // row keeps its old price, currency and status until the copy is written again.
    VuvArIru::sVuvArIruAutomobileInfo m_Info;
    // Kept apart from m_Info.eStatus. GetUnlocked answers from this flag alone, so both have to be
    // updated together.
    bool m_bUnlocked = false;

    void Start() override;
    void SetInfo(const VuvArIru::sVuvArIruAutomobileInfo& info);
    void SetCostType(core::eCostType type);
    void SetUnlocked(bool bUnlocked, bool bTrackReachLevel);
    void SetOffTagVisible(bool visible, const std::string& text);
    void UpdateBuyButtonByPrice();
    void OnClickBuy(bool bSkipAds);
    void GetAutoByWatchAds();
    bool GetUnlocked() const { return m_bUnlocked; }
    engine::Button* GetButtonBuy() const { return _btnBuy.Get(); }
    void SetStatus() {}

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bBound = false;
};

class ResearchCounter : public UIVuvArIruCounter {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/VuvArIru/preResearchCounter";

    std::vector<engine::SpritePtr> m_aryStatusIcon;
    engine::ObjectRef<engine::Button> _btnBeginUnlocking, _btnFinallyCompleted, _btnWatchAds, _btnWatchAds_ColdDown,
        _btnUseCash;
    engine::ObjectRef<engine::GameObject> _containerCanOperateCommonBg, _containerCanNotOperate, _containerBeforePreUnlock,
        _containerAfterPreUnlock, _containerUnlocked;
    engine::ObjectRef<engine::Image> _imgTitle, _imgCoinIcon;
    engine::ObjectRef<engine::Text> _txtTitle, _txtTimeTitle, _txtTip, _txtBtnOK, _txtLockTitle, _txtLockDesc,
        _txtUnlockTotalTime, _txtCoinPrice, _txtLeftTime, _txtDiamondPrice, _txtAdsTimeReduce, _txtAdsColddownLeftTime,
        _txtKey;
    // The gem before the cash price, the advert sign before the time an advert saves.
    engine::ObjectRef<core::UIPriceLabel> _priceCash, _priceAds;
    // Shared ownership keeps the lock alive for as long as this row refers to it.
    std::shared_ptr<core::EnergyLockInfo> m_modelEnergyInfo;
    int m_nRealtimeCashPrice = 0;

    void Start() override;
    void OnDestroy() override;
    void SetInfo(const std::shared_ptr<core::EnergyLockInfo>& lock);
    const std::shared_ptr<core::EnergyLockInfo>& GetInfo() const { return m_modelEnergyInfo; }
    void UpdateInfo();
    void OnClickButton_BeginUnlock();
    void OnClickButton_WatchAdsToReduceTime(bool bSkipAds);
    void OnClickButton_UseCashToDirectlyUnlock();
    void OnClickButton_Complete();
    void HandleEvent_UnlockingCounting(int nKey, double dLeft, int nCash, bool bCooling, double dCoolLeft);
    void SetDestroyed(bool b) override;
    int GetRealtimeCashPrice() const { return m_nRealtimeCashPrice; }
    void SetAdsTimeReduce(const std::string& text);
    engine::Button* GetButtonWatchAds() const { return _btnWatchAds.Get(); }
    engine::Button* GetButtonBeginUnlocking() const { return _btnBeginUnlocking.Get(); }
    engine::Button* GetButtonFinallyCompleted() const { return _btnFinallyCompleted.Get(); }
    engine::Button* GetButtonUseCash() const { return _btnUseCash.Get(); }
    int GetStatInfo() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void Unsubscribe();
    bool m_bBound = false;
    // A plain pointer that owns nothing: the lock it points to must be kept alive elsewhere, as
    // m_modelEnergyInfo does, for as long as it may be followed.
    core::EnergyLockInfo* m_pSubscribed = nullptr;
};

class UIVuvArIruMain : public core::UIBase {
public:
    engine::ObjectRef<engine::GameObject> _goCounterList, _viewPort, _objGroupTop, _objScrollView;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::Text> _txtTitle;
    engine::ObjectRef<engine::Button> _btnClose;
    std::vector<engine::ObjectRef<UIVehicleCounter>> m_lstVehicleCounters;
    // A vector of pairs in spite of its name: entries stay in the order they were added,
    // duplicates are not rejected, and finding a lock means walking the list.
    std::vector<std::pair<std::shared_ptr<core::EnergyLockInfo>, engine::ObjectRef<ResearchCounter>>> m_dicResearchCounters;
    VuvArIru::sVuvArIruAutomobileInfo free_info;
    bool m_bLastIfHasFreeAuto = false;
    int m_nLastFreeLevel = 0;

    static UIVuvArIruMain* GetInstance() { return s_Instance; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The confirm box of a blocked merge passes -1, which is no list index, so the argument has to
    // be checked before it is used as one.
    void OpenVuvArIruMain(int nForceLocatedIndex);
    void CloseVuvArIruMain();
    void OnClick_CloseButton();
    // VuvArIru::DiscountLoop calls this after it has reloaded the price list, and only while the
    // window is visible. A hidden window gets no such refresh.
    void UpdateListInfo();
    void MainLoop();
    void FreeAutoLoop();
    void BuyButtonLoop();
    void SetScrollPosition(int nIndex);
    void SetScrollEnabled(bool b);
    UIVehicleCounter* GetVehicleCounterByLevel(int n) const;
    UIVehicleCounter* GetFirstFreeCounter() const;
    ResearchCounter* GetEnergyCounter(int n) const;
    ResearchCounter* GetEnergyLockCounter(const core::EnergyLockInfo* lock) const;
    engine::GameObject* GetScrollViewContent() const { return _goCounterList.Get(); }
    engine::GameObject* NewCounter(VuvArIru::eVuvArIruCounterType type);
    void AddCounterToList(engine::GameObject* row);
    void RemoveCounter(UIVuvArIruCounter* row);
    void RemoveAllCounter();

    // Every row object in list order (tests and the report).
    std::vector<engine::GameObject*> Rows() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

private:
    // Null until an instance is stored, so callers of GetInstance have to test the result.
    static inline UIVuvArIruMain* s_Instance = nullptr;
    bool m_bScrollEnabled = true;
};

}  // namespace field
