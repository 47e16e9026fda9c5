/*
 * Owns the windows of the main scene: it registers their builders, creates the resident ones in a
 * fixed order when it wakes, and keeps them by id for lookups, visibility queries and closing.
 * Once a second it runs the main loops of selected windows and then refreshes the watch-ad
 * buttons. Those buttons have records of their own, which combine a roll made once per window
 * opening with the current ad availability. Builders must be registered before the residents are
 * created, and the homepage root must come before the windows that are placed inside it.
 */
#include "core/ui/UIManager.h"

#include <set>

#include "core/anim/CFrameAnimationEffect.h"
#include "core/boot/Controllers.h"
#include "core/seams/AdsSeam.h"
#include "core/config/Configures.h"
#include "core/services/AudioManager.h"
#include "core/services/SettingsController.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIExitGame.h"
#include "core/ui/UIJuHuaMain.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIRoot.h"
#include "core/ui/UISettingsMain.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

namespace {

using Id = eUIId;

// Each missing template is reported once per run.
std::set<std::string>& ReportedMissing() {
    static std::set<std::string> s;
    return s;
}

}  // namespace

const std::vector<UIManager::WindowInfo>& UIManager::WindowTable() {
    static const std::vector<WindowInfo> s_table = {
        {Id::none, "none", "", ""},
        {Id::bottom_buttons_container, "bottom_buttons_container", "UI_Bottom", "UIBottomButtonsContainer"},
        {Id::open_ads_button, "open_ads_button", "", ""},
        {Id::cpos_container, "cpos_container", "UI_CPos_Buttons_Container", "UICPosButtonsContainer"},
        {Id::admin_button, "admin_button", "", "UIAdminButton"},
        {Id::recommend_buy_button, "recommend_buy_button", "", "UIRecommendButton"},
        {Id::open_factory_button, "open_factory_button", "", ""},
        {Id::dps_panel, "dps_panel", "UI_DPS_Panel", "UIDpsMain"},
        {Id::top_buttons, "top_buttons", "UI_Top", "UITopButtons"},
        {Id::general_money_counters, "general_money_counters", "UI_GeneralMoney", "UIGeneralMoneyCounters_Main"},
        {Id::scene_main, "scene_main", "UI_Scene_Main", "UISceneMain"},
        {Id::homepage_main, "homepage_main", "UI_Main", "UIRoot"},
        {Id::homepage_main_low, "homepage_main_low", "UI_Main_Low", "UIRoot_Low"},
        {Id::buff_main, "buff_main", "", "UIBuffMain"},
        {Id::ufo, "ufo", "", ""},
        {Id::ui_effect_main, "ui_effect_main", "UI_Effect_Main", "UIEffectMain"},
        {Id::offline_profit, "offline_profit", "UI_OfflineProfit_Main", "UIOfflineProfit"},
        {Id::vuvariru_main, "vuvariru_main", "UI_VuvArIru_Main", "UIVuvArIruMain"},
        {Id::shoppinmall_main, "shoppinmall_main", "UI_ShoppinMall_Main", "UIShopMallMain"},
        {Id::itembag_main, "itembag_main", "UI_ItemBag_Main", "UIItemBagMain"},
        {Id::activity_main, "activity_main", "", ""},
        {Id::bigmap_main, "bigmap_main", "UI_BigMap_Main", "UIBigMapMain"},
        {Id::ads_main, "ads_main", "UI_Ads_Main", "UIAds"},
        {Id::admin_main, "admin_main", "UI_Admin_Main", "UIAdminMain"},
        {Id::recharge_main, "recharge_main", "", ""},
        {Id::shop_science_main, "shop_science_main", "", ""},
        {Id::tracks_manager, "tracks_manager", "UI_TrackManage_Main", "UITracksManager"},
        {Id::prestige_panel, "prestige_panel", "UI_Prestige", "UIPrestige"},
        {Id::science_tree_main, "science_tree_main", "UI_ScienceTree_Main", "UIScienceTreeMain"},
        {Id::science_tree_subpanel_upgrade, "science_tree_subpanel_upgrade", "UI_ScientTreeSubPanel_Upgrade", ""},
        {Id::adventure_main, "adventure_main", "UI_Adventure_Main", "UIAdventureMain"},
        {Id::loading_main, "loading_main", "UI_Loading", "UILoading"},
        {Id::unlock_new_level, "unlock_new_level", "UI_NewLevel", "UIUnlockNewLevel"},
        {Id::ufo_main, "ufo_main", "UI_UFO_Main", "UIUfoMain"},
        {Id::task, "task", "UI_Task_Main", "UITaskMain"},
        {Id::common_reward, "common_reward", "UI_CommonReward_Main", "UICommonReward"},
        {Id::random_level_up_main, "random_level_up_main", "UI_RandomLevelUp_Main", "UIRandomLevelUpMain"},
        {Id::exit_game, "exit_game", "UI_ExitGame", "UIExitGame"},
        {Id::fresh_guide_main, "fresh_guide_main", "UI_FreshGuide_Main", "UIFreshGuideMain"},
        {Id::get_free_auto_main, "get_free_auto_main", "UI_GetFreeAuto_Main", "UIGetFreeAutoMain"},
        {Id::settings_main, "settings_main", "UI_Setting_Main", "UISettingsMain"},
        {Id::dialog_main, "dialog_main", "UI_Dialog_Main", "UIDialogMain"},
        {Id::shop_sub_main, "shop_sub_main", "UI_ShoppinMall_SubMain", "UIShopMallSubMain"},
        {Id::shop_confirm, "shop_confirm", "UI_Shop_Confirm", "UIShopConfirm"},
        {Id::ads_test, "ads_test", "UI_Ads_Test", ""},
        {Id::common_confirm, "common_confirm", "UI_Common_Confirm", "UICommonConfirm"},
        {Id::unlock_main, "unlock_main", "UI_Unlock_Main", "UIUnlockMain"},
        {Id::buff_detail_main, "buff_detail_main", "UI_BuffDetails_Main", "UIBuffDetailMain"},
        {Id::juhua_main, "juhua_main", "UI_JuHua_Main", "UIJuHuaMain"},
    };
    return s_table;
}

