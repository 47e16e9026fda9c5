#pragma once
// A guided button: one that a view-opening row keeps hidden until its feature
// opens, or that a trigger tip can light with a hint arrow. The component
// sits on the button's object, whose name is the "functionBtn" of the rows.
// When it starts it registers with the view guide (through core::Guide());
// a press reports the tip it shows as followed.
//
// The arrows: `_guideGroup` holds the arrow variants `_guideType`, indexed by
// a tip row's "type". A button whose template sets none gets one bobbing
// arrow above it when the component starts.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

namespace core {

enum class ViewGuideStatusType : int { Hidden = 1, Show = 2 };

const char* ViewGuideStatusName(ViewGuideStatusType s);

class ViewGuideScript : public engine::Behaviour {
public:
    // What list row a button sits on, when it sits on one; the row is the
    // behaviour in `m_link` (its class belongs to the library that owns it).
    enum class LinkType : int {
        none = 0,
        AdminCounter,
        AdventureCounter,
        BigMapTrackInfo,
        VehicleCounter,
        ZengShouCounter,
        MainLand,
        SkillPointCounter,
        UIResearchCounter,
    };

    engine::ObjectRef<engine::GameObject> _guideGroup;
    std::vector<engine::ObjectRef<engine::GameObject>> _guideType;
    LinkType m_eLink = LinkType::none;
    engine::ObjectRef<engine::Behaviour> m_link;
    // Tip group of the button; the view guide sets it from the first tip row
    // that names the button.
    int GroupID = 0;

    // Puts a guided-button component on a button (or returns the one it has).
    // Whether a view-opening row or a tip row names the object name.
    static bool IsGuidedName(const std::string& name);
    static ViewGuideScript* Attach(engine::Button* button, LinkType link = LinkType::none,
                                   engine::Behaviour* row = nullptr);

    void Start() override;

    const std::string& Name() const;
    engine::Button* GetButton() const { return _theButton.Get(); }
    engine::GameObject* GetArrow() const { return _theArrow.Get(); }

    // Open status: Hidden deactivates the button's object, Show activates it.
    void SetViewOpenStatus(ViewGuideStatusType s);
    ViewGuideStatusType GetOpenStatus() const { return _openStatus; }
    // Arrow status (see the view guide): the variant of the tip's "type" is
    // chosen, then shown or hidden; a change is logged.
    void SetArrowStatus(ViewGuideStatusType s);
    ViewGuideStatusType GetArrowStatus() const { return _arrowStatus; }
    // Hides every arrow variant (registration).
    void ResetArrows();

    // The tip the button shows or last showed (0: none), by tip id.
    int GetTipsInfo() const { return _tipsInfo; }
    void SetTipsInfo(int tipId) { _tipsInfo = tipId; }

    bool IsShowedUnlockPanel() const { return m_bShowedUnlockPanel; }
    void SetShowedUnlockPanel(bool b) { m_bShowedUnlockPanel = b; }

    // The button's click listener: the press is reported to the view guide.
    void OnClickedButton();

    // Keeps a lit arrow where it belongs while the button moves (a list
    // scrolled) or something appears beside it (a bubble).
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Places the arrow beside the button: above it, else below, right or left,
    // pointing at it; the first side wholly on screen (and inside the list
    // that clips the button) that covers no price, caption, bubble or other
    // button, else the side that covers least.
    void PlaceArrow();
    // The side the arrow sits on: 0 above, 1 below, 2 right, 3 left.
    int GetArrowSide() const { return m_nArrowSide; }

private:
    void BuildDefaultArrow();
    int DescendantSignature() const;
    // A button in a clipped list lifts its arrows out of the list's rows into
    // the list's viewport, above every row (a later row would hide them), and
    // keeps them at the anchor, the arrows' place beside the button.
    void FollowAnchor();
    engine::ObjectRef<engine::GameObject> m_anchor;
    bool m_bLifted = false;
    int m_nArrowSide = 0;
    int m_nPlacedFrame = -1000;
    int m_nPlacedSignature = 0;
    float m_fPlacedX = 0, m_fPlacedY = 0;
    engine::ObjectRef<engine::Button> _theButton;
    engine::ObjectRef<engine::GameObject> _theArrow;
    int _tipsInfo = 0;
    ViewGuideStatusType _openStatus = ViewGuideStatusType::Show;
    ViewGuideStatusType _arrowStatus = ViewGuideStatusType::Hidden;
    bool m_bShowedUnlockPanel = false;
};

}  // namespace core
