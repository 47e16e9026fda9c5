#pragma once
// The window manager of the main scene.
//
// When its object wakes it creates the resident windows in a fixed order;
// from then on windows are only shown and hidden. It keeps the registry
// id -> window, the set of visible pop windows (ids above 100), a
// once-a-second interface tick over the resident windows, the registry of
// watch-ad buttons (whose look follows their ad point's readiness) and the
// money / flying-coin events.
//
// Template contract: a window template "Prefabs/UIPrefab/<name>" is a builder
// registered with engine::Resources::RegisterTemplate that builds the window's
// object tree under the given parent and returns its root object, which
// carries the window's UIBase-derived component (UIBase::BuildWindow<T> does
// the root, the component and the container). Window classes of the core
// provide `static engine::GameObject* BuildTemplate(engine::GameObject* parent)`;
// the manager registers those builders (and empty stand-ins for windows that
// later subsystems fill) unless a builder is already registered under the
// path, so a subsystem registers its own builder before the main scene loads.
// A missing template is logged once and replaced by an empty window.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIIds.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Canvas;
class CanvasScaler;
class Image;
class Text;
}  // namespace engine

namespace core {

class CFrameAnimationEffect;
class UIRoot;
class UIRoot_Low;
class UISceneMain;

class UIManager : public engine::SingletonBehaviour<UIManager> {
public:
    using eUIId = core::eUIId;
    using enum core::eUIId;

    static constexpr int POP_WINDOW_THRESHOLD = 100;
    static constexpr const char* UI_PREFAB_FOLDER = "Prefabs/UIPrefab/";

    // One row of the window table.
    struct WindowInfo {
        eUIId m_eId;
        const char* m_szMember;     // "settings_main"
        const char* m_szTemplate;   // "UI_Setting_Main"; "" for none
        const char* m_szClassName;  // "UISettingsMain"; "" for none
    };
    // Every id of eUIId with its template and class, in id order.
    static const std::vector<WindowInfo>& WindowTable();
    static const WindowInfo* FindWindowInfo(eUIId id);
    // Resident creation order: (id, root mode).
    static const std::vector<std::pair<eUIId, int>>& ResidentOrder();

    struct AdsStatusComponet {
        eUIId eWindowId = eUIId::none;  // none: refreshed whatever is visible
        int nAdsCfgId = 0;
        engine::ObjectRef<engine::Button> _btn;
        engine::ObjectRef<engine::Text> txtTitle;
        engine::ObjectRef<engine::Text> txtTitle_Clone;
        std::string szTitle;
        std::vector<engine::ObjectRef<engine::Image>> lstImages;
        // Readiness rolled when the owning window was last opened (see AdsStatusComponetLoop).
        bool m_bReady = false;
        bool m_bRolled = false;
    };

    using delegateOnFlyingCoinEnd = std::function<void()>;
    using delegateOnMOneyChanged = std::function<void(double dValue, int type, int nSubType)>;

    // Money value changed: (value, DataManager cost type, sub type).
    engine::Event<double, int, int> eventOnMOneyChanged;
    // A flying coin arrived.
    engine::Event<> eventOnFlyingCoinEnd;

    // ---- lifecycle ------------------------------------------------------------
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // ---- registry -------------------------------------------------------------
    UIBase* GetUI(eUIId id) const;
    template <class T>
    T* GetUI(eUIId id) const {
        return dynamic_cast<T*>(GetUI(id));
    }
    void SetUI(eUIId id, UIBase* wnd);
    UIBase* CreateUI(eUIId id, int nRoot);
    static std::string GetUiPrefabNameById(eUIId id);
    void InitResidentialUIs();
    // Registered windows in registry (id) order.
    std::vector<UIBase*> Windows() const;

    // ---- pop windows ----------------------------------------------------------
    static bool IsPopWindow(eUIId id) { return static_cast<int>(id) > POP_WINDOW_THRESHOLD; }
    void AddToCurVisiblePopWindowList(eUIId id);
    void RemoveFromCurVisiblePopWindowList(eUIId id);
    static bool IsInExclusiveList(const std::vector<eUIId>* lst, eUIId id);
    bool IsPopWindowShowing(const std::vector<eUIId>* lst) const;
    bool IsWindowVisible(eUIId id) const;
    // Hides every registered pop window whose id is not a key of except
    // (null or empty: keeps only fresh_guide_main).
    void CloseAllPopupWindows(const std::map<int, int>* except);
    const std::map<eUIId, int>& CurVisiblePopWindows() const { return m_dicCurVisiblePopWindow; }
    // Ids of the windows whose m_bVisible is set, in id order.
    std::vector<int> VisibleWindowIds() const;