const UIManager::WindowInfo* UIManager::FindWindowInfo(eUIId id) {
    // The first row with the id wins, so an id should appear once. Ids outside the table give
    // null, which callers must handle.
    for (const WindowInfo& w : WindowTable())
        if (w.m_eId == id) return &w;
    return nullptr;
}

const std::vector<std::pair<eUIId, int>>& UIManager::ResidentOrder() {
    // The number is the root mode used by CreateUI: 1 makes the window supply the container, 0
    // places it in that container, 2 leaves it without a parent. homepage_main has to stay first,
    // because the windows of mode 0 need the container it sets.
    static const std::vector<std::pair<eUIId, int>> s_order = {
        {Id::homepage_main, 1},      {Id::homepage_main_low, 2},  {Id::offline_profit, 0},
        {Id::scene_main, 0},         {Id::vuvariru_main, 0},      {Id::shoppinmall_main, 0},
        {Id::itembag_main, 0},       {Id::exit_game, 0},          {Id::admin_main, 0},
        {Id::tracks_manager, 0},     {Id::science_tree_main, 0},  {Id::adventure_main, 0},
        {Id::bigmap_main, 0},        {Id::prestige_panel, 0},     {Id::general_money_counters, 0},
        {Id::ads_main, 0},           {Id::loading_main, 2},       {Id::unlock_new_level, 0},
        {Id::ufo_main, 0},           {Id::task, 0},               {Id::common_reward, 0},
        {Id::random_level_up_main, 0}, {Id::ui_effect_main, 0},   {Id::fresh_guide_main, 0},
        {Id::get_free_auto_main, 0}, {Id::dialog_main, 0},        {Id::settings_main, 0},
        {Id::common_confirm, 0},     {Id::shop_confirm, 0},       {Id::shop_sub_main, 0},
        {Id::unlock_main, 0},        {Id::juhua_main, 0},
    };
    return s_order;
}

