#pragma once
// The science tree window: the leaves of the three links as buttons on a tree
// that the player scrolls and zooms (two fingers on a touch screen; the mouse
// wheel or a two-finger touchpad pinch on the desktop, anchored at the
// pointer). Tapping a leaf selects it and shows the upgrade panel: its
// picture, level, effect now and at the next level, the cost in the link's
// talent points and the button that unlocks or upgrades it. A button per
// link leads to the shop's talent-point page.
#include <map>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace progression {

class ScienceLeaf;
class UIScienceTreeMain;

class UIScienceLeaf : public engine::Behaviour {
public:
    ScienceLeaf* m_Leaf = nullptr;
    engine::ObjectRef<engine::Image> _imgMain;
    engine::ObjectRef<engine::Button> _btn;
    engine::ObjectRef<engine::Text> _txtLevel;

    void Start() override;
    void OnClickMe();
    void UpdateInfo();
    void SetLocked(bool bLocked);
    void Setleaf(ScienceLeaf* leaf) { m_Leaf = leaf; }
    ScienceLeaf* Getleaf() const { return m_Leaf; }
    engine::SpritePtr GetAvatar() const;
    void SetAvatar(engine::SpritePtr spr);
    int GetLinkIndex() const;

private:
    bool m_bBound = false;
};

class UIScienceTreeUpgradePanel : public core::UIBase {
public:
    engine::ObjectRef<engine::Text> _txtLevel, _txtCurLevelValue, _txtNextLevelValue, _txtOperateType, _txtPrice;
    engine::ObjectRef<engine::Image> _imgMoneyIcon, _imgCurSelectedLeafAvatar;
    engine::ObjectRef<engine::Button> _btnUpgrade;
    engine::ObjectRef<engine::GameObject> _containerNextLevelInfo, _containerThisLevelInfo, _containerLevel;
    ScienceLeaf* m_CurSelectedLeaf = nullptr;
    engine::ObjectRef<UIScienceTreeMain> m_uiScienceTreeMain;

    void Start() override;
    void OnDestroy() override;

    void Show(ScienceLeaf* leaf);
    void Hide();
    void Upgrade();
    void UpdateInfo();
    ScienceLeaf* GetBoundScienceLeaf() const { return m_CurSelectedLeaf; }
    engine::Button* GetButtonUpgrade() const { return _btnUpgrade.Get(); }

    // The number a leaf's description shows at a level ("5" for 5 %; the
    // start belt's extra places for its effect type).
    static std::string DisplayNumber(const ScienceLeaf& leaf, int nLevel);

private:
    bool m_bSubscribed = false;
};

// Zooms the tree's content: two touches pinch, and the desktop's zoom steps
// (wheel, touchpad) do the same, each keeping the point under the fingers or
// the pointer in place.
class UIScienceTreeScaleController : public engine::Behaviour {
public:
    static constexpr float MIN_SCALE = 0.28f;
    static constexpr float MAX_SCALE = 1.0f;

    engine::ObjectRef<engine::GameObject> _objScrollView, _goContent;
    engine::ObjectRef<engine::ScrollRect> m_scrollRect;
    engine::ObjectRef<UIScienceTreeMain> m_window;
    engine::Touch oldTouch1, oldTouch2;
    float oldDis = 0, newDis = 0, scaler = 0;

    void Update() override;
    // One zoom step of the content by `step` about a screen point; nothing
    // when the step would take any axis to MIN_SCALE or below.
    void ZoomBy(float step, engine::Vec2 screenPoint);
    float GetScale() const;
};

class UIScienceTreeMain : public core::UIBase {
public:
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryLink;
    std::vector<engine::ObjectRef<engine::Image>> m_aryOutline_CurCanUnlock;
    engine::ObjectRef<engine::Image> m_imgOutline_CurSelected;
    engine::Color m_colorLeafLocked{0.45f, 0.45f, 0.5f, 1};
    std::vector<engine::ObjectRef<engine::Button>> m_aryBuyButtons;
    std::vector<engine::ObjectRef<engine::Text>> m_aryTalentPoints;
    std::vector<std::vector<engine::ObjectRef<engine::Image>>> m_aryConnectors;  // per link, between leaves
    engine::ObjectRef<engine::ScrollRect> _scrollrectTree;
    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupBottom, _objScrollView, _goContent, _containerTree;
    engine::ObjectRef<UIScienceTreeUpgradePanel> _subpanelUpgrade;
    engine::ObjectRef<engine::Button> _btnClose;
    engine::ObjectRef<engine::Text> _txtTitle;

    std::map<int, std::vector<engine::ObjectRef<UIScienceLeaf>>> m_dicUILeafs;
    std::map<int, engine::ObjectRef<UIScienceLeaf>> m_dicAllUILeafsById;
    ScienceLeaf* m_CurSelectedLeaf = nullptr;
    bool m_bShowingScienceTree = false;
    bool m_bLocated = false;

    static UIScienceTreeMain* GetInstance() { return s_Instance; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenScienceTreeMain();
    // A player's button opens it through OpenScienceTreeMain().
    void OpenByPlayer() override { OpenScienceTreeMain(); }
    void CloseScienceTreeMain();
    void OpenShopScienceMain();
    void ProcessLeaf(UIScienceLeaf* leaf);
    void UpateInfo();
    // One link's talent-point counter (and what the points now pay for).
    void ShowTalentPoints(int link, double points);
    void SetThisLeafCurCanUpgrade(UIScienceLeaf* leaf);
    engine::SpritePtr GetLeafAvatar(int nId) const;
    UIScienceLeaf* GetUILeaf(int nLinkIndex, int nLeafIndex) const;
    engine::Button* GetBuyButton(int n) const;
    void LocateScrollViewPosition(float fX, float fY);
    UIScienceTreeUpgradePanel* GetUpgradePanel() const { return _subpanelUpgrade.Get(); }
    // The leaf button under which an outline image sits now (null: none).
    UIScienceLeaf* OutlineOwner(const engine::Image* outline) const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

private:
    void BindLeafButtons();
    void UpdateConnectors();
    bool m_bSubscribed = false;
    static inline UIScienceTreeMain* s_Instance = nullptr;
};

}  // namespace progression