    // ---- watch-ad buttons -----------------------------------------------------
    void AddAdsStatusComponet(int eAdsPointId, engine::Button* btn, eUIId eWindowId);
    void AdsStatusComponetLoop();
    // A window was shown: its watch-ad buttons roll their ad points afresh on
    // the next refresh.
    void OnWindowShown(eUIId id);
    const std::vector<AdsStatusComponet>& AdsStatusComponets() const { return m_dicAdsStatusComponets; }
    // The readiness check (default: the ads controller's CheckEnable); tests replace it.
    std::function<bool(int nAdsCfgId, bool isRandom)> m_fnCheckAdsEnable;

    // ---- events ---------------------------------------------------------------
    void TriggerEventMoneyChanged(double dValue, int type, int nSubType);
    void OnFlyingCoinEnd();

    // ---- helpers --------------------------------------------------------------
    static bool IsPointerOverUI(bool& isRecycle);
    static bool IsPointerOverUI() {
        bool b = false;
        return IsPointerOverUI(b);
    }
    static void SetParent(engine::GameObject* child, engine::GameObject* parent);
    static void SetParent(engine::Transform* child, engine::Transform* parent);
    static void SetImagePreferSize(engine::Image* img);
    static void SetImageColorAlpha(engine::Image* img, float alpha);
    static void SetTextColorAlpha(engine::Text* txt, float outlineAlpha, float shadowAlpha);
    bool IsUILoadCompledted() const;
    static bool CheckIPhoneX() { return false; }
    // Controls that templates bind: the controls hidden under the star sky, the
    // whole interface object, and the tap effect at the pointer.
    void SetSomeUiVisibleDueToStarSky(bool bVisible);
    void SetUiVisible(bool bVisible);
    void ShowClickEffect();
    // The primary pointer went down this frame.
    static bool IsTouched();

    // Set up with the scene (may stay empty).
    std::vector<engine::ObjectRef<engine::GameObject>> m_arySomeCtrlsDueToXingKong;
    engine::ObjectRef<engine::GameObject> _UI;
    engine::ObjectRef<CFrameAnimationEffect> _goEffectClick;

    UIRoot* GetUIRoot() const { return _uiRoot.Get(); }
    UISceneMain* GetSceneMain() const { return _uiSceneMain.Get(); }
    engine::GameObject* GetUIContainer() const { return _uiContainer.Get(); }
    engine::Canvas* GetCanvasMain() const { return _canvasMain; }
    engine::CanvasScaler* GetCanvasScaler() const { return _canvasScaler; }
    // Interface-tick accumulator (starts at 100 so the first frame ticks).
    float m_fTimeElapse = 100.0f;
    // Number of interface ticks run (diagnostics and tests).
    int m_nTickCount = 0;

private:
    void InterfaceTick();
    void RegisterBuiltinTemplates();
    UIBase* Lazy(engine::ObjectRef<UIBase>& cache, eUIId id, const char* className);

    engine::ObjectRef<engine::GameObject> _uiContainer;
    std::map<eUIId, engine::ObjectRef<UIBase>> m_dicUIs;
    std::map<eUIId, int> m_dicCurVisiblePopWindow;
    std::vector<AdsStatusComponet> m_dicAdsStatusComponets;

    engine::ObjectRef<UIRoot> _uiRoot;
    engine::ObjectRef<UIBase> _uiTop;
    engine::ObjectRef<UIBase> _uiVuvArIruMain;
    engine::ObjectRef<UIBase> _uiAdminMain;
    engine::ObjectRef<UIBase> _uiItemBagMain;
    engine::ObjectRef<UISceneMain> _uiSceneMain;
    engine::ObjectRef<UIBase> _uiAds;
    engine::ObjectRef<UIBase> _uiAdventureMain;
    engine::ObjectRef<UIBase> _uiRecommend;
    engine::ObjectRef<UIBase> _uiNewLevel;
    engine::ObjectRef<UIBase> _uiBuffMain;
    engine::ObjectRef<UIBase> _uiDps;
    engine::ObjectRef<UIBase> _uiCPosContainer;
    engine::ObjectRef<UIBase> _uiTaskMain;
    engine::ObjectRef<UIBase> _uiExitGame;

    engine::Canvas* _canvasMain = nullptr;
    engine::CanvasScaler* _canvasScaler = nullptr;
    bool m_bInAdsLoop = false;
};

}  // namespace core