std::string UIManager::GetUiPrefabNameById(eUIId id) {
    const WindowInfo* w = FindWindowInfo(id);
    // An unknown id gives the bare folder, the same path as a row with an empty template name.
    return std::string(UI_PREFAB_FOLDER) + (w ? w->m_szTemplate : "");
}

// ---- lifecycle ----------------------------------------------------------------

void UIManager::Awake() {
    SingletonBehaviour<UIManager>::Awake();
    // A check set before the manager wakes is kept; otherwise the ads service answers. The second
    // argument tells whether the ad point's rate is to be rolled.
    if (!m_fnCheckAdsEnable)
        m_fnCheckAdsEnable = [](int nAdsCfgId, bool isRandom) { return Ads().CheckEnable(nAdsCfgId, isRandom); };
    engine::Report::Add("ui", [](engine::Json& report) {
        engine::Json ids = engine::Json::array();
        // The manager is looked up when the report is written, not captured, so the callback holds
        // no pointer to one that may be gone. Without a manager the list is an empty array.
        if (UIManager* m = UIManager::GetInstance())
            for (int id : m->VisibleWindowIds()) ids.push_back(id);
        report["visible_windows"] = ids;
        report["language"] = Controllers::settings().GetSettingLanguage();
    });
    // The builders come first: a resident created without a registered template would end up as an
    // empty window.
    RegisterBuiltinTemplates();
    InitResidentialUIs();
}

void UIManager::OnDestroy() { SingletonBehaviour<UIManager>::OnDestroy(); }

