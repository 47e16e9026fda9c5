#pragma once
// The hidden developer panel of the main scene: it changes money and talent
// points, unlocks and enters tracks, sets the track level, clears the
// vehicles of a track, lays out lots and belt arrows, drops boxes, clears
// and uploads the save, opens the test screens and shows the debug texts the
// game writes into it (the vehicle shop's recommendation and the offline
// computation). A few keys act on the field too (D drops a box, T opens or
// closes the vehicle shop, J the waiting spinner, C G P S the UFO).
//
// It exists only in builds configured with LOOPLINE_DEV_TOOLS=ON, and there
// it does anything only while the developer setting is on (preference
// "dev_panel" = 1 or the environment variable LOOPLINE_DEV_PANEL=1):
// otherwise no panel, hidden button or test screen is built and the keys do
// nothing. A player's build compiles the stand-in below instead: no panel
// object is ever created, GetInstance() is always null, and no file,
// variable or key can switch anything on.
#include <functional>
#include <string>
#include <vector>

#if LOOPLINE_DEV_TOOLS
#include "devtools/SaveUpload.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#endif

namespace core {
class AccountSystem;
}
namespace progression {
class ScienceTree;
}
namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace devtools {

#if LOOPLINE_DEV_TOOLS

class Cheat : public engine::SingletonBehaviour<Cheat> {
public:
    // ---- the developer's settings ----
    // The setting that lets the panel open (read when the panel is created).
    static bool DeveloperSettingOn();
    // The development endpoint of the save upload: preference
    // "dev_upload_url" or the environment variable LOOPLINE_DEV_UPLOAD_URL
    // (which wins); a whole http or https URL, used as given. No default:
    // empty switches the upload control off.
    static std::string UploadEndpoint();

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- what the game writes into the panel ----
    void SetRecommendDetail(const std::string& text);
    const std::string& GetRecommendDetail() const { return m_strRecommendDetail; }
    void SetOfflineDetail(const std::string& text);
    bool IfDoNotDropBox() const;

    // ---- opening ----
    // The open controls (the hidden container's button, the root canvas's
    // and the top bar's): the panel shows while the setting allows it.
    void OnClick_Open();
    void OnClick_Close();
    bool IsPanelShowing() const;
    const std::string& GetUidText() const { return m_strUidText; }
    // The hidden double tap's container of debug buttons is showing.
    bool DebugButtonsShowing() const;

    // ---- the panel's controls ----
    void OnInputValueChanged_PlanetId();
    void OnClick_IncCoin();
    void OnClick_DecCoin();
    void OnClick_ModifyCoin_0();
    void OnClick_ModifyCoin_1();
    void OnClick_ModifyCoin_2();
    void OnClick_ModifyGreenCash();
    void OnClick_IncGreenCash();
    void OnClick_DecGreenCash();
    void OnClick_IncSkillPoint();
    void OnClick_DecSkillPoint();
    void OnClick_SetSkillPoint0();
    void OnClick_SetSkillPoint1();
    void OnClick_SetSkillPoint2();
    void OnInputValueChanged_SetTrackLevel();
    void OnInputChanged_UIAnchorIndex();
    void OnInputChanged_SceneAnchorIndex() {}
    void OnClick_UnlockDistrict();
    void OnClick_EnterDistrict();
    void OnClick_UnlockPlanet();
    void OnClickButton_ClearAllAutos();
    // Asks for confirmation; OnClickButton_ClearDataConfirmed deletes the
    // save and its backup and ends the game without saving again.
    void OnClickButton_ClearData();
    void OnClickButton_ClearDataConfirmed();
    void OnClickButton_ClearDataCancelled();
    bool IsClearDataConfirmShowing() const;
    void OnClick_ClearMyData() {}
    void OnClick_Down() {}
    void OnClick_Left() {}
    void OnClick_Vibrate() {}
    void OnToggleValueChanged_ShowDebugInfo();
    void OnToggleValueChanged_ShowRecommendDetail();
    void OpenOfflineDetailPannel();
    void CloseOfflineDetailPannel();
    void OnDropValueChanged_DoNotDrop();
    void OnClickButton_BeginUfoWander();
    void OnClickButton_EndUfoWander();
    void OnClickButton_ReArrangeLots();
    void OnClickButton_ReArrangeStartBelt();
    void OnClickButton_UploadSave();
    void OnClickButton_TestAdminBuy();
    void OnToggleValueChanged_SubPanelChangeItem();
    void OnClickButton_ChangeItem();
    void OnInputValueChanged_GuideTest();
    void OnClickButton_DoDrop();
    void OnClickButton_TestTemp();
    void OnSliderValueChange_VibrateAmount();
    void OnClick_Up();
    void OnClick_Right();
    // The test screens.
    void OnClickButton_OpenAdsTest();
    void OnClickButton_OptimizeTest();
    void OnClickButton_PayTest();
    void OnClickButton_OpenSceneTest();
    void OnClickButton_PlaneTriggerTest();

    // ---- what the panel shows ----
    // The last control's outcome ("coins of planet 1 set to 5000", "not a
    // number: 'abc'"), shown on the panel and logged.
    const std::string& Status() const { return m_strStatus; }
    // Why the upload control is off ("" while it is on).
    const std::string& UploadDisabledReason() const { return m_strUploadOff; }
    const SaveUpload& Upload() const { return m_upload; }
    int64_t VibrateAmount() const { return m_lVibrateAmount; }
    bool ShowDebugInfo() const { return m_bShowDebugInfo; }
    int PlanetIdOfControls() const { return m_nPlanetId; }
    // What the panel did this run, one line per control used (report).
    const std::vector<std::string>& Actions() const { return m_lstActions; }

    // Editor flag of the panel: off unless the developer setting turns it on.
    bool _isCanShowPanel = false;

    // ---- the panel's parts (built in Start while the panel may show) ----
    engine::ObjectRef<engine::GameObject> uiCheatPanel;
    engine::ObjectRef<engine::InputField> _inputGuideTest;
    engine::ObjectRef<engine::Text> _FileId;
    engine::ObjectRef<engine::Text> _txtDebugInfo, _txtDebugInfo2, _txtStatus;
    engine::ObjectRef<engine::Toggle> _toggleShowRecommendDetail;
    engine::ObjectRef<engine::Text> _txtRecommendDetail;
    engine::ObjectRef<engine::GameObject> _groupRecommendDetail;
    engine::ObjectRef<engine::Toggle> _toggleDoNotDropBox;
    engine::ObjectRef<engine::Text> _txtOfflineDetailLabel;
    engine::ObjectRef<engine::GameObject> _subpanelOfflineDetail;
    engine::ObjectRef<engine::InputField> _inputPlanetId, _inputTrackId;
    engine::ObjectRef<engine::Toggle> _toggleShowDebugInfo;
    engine::ObjectRef<engine::InputField> _txtUIAnchorIndex, _txtSceneAnchorIndex;
    engine::ObjectRef<engine::Dropdown> _dropPlanetId, _dropDistrictId;
    engine::ObjectRef<engine::InputField> _inputCoin0, _inputCoin1, _inputCoin2;
    engine::ObjectRef<engine::InputField> _inputGreenCash;
    engine::ObjectRef<engine::InputField> _inputSkillPoint0, _inputSkillPoint1, _inputSkillPoint2;
    engine::ObjectRef<engine::InputField> _inputLotNum, _inputStartArrowNum;
    engine::ObjectRef<engine::Slider> _sliderVibrateAmount;
    engine::ObjectRef<engine::Text> _txtVibrateAmount;
    engine::ObjectRef<engine::Toggle> _toggleSubPanelChangeItem;
    engine::ObjectRef<engine::InputField> _inputItemId, _inputItemNum;
    engine::ObjectRef<engine::GameObject> _goSubPanelChangeItem;
    engine::ObjectRef<engine::Button> _btnUploadSave;
    engine::ObjectRef<engine::Text> _txtUploadState;
    engine::ObjectRef<engine::GameObject> _goClearDataConfirm;
    // The nudge control's target and the field's hidden tap control.
    engine::ObjectRef<engine::GameObject> m_goNudgeTarget;
    engine::ObjectRef<engine::GameObject> m_goHiddenButton, m_goDebugButtons;
    // Label of the offline computation trace, written by every resume.
    std::string _txtOfflineDetail;

    static constexpr float NUDGE_STEP = 0.01f;
    static constexpr int MAX_LOTS = 14;
    static constexpr int MAX_START_ARROWS = 14;

private:
    friend struct CheatBuilder;
    void Say(const std::string& text, bool refused = false);
    void BuildPanel();
    void BuildHiddenButton();
    void ReadKeys();
    void CoinControl(int planetId, const engine::ObjectRef<engine::InputField>& field,
                     void (core::AccountSystem::*op)(int, double));
    void CashControl(const std::function<void(core::AccountSystem&, double)>& op);
    void TalentControl(int link, const engine::ObjectRef<engine::InputField>& field,
                       const std::function<void(progression::ScienceTree&, int)>& op);
    void SetSkillPointOf(int link, const engine::ObjectRef<engine::InputField>& field);
    void RefreshUploadControl();
    bool PlanetExists(int planetId) const;
    bool TrackExists(int trackId) const;

    std::string m_strRecommendDetail;
    std::string m_strUidText;
    std::string m_strStatus;
    std::string m_strUploadOff;
    std::vector<std::string> m_lstActions;
    SaveUpload m_upload;
    int64_t m_lVibrateAmount = 1;
    bool m_bShowDebugInfo = false;
    int m_nPlanetId = 1;
    engine::Vec3 m_vScratch{0, 0, 0};
};

#else

// Player build: the same calls compile, and none of them does anything.
class Cheat {
public:
    static Cheat* GetInstance() { return nullptr; }
    void OnClick_Open() {}
    void SetRecommendDetail(const std::string&) {}
    void SetOfflineDetail(const std::string&) {}
    const std::string& GetRecommendDetail() const { return _txtOfflineDetail; }
    bool IsPanelShowing() const { return false; }
    bool _isCanShowPanel = false;
    std::string _txtOfflineDetail;
    static bool DeveloperSettingOn() { return false; }
};

#endif

// True when this build holds the developer tools.
constexpr bool kDevToolsBuilt = LOOPLINE_DEV_TOOLS != 0;

}  // namespace devtools
