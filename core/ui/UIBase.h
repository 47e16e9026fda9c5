#pragma once
// Base of every window: a behaviour on the window's root object.
//
// A window is built by a template builder (see UIManager.h for the contract),
// registered under its id and from then on only shown and hidden. The visible
// content lives under the optional container object; hiding "just the UI"
// deactivates only the container, so the window's own per-frame work goes on.
//
// Derived windows that override Start() must call UIBase::Start() (it marks
// the window loaded). A window with a once-a-second refresh sets
// m_fnMainLoop (usually in Awake) - the window manager's interface tick calls
// it through RunMainLoop(). A window whose player-facing opening does more
// than Open() overrides OpenByPlayer().
#include <functional>
#include <string>

#include "core/ui/UIIds.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {

class UIBase : public engine::Behaviour {
public:
    // The window's visible content (may be absent).
    engine::ObjectRef<engine::GameObject> _containerUI;

    static inline float ScreenDesignHeight = 1920.0f;
    static inline float ScreenDesignWidth = 1080.0f;
    static inline float _topOffsetY = 0.0f;
    static inline float _bottomOffsetY = 0.0f;

    bool m_bVisible = true;
    bool m_bLoaded = false;
    engine::TweenPtr _uiTween;  // the running open bounce, if any
    eUIId m_eId = eUIId::none;

    // Window class name ("UISettingsMain"); set by the template builder. The
    // interface tick uses it when it looks HUD parts up lazily.
    std::string m_strClassName;
    // The window's once-a-second refresh (empty: nothing to refresh).
    std::function<void()> m_fnMainLoop;

    void Start() override { m_bLoaded = true; }

    void SetId(eUIId id) { m_eId = id; }
    eUIId GetId() const { return m_eId; }
    int GetIdInt() const { return static_cast<int>(m_eId); }
    bool IsLoaded() const { return m_bLoaded; }
    engine::GameObject* GetContainerUI() const { return _containerUI.Get(); }
    bool IsVisible() const { return m_bVisible; }
    const std::string& ClassName() const { return m_strClassName; }
    void RunMainLoop() {
        if (m_fnMainLoop) m_fnMainLoop();
    }
    // How a player's button opens the window, from a HUD button or another
    // window's button that does not know its class (HudButtons::OpenOrSoon):
    // a window whose opening does more than Open() (filling itself for the
    // current planet or track, rebuilding its rows, checking that its feature
    // is unlocked) overrides it with that opening step.
    virtual void OpenByPlayer() { Open(); }

    // Show / hide. Hiding with bJustUI keeps the window's own object active.
    void SetVisible(bool bVisible, bool bJustUI);
    void Open();   // SetVisible(true, false), then on top
    void Close();  // SetVisible(false, true)

    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    bool IsLastSibling() const;

    // The open bounce: 0.9 -> 1.08 -> 1 of the object's scale, ending at (1, 1, 1).
    void ShowOpenAnimaiton(engine::GameObject* obj);

    // Screen fit.
    void MatchDiffPhone();
    void MatchScreenTop(engine::GameObject* obj, float offsetY);
    void MatchScreenBottom(engine::GameObject* obj, float offsetY);
    static float GetHeightRatio();
    static float GetDesignMatchHeight();

    // ---- building helpers for template builders ---------------------------------
    // A root object stretched over its parent, carrying a new T whose class
    // name is className; with bContainer a stretched child "Container" becomes
    // _containerUI. Returns the window (its object is window->gameObject()).
    template <class T>
    static T* BuildWindow(const std::string& objectName, const std::string& className, engine::GameObject* parent,
                           bool bContainer = true) {
        engine::GameObject* go = CreateWindowObject(objectName, parent);
        T* wnd = go->AddComponent<T>();
        wnd->m_strClassName = className;
        if (bContainer) wnd->_containerUI = CreateStretchedChild("Container", go);
        return wnd;
    }
    static engine::GameObject* CreateWindowObject(const std::string& objectName, engine::GameObject* parent);
    static engine::GameObject* CreateStretchedChild(const std::string& name, engine::GameObject* parent);
    // A dimming full-screen backdrop (catches touches) under parent.
    static engine::Image* CreateBackdrop(engine::GameObject* parent, float alpha = 0.6f);
    // A centred panel of the given size with a placeholder background image.
    static engine::Image* CreatePanel(const std::string& name, engine::GameObject* parent, float width, float height,
                                      const std::string& spritePath = "Res/UI/panel_bg");
    // Gives a button the drawn picture at spritePath (its flat colour stays
    // when the picture is missing). A close button's picture carries its own
    // cross, so its "X" caption is hidden.
    static void SkinButton(engine::Button* button, const std::string& spritePath);
};

}  // namespace core