void UIManager::RegisterBuiltinTemplates() {
    auto reg = [](eUIId id, engine::Resources::TemplateBuilder fn) {
        std::string path = GetUiPrefabNameById(id);
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(Id::homepage_main, &UIRoot::BuildTemplate);
    reg(Id::homepage_main_low, &UIRoot_Low::BuildTemplate);
    reg(Id::scene_main, &UISceneMain::BuildTemplate);
    reg(Id::settings_main, &UISettingsMain::BuildTemplate);
    // The language row is not a window and has no id, so it is registered under its own path
    // instead of through reg.
    if (!engine::Resources::HasTemplate(UISettingsMain::LANGUAGE_ROW_TEMPLATE))
        engine::Resources::RegisterTemplate(UISettingsMain::LANGUAGE_ROW_TEMPLATE, &PreLanguageCounter::BuildTemplate);
    reg(Id::ui_effect_main, &UIEffectMain::BuildTemplate);
    reg(Id::loading_main, &UILoading::BuildTemplate);
    reg(Id::exit_game, &UIExitGame::BuildTemplate);
    reg(Id::juhua_main, &UIJuHuaMain::BuildTemplate);
    reg(Id::common_reward, &UICommonReward::BuildTemplate);
    reg(Id::dialog_main, &UIDialogMain::BuildTemplate);
    reg(Id::common_confirm, &UICommonConfirm::BuildTemplate);
    // Windows that later subsystems fill: empty stand-ins with their class name.
    for (const WindowInfo& w : WindowTable()) {
        if (!*w.m_szTemplate || !*w.m_szClassName) continue;
        std::string tmpl = w.m_szTemplate, cls = w.m_szClassName;
        reg(w.m_eId, [tmpl, cls](engine::GameObject* parent) { return UIEmptyWindow::Build(parent, tmpl, cls); });
    }
}

// ---- registry -----------------------------------------------------------------

UIBase* UIManager::GetUI(eUIId id) const {
    auto it = m_dicUIs.find(id);
    // Null covers both an id that was never set and a window that has since been destroyed, whose
    // entry stays in the map.
    return it == m_dicUIs.end() ? nullptr : it->second.Get();
}

void UIManager::SetUI(eUIId id, UIBase* wnd) {
    // Null is ignored, so it cannot clear an entry. A second window under the same id replaces the
    // first, and the window is told its id so that both sides agree.
    if (!wnd) return;
    m_dicUIs[id] = engine::ObjectRef<UIBase>(wnd);
    wnd->SetId(id);
}

std::vector<UIBase*> UIManager::Windows() const {
    // Callers get a list of their own, so changing a window's visibility while walking it does not
    // disturb an iteration over the map.
    std::vector<UIBase*> out;
    for (auto& [id, ref] : m_dicUIs)
        if (UIBase* w = ref.Get()) out.push_back(w);
    return out;
}

UIBase* UIManager::CreateUI(eUIId id, int nRoot) {
    // Instantiates the template, or falls back to an empty window, then parents, places and
    // registers it. InitResidentialUIs uses the result without a null check, so a failed template
    // must still end in a window.
    std::string path = GetUiPrefabNameById(id);
    engine::GameObject* go = nullptr;
    if (engine::Resources::HasTemplate(path)) {
        go = engine::Resources::Instantiate(path, nullptr);
    }
    UIBase* wnd = go ? go->GetComponent<UIBase>() : nullptr;
    if (!wnd) {
        // A missing template or one without a window: log once, carry on with an
        // empty window so that ids, order and the pop set stay right.
        if (ReportedMissing().insert(path).second)
            engine::Log::Error("UIManager.CreateUI: no window template " + path);
        // A template that produced an object without a UIBase leaves nothing behind; the object is
        // removed before its replacement is built.
        if (go) engine::GameObject::DestroyImmediate(go);
        const WindowInfo* w = FindWindowInfo(id);
        engine::CreationBatch batch;
        go = UIEmptyWindow::Build(nullptr, w ? w->m_szTemplate : "", w ? w->m_szClassName : "");
        wnd = go->GetComponent<UIBase>();
    }
    if (nRoot == 0) {
        SetParent(go, _uiContainer.Get());
    } else if (nRoot == 1) {
        if (auto* root = dynamic_cast<UIRoot*>(wnd)) _uiContainer = root->GetContainerUI();
        else _uiContainer = go;
    }
    go->GetTransform().SetLocalScale({1, 1, 1});
    go->GetTransform().SetLocalPosition({0, 0, 10});
    if (nRoot == 0) {
        // Windows fill the root canvas.
        if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->Stretch();
    }
    // Registration comes last, so lookups by id find the window only once it has been parented and
    // placed.
    SetUI(id, wnd);
    return wnd;
}

void UIManager::InitResidentialUIs() {
    for (auto [id, nRoot] : ResidentOrder()) {
        UIBase* wnd = CreateUI(id, nRoot);
        // This first switch sets the starting state: the scene window is shown, the guide keeps
        // its template's state, and the default is hidden.
        switch (id) {
            case Id::homepage_main:
                _uiRoot = dynamic_cast<UIRoot*>(wnd);
                wnd->gameObject()->SetName("UI(Activity)");
                if (UIRoot* r = _uiRoot.Get()) {
                    _canvasMain = r->_canvas.Get();
                    _canvasScaler = r->gameObject()->GetComponent<engine::CanvasScaler>();
                }
                break;
            case Id::homepage_main_low:
                wnd->gameObject()->SetName("UI_LOW(Activity)");
                break;
            case Id::scene_main:
                _uiSceneMain = dynamic_cast<UISceneMain*>(wnd);
                wnd->SetVisible(true, true);
                break;
            case Id::loading_main:
                wnd->gameObject()->SetName("UILoading");
                wnd->SetAsLastSibling();
                wnd->SetVisible(false, false);
                break;
            case Id::fresh_guide_main:
                break;  // left as its template has it
            case Id::juhua_main:
                wnd->Close();
                break;
            default:
                wnd->SetVisible(false, true);
                break;
        }
        // The second switch stores direct references. InterfaceTick uses most of them; exit_game
        // and task are stored as well but not ticked there.
        switch (id) {
            case Id::vuvariru_main: _uiVuvArIruMain = wnd; break;
            case Id::itembag_main: _uiItemBagMain = wnd; break;
            case Id::exit_game: _uiExitGame = wnd; break;
            case Id::admin_main: _uiAdminMain = wnd; break;
            case Id::adventure_main: _uiAdventureMain = wnd; break;
            case Id::ads_main: _uiAds = wnd; break;
            case Id::unlock_new_level: _uiNewLevel = wnd; break;
            case Id::task: _uiTaskMain = wnd; break;
            default: break;
        }
    }
}

// ---- pop windows --------------------------------------------------------------

void UIManager::AddToCurVisiblePopWindowList(eUIId id) { m_dicCurVisiblePopWindow[id] = 1; }

void UIManager::RemoveFromCurVisiblePopWindowList(eUIId id) { m_dicCurVisiblePopWindow.erase(id); }

bool UIManager::IsInExclusiveList(const std::vector<eUIId>* lst, eUIId id) {
    // No list means that nothing is excluded.
    if (!lst) return false;
    for (eUIId e : *lst)
        if (e == id) return true;
    return false;
}

bool UIManager::IsPopWindowShowing(const std::vector<eUIId>* lst) const {
    // The list names windows to ignore. With task and dialog_main showing and only task in the
    // list the answer is true; with task alone showing it is false.
    for (auto& [id, v] : m_dicCurVisiblePopWindow)
        if (!IsInExclusiveList(lst, id)) return true;
    return false;
}

bool UIManager::IsWindowVisible(eUIId id) const {
    UIBase* w = GetUI(id);
    // An id without a living window counts as not visible.
    return w && w->m_bVisible;
}

void UIManager::CloseAllPopupWindows(const std::map<int, int>* except) {
    std::map<int, int> keep;
    // A given list replaces the default rather than adding to it, so a caller who passes one must
    // include fresh_guide_main to keep the guide open. An empty map counts as no list, and only
    // its keys matter.
    if (except && !except->empty()) keep = *except;
    else keep[static_cast<int>(Id::fresh_guide_main)] = 1;
    for (UIBase* w : Windows()) {
        int id = static_cast<int>(w->GetId());
        // Ids up to and including the threshold are not pop windows and stay as they are.
        if (id <= POP_WINDOW_THRESHOLD) continue;
        if (keep.count(id)) continue;
        w->SetVisible(false, true);
    }
}

std::vector<int> UIManager::VisibleWindowIds() const {
    std::vector<int> out;
    for (auto& [id, ref] : m_dicUIs)
        if (UIBase* w = ref.Get())
            if (w->m_bVisible) out.push_back(static_cast<int>(id));
    return out;
}

// ---- interface tick -----------------------------------------------------------

UIBase* UIManager::Lazy(engine::ObjectRef<UIBase>& cache, eUIId id, const char* className) {
    // A cached window is returned at once. After it is destroyed the reference gives null and the
    // search starts again.
    if (UIBase* w = cache.Get()) return w;
    // Found this tick: cached now, ticked from the next tick on.
    UIBase* w = GetUI(id);
    // A window with another class name under this id is not cached, and the lookup repeats at each
    // tick until the name matches.
    if (w && w->ClassName() == className) cache = w;
    return nullptr;
}

void UIManager::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    // The rest beyond one second is dropped, not carried over: with frames of 0.3 seconds the tick
    // comes at 1.2. A very long frame likewise causes one tick, not several.
    m_fTimeElapse = 0;
    InterfaceTick();
}

