#pragma once
// The prestige window of one track (window 112): its current and next coin
// multiplier with their star pictures, the price in the planet's coins, what
// the player keeps (cash, the planet's coins, the planet's talent points) and
// the button that rebuilds the track; at the maximum count a group with the
// final multiplier and an OK button instead. It is filled when it opens and
// not refreshed while open.
#include <string>

#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace world {

class District;
class UIPrestigeMainUIStars;
class UITracksManager;

class UIPrestige : public core::UIBase {
public:
    static inline UIPrestige* s_Instance = nullptr;

    engine::ObjectRef<engine::GameObject> _groupMaxLevel, _groupNotMaxLevel;
    engine::Color m_colorCoinNotEnough = engine::Color::FromRgb(0xE8484A);
    engine::Color m_colorGray{0.55f, 0.55f, 0.55f, 1.0f};
    engine::ObjectRef<engine::Text> _txtCurGainTimes, _txtNextGainTimes, _txtCost;
    engine::ObjectRef<engine::Button> _btnDoPrestige;
    engine::ObjectRef<engine::Image> _imgDoPrestige_Image;
    engine::ObjectRef<engine::Text> _txtDoPrestige_Text;
    engine::ObjectRef<engine::Text> _txtCoinKeep;
    engine::ObjectRef<engine::Image> _imgCostCoinIcon, _imgKeepCoinIcon;
    engine::ObjectRef<engine::Text> _txtKeepSkillPoint;
    engine::ObjectRef<engine::Image> _imgKeepSkillPointIcon;
    engine::ObjectRef<engine::Text> _txtKeepDiamond;
    engine::ObjectRef<UIPrestigeMainUIStars> _prestigestarsCur, _prestigestarsNext, _prestigestarsMaxLevel;
    engine::ObjectRef<engine::Text> _txtTitle, _txtDesc, _txtReserve, _txtBtnPrestige, _txtCostTitle, _txtCostTip,
        _txtMaxLevelTitle1, _txtMaxLevelTitle2, _txtMaxLevelTitle3, _txtMaxLevelOkButton;
    engine::ObjectRef<engine::GameObject> m_containerCostAndKeep;
    engine::ObjectRef<UITracksManager> m_uiTrackManager;
    engine::ObjectRef<engine::Text> _txtMaxLevelGain;
    bool m_bCoinNotEnough = false;
    int m_nPrestigeTrackId = 0;

    engine::ObjectRef<engine::Button> _btnClose, _btnOK;

    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the window for a track (0: the current track) and fills it.
    void OpenPrestigeMainUI(int nTrackId);
    // The top bar's prestige button opens the current track's prestige.
    void OpenByPlayer() override { OpenPrestigeMainUI(0); }
    void OnClickButton_DoPrestige();
    void OnClickButton_Close();
    void OnClickButton_OK();
    void ClosePrestigeMainUI();
    void UpdateInfo();
    int GetPrestigeTrackId() const { return m_nPrestigeTrackId; }
    engine::Button* GetButtonDoPrestige() const { return _btnDoPrestige.Get(); }

    // The multiplier label: text 10023, " x" and the value with one decimal.
    static std::string GainTimesText(float multiple);

private:
    // The track shown; "track == null" is logged when there is none.
    District* ShownTrack() const;
    void BindButtons();
    bool m_bBound = false;
};

}  // namespace world
