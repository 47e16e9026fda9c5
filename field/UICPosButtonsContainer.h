#pragma once
// The button cluster below the field: open the vehicle shop, buy the
// recommended vehicle in one tap, the manager buttons; a hint bubble on the
// shop button names what waits in the shop (a lock to start or complete, a
// free vehicle, a discount) and gives the shop the row to open at.
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Render.h"
#include "field/VuvArIru.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class UIPopo;
}

namespace field {

class UIRecommendButton : public core::UIBase {
public:
    engine::ObjectRef<engine::Text> _txtPrice, _txtRecommnend;
    engine::ObjectRef<engine::GameObject> _objGroupPrice;
    engine::ObjectRef<engine::Image> _imgAutoAvatar, _imgCoinIcon, _imgButtonBg;
    engine::ObjectRef<engine::Button> _btnRecommendBuyAuto;
    int _txtPriceWidth = 100;
    int m_nPlanetId = -1;
    int m_nLevel = -1;
    VuvArIru::sVuvArIruAutomobileInfo m_info;

    void Start() override;
    void OnDestroy() override;
    void HandleEvent_OnRecommendInfo(int level);
    void HandleEvent_OnEnterPlanets(int planetId);
    void MainLoop();
    void CheckIfCanBuy();
    void OnClickButton_DoRecommend() { MainLoop(); }
    VuvArIru::sVuvArIruAutomobileInfo GetInfo() const { return m_info; }
    void SetPrice(const std::string& text);
    void SetAutoAvatar(engine::SpritePtr spr);
    void SetCoinIcon(engine::SpritePtr spr);
    void SetButtonStatus(bool enabled);
    engine::Button* GetButtonRecommendBuy() const { return _btnRecommendBuyAuto.Get(); }
    // Sets the caption, price and money icon to what a press does now.
    void UpdateLabel();
    bool OpensShop() const { return m_bOpensShop; }
    // A press buys for coins only a row the shop sells for coins now; any
    // other row opens the shop at it.
    static bool PressOpensShop(const VuvArIru::sVuvArIruAutomobileInfo& row);

private:
    bool m_bOpensShop = false;
};

class UICPosButtonsContainer : public core::UIBase {
public:
    engine::ObjectRef<engine::Button> _btnOpenVuvArIru, _btnAdmin, _btnAdminSkill;
    engine::ObjectRef<engine::Image> _imgShopIcon;  // the shop button's pictogram
    engine::ObjectRef<engine::Text> _txtBuyName, _txtAdminName, _txtFlagContent, _txtDiscountFlagOnRecommendBtn;
    engine::ObjectRef<UIRecommendButton> _RecommendButton;
    engine::ObjectRef<core::UIPopo> _popo;
    engine::ObjectRef<engine::GameObject> _goFree, _containerDiscountFlagOnRecommendBtn;
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryFrameAniEnergy;
    std::vector<int> m_aryPopoStatus = std::vector<int>(4, -1);
    int m_nSpecialLocateLevel = -1;
    VuvArIru::sVuvArIruAutomobileInfo info;

    void Start() override;
    void OnDestroy() override;
    void OnClickButton_OpenVuvArIru();
    // Buys the recommended row for coins when the shop itself would sell it
    // for coins now; otherwise opens the shop at that row.
    void OnClickButton_RecommendBuy();
    void OnClickButton_OpenAdminMain();
    void OnClickButton_AdminCastSkill() {}
    void MainLoop() { FlagLoop(); }
    void FlagLoop();
    int GetSpecialLocateLevel() const { return m_nSpecialLocateLevel; }
    UIRecommendButton* GetRecommendButton() const { return _RecommendButton.Get(); }
    engine::Button* GetOpenVuvArIruButton() const { return _btnOpenVuvArIru.Get(); }
    // The slot the bubble shows (-1 none).
    int GetChosenSlot() const { return m_nChosenSlot; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

    // The family the shop button's pictogram shows ("" before the first track).
    const std::string& GetShopIconFamily() const { return m_strShopIconFamily; }

private:
    void ShowShopIconOf(int nTrackId);
    int m_nChosenSlot = -1;
    std::string m_strShopIconFamily;
    bool m_bAdminButtonOwnsTaps = false;
};

}  // namespace field