void UIManager::InterfaceTick() {
    ++m_nTickCount;
    // The references are tested one by one, so a window that is absent or was destroyed is left
    // out without stopping the others.
    if (UIRoot* r = _uiRoot.Get()) r->MainLoop();
    if (UIBase* w = Lazy(_uiTop, Id::top_buttons, "UITopButtons")) w->RunMainLoop();
    if (UIBase* w = _uiVuvArIruMain.Get()) w->RunMainLoop();
    if (UIBase* w = _uiAdminMain.Get()) w->RunMainLoop();
    if (UIBase* w = _uiItemBagMain.Get()) w->RunMainLoop();
    if (UIBase* w = _uiAds.Get()) w->RunMainLoop();
    if (UIBase* w = _uiAdventureMain.Get()) w->RunMainLoop();
    if (UIBase* w = Lazy(_uiRecommend, Id::recommend_buy_button, "UIRecommendButton")) w->RunMainLoop();
    if (UIBase* w = _uiNewLevel.Get()) w->RunMainLoop();
    if (UIBase* w = Lazy(_uiBuffMain, Id::buff_main, "UIBuffMain")) w->RunMainLoop();
    if (UIBase* w = Lazy(_uiDps, Id::dps_panel, "UIDpsMain")) w->RunMainLoop();
    if (UIBase* w = Lazy(_uiCPosContainer, Id::cpos_container, "UICPosButtonsContainer")) w->RunMainLoop();
    // The ad buttons come last, so they see the window visibility that the loops above have left
    // behind.
    AdsStatusComponetLoop();
}

// ---- watch-ad buttons ---------------------------------------------------------

void UIManager::AddAdsStatusComponet(int eAdsPointId, engine::Button* btn, eUIId eWindowId) {
    // Builds the record that the refresh loop works from: the button, its images, its caption and
    // a second caption for the not-ready state. Missing parts are logged and left out of the
    // record, but a null button ends the call.
    if (!btn) {
        engine::Log::Error("btn null");
        return;
    }
    AdsStatusComponet info;
    info.eWindowId = eWindowId;
    info.nAdsCfgId = eAdsPointId;
    info._btn = btn;
    // Every watch-ad button sounds as an ad button, unless bound otherwise.
    if (btn->m_strClickSound.empty()) AudioManager::BindClickSound(btn, AudioManager::eSe_New::GuangGaoAnNiu);
    engine::GameObject* go = btn->gameObject();
    engine::Text* txt = go->GetComponentInChildren<engine::Text>(true);
    if (!txt) engine::Log::Error("txtTitle not found");
    info.txtTitle = txt;
    // The button's own image is stored first, then those of its children, so that the whole button
    // can be dimmed together.
    if (auto* own = go->GetComponent<engine::Image>()) info.lstImages.push_back(own);
    else engine::Log::Error("main-bg not found");
    std::vector<engine::Image*> imgs;
    // The search starts at the children, not at the button, so the own image stored above is not
    // collected a second time.
    for (int i = 0; i < go->ChildCount(); ++i) go->Child(i)->GetComponentsInChildren<engine::Image>(imgs, true);
    if (imgs.empty()) engine::Log::Error("aryImages null");
    for (engine::Image* img : imgs) {
        if (!img) {
            engine::Log::Error("image null");
            continue;
        }
        info.lstImages.push_back(img);
    }
    if (txt) {
        info.szTitle = txt->GetText();
        // The not-ready caption: a copy of the caption beside it.
        engine::GameObject* src = txt->gameObject();
        engine::GameObject* copy = src->Clone(src->Parent(), false);
        engine::Text* clone = copy ? copy->GetComponent<engine::Text>() : nullptr;
        if (copy) {
            copy->SetName(src->Name() + "_Clone");
            // The clone takes over the caption's scale and position, so the text stays in place
            // when the loop swaps one for the other.
            copy->GetTransform().SetLocalScale(src->GetTransform().LocalScale());
            copy->GetTransform().SetLocalPosition(src->GetTransform().LocalPosition());
        }
        if (clone) {
            clone->SetText(Configures::GetInfo(10136));
            // An outline value below 1 also lowers the text itself to 0.8, so this caption looks
            // fainter than the normal one.
            SetTextColorAlpha(clone, 0.3f, 0.3f);
            info.txtTitle_Clone = clone;
        } else {
            engine::Log::Error("error: info.txtTitle_Clone null");
        }
    }
    // The ad point's rate is rolled once now; later refreshes keep that outcome
    // until the owning window is opened again.
    bool replaced = false;
    for (AdsStatusComponet& rec : m_dicAdsStatusComponets) {
        // Registering a button again replaces its record in place, so one button does not get two.
        // The earlier clone is destroyed, or its captions would pile up beside the new one.
        if (rec._btn.Get() == btn) {
            if (engine::Text* old = rec.txtTitle_Clone.Get())
                if (old != info.txtTitle_Clone.Get()) engine::GameObject::Destroy(old->gameObject());
            rec = info;
            replaced = true;
            break;
        }
    }
    if (!replaced) m_dicAdsStatusComponets.push_back(info);
    // Applies the state at once instead of at the next tick. When the call comes from inside the
    // loop, the guard there returns early and the new record waits for the next pass.
    AdsStatusComponetLoop();
}

void UIManager::OnWindowShown(eUIId id) {
    // Records bound to none have no window whose opening could reset them, so they keep their
    // first roll.
    if (id == Id::none) return;
    // Only the flag is cleared; the next pass of the loop makes the new roll and overwrites the
    // old outcome.
    for (AdsStatusComponet& rec : m_dicAdsStatusComponets)
        if (rec.eWindowId == id) rec.m_bRolled = false;
}

void UIManager::AdsStatusComponetLoop() {
    // The ad check and the activations may lead back here through AddAdsStatusComponet; the flag
    // stops such a nested pass.
    if (m_bInAdsLoop) return;
    m_bInAdsLoop = true;
    // Records of destroyed buttons are dropped first.
    std::erase_if(m_dicAdsStatusComponets, [](const AdsStatusComponet& r) { return !r._btn; });
    // The loop works on copies: the ad check and the activations below run
    // other code, which may register further buttons (the vector grows and
    // moves) or replace records. Roll outcomes are written back to the record
    // of the same button, looked up again after each such call.
    const std::vector<AdsStatusComponet> snapshot = m_dicAdsStatusComponets;
    auto live = [this](const engine::ObjectRef<engine::Button>& btn) -> AdsStatusComponet* {
        for (AdsStatusComponet& r : m_dicAdsStatusComponets)
            if (r._btn && r._btn.Get() == btn.Get()) return &r;
        return nullptr;
    };
    for (const AdsStatusComponet& rec : snapshot) {
        // An earlier turn of this loop may have destroyed the button since the copy was made.
        if (!rec._btn) continue;
        // Buttons of hidden windows are left untouched and keep their roll flag, so no roll is
        // spent before the window shows. Records bound to none are refreshed on each pass.
        if (rec.eWindowId != Id::none && !IsWindowVisible(rec.eWindowId)) continue;
        bool ready = false;
        if (!rec.m_bRolled) {
            // One roll of the point's rate per opening of its window.
            ready = m_fnCheckAdsEnable ? m_fnCheckAdsEnable(rec.nAdsCfgId, true) : false;
            // The outcome goes to the live record, as a change to the copy would be lost and the
            // next pass would roll again. The record may have vanished during the check.
            if (AdsStatusComponet* r = live(rec._btn)) {
                r->m_bReady = ready;
                r->m_bRolled = true;
            }
        } else {
            // Later refreshes follow the availability without rolling again.
            ready = rec.m_bReady && (m_fnCheckAdsEnable ? m_fnCheckAdsEnable(rec.nAdsCfgId, false) : false);
        }
        engine::Button* btn = rec._btn.Get();
        // The button is fetched after the ad check, because that call may have destroyed it.
        if (!btn) continue;
        btn->SetInteractable(ready);
        engine::Text* txt = rec.txtTitle.Get();
        engine::Text* clone = rec.txtTitle_Clone.Get();
        if (!txt || !clone) {
            engine::Log::Error("pair.Value.txtTitle null");
        } else {
            txt->gameObject()->SetActive(ready);
            // The clone is read again, since activating the caption above can run code that
            // destroys it.
            if ((clone = rec.txtTitle_Clone.Get())) clone->gameObject()->SetActive(!ready);
        }
        for (const auto& ref : rec.lstImages) {
            engine::Image* img = ref.Get();
            if (!img) {
                engine::Log::Error("img null");
                continue;
            }
            // Only the alpha changes, so the images keep their tint when the button becomes ready
            // again.
            SetImageColorAlpha(img, ready ? 1.0f : 0.4f);
        }
    }
    // Every path past the guard must reach this line; a return added inside the loop would leave
    // the flag set and stop later refreshes.
    m_bInAdsLoop = false;
}

// ---- events -------------------------------------------------------------------

void UIManager::TriggerEventMoneyChanged(double dValue, int type, int nSubType) {
    if (!eventOnMOneyChanged.Empty()) eventOnMOneyChanged(dValue, type, nSubType);
}

void UIManager::OnFlyingCoinEnd() {
    if (!eventOnFlyingCoinEnd.Empty()) eventOnFlyingCoinEnd();
}

// ---- helpers ------------------------------------------------------------------

bool UIManager::IsPointerOverUI(bool& isRecycle) {
    const std::vector<engine::UIHit>& hits = engine::EventSystem::HitsAtPointer();
    // isRecycle is only ever set to true here, so the caller has to start it at false. One tagged
    // hit is enough, whether the tag is on the hit or on its object.
    for (const engine::UIHit& h : hits)
        if (h.m_strTag == "Recycle" || (h.m_pObject && h.m_pObject->Tag() == "Recycle")) isRecycle = true;
    return !hits.empty();
}

void UIManager::SetParent(engine::GameObject* child, engine::GameObject* parent) {
    if (!child) return;
    // The local position is saved and put back, so the child keeps its offset under the new
    // parent; the scale is reset to 1.
    engine::Vec3 local = child->GetTransform().LocalPosition();
    child->SetParent(parent, false);
    child->GetTransform().SetLocalPosition(local);
    child->GetTransform().SetLocalScale({1, 1, 1});
    // The name is searched for, not compared whole, so a scene window with an added suffix also
    // matches. Zero offsets make its rectangle coincide with its anchors.
    if (child->Name().find("UI_Scene_Main") != std::string::npos)
        if (auto* rt = child->GetComponent<engine::RectTransform>()) {
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
}

void UIManager::SetParent(engine::Transform* child, engine::Transform* parent) {
    if (!child) return;
    // Unlike the GameObject version, this one moves the child to the parent's origin. A null
    // parent leaves it without one.
    child->Owner()->SetParent(parent ? parent->Owner() : nullptr, false);
    child->SetLocalPosition({0, 0, 0});
    child->SetLocalScale({1, 1, 1});
}

void UIManager::SetImagePreferSize(engine::Image* img) {
    if (!img) return;
    if (auto* rt = img->GetRectTransform()) rt->SetSize(img->PreferredSize());
}

void UIManager::SetImageColorAlpha(engine::Image* img, float alpha) {
    if (img) img->m_color.a = alpha;
}

void UIManager::SetTextColorAlpha(engine::Text* txt, float outlineAlpha, float shadowAlpha) {
    if (!txt) return;
    // The text does not take the given value itself: an outline alpha of 0.3 gives 0.8, and 1
    // gives 1.
    txt->m_color.a = outlineAlpha < 1 ? 0.8f : 1.0f;
    for (engine::Shadow* fx : txt->gameObject()->GetComponents<engine::Shadow>()) {
        // The query for Shadow also returns outlines, so the type name decides which of the two
        // alphas applies.
        std::string type = fx->TypeName();
        if (type == "Shadow") fx->m_effectColor.a = shadowAlpha;
        else if (type == "Outline") fx->m_effectColor.a = outlineAlpha;
    }
}

void UIManager::SetSomeUiVisibleDueToStarSky(bool bVisible) {
    // References whose object is gone are skipped, so the list need not be tidied when a control
    // is destroyed.
    for (auto& ref : m_arySomeCtrlsDueToXingKong)
        if (engine::GameObject* go = ref.Get()) go->SetActive(bVisible);
}

void UIManager::SetUiVisible(bool bVisible) {
    if (engine::GameObject* go = _UI.Get()) go->SetActive(bVisible);
}

void UIManager::ShowClickEffect() {
    // Without the effect or the main canvas there is nothing to play or to convert the pointer
    // with, so the click shows nothing.
    CFrameAnimationEffect* fx = _goEffectClick.Get();
    if (!fx || !_canvasMain) return;
    auto* rt = _canvasMain->gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::GameObject* go = fx->gameObject();
    engine::Vec3 p = rt->ScreenToWorld(engine::Input::MousePosition());
    // The effect keeps its own depth; only x and y follow the pointer.
    p.z = go->GetTransform().Position().z;
    go->GetTransform().SetPosition(p);
    go->SetActive(true);
    fx->BeginPlay(false);
}

bool UIManager::IsTouched() { return engine::Input::GetMouseButtonDown(0); }

bool UIManager::IsUILoadCompledted() const {
    // One window that is still loading makes the answer false. With no living windows it is true.
    for (UIBase* w : Windows())
        if (!w->IsLoaded()) return false;
    return true;
}

}  // namespace core
