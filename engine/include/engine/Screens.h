#pragma once
// Screen and popup facilities of a scene built as a stack of full screens:
//   ScreenManager  screens by id, each with a show and a hide transition,
//                  a back stack and a home screen;
//   PopupManager   popups by id, shown with an optional array of data and
//                  hidden one by one or all together;
//   ScrollSnapRect a paged scroll view that snaps to whole pages;
//   ExpandableList rows built from a data list and a row template;
//   DelayedCall    a call run once after a number of seconds while its
//                  object is active.
// Ids a manager does not hold are logged and ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/UI.h"
#include "engine/Waits.h"

namespace engine {

// ---- screens ------------------------------------------------------------------

// A full screen. Show and Hide run its transitions (a short fade of its
// canvas group); overrides call the base to keep them.
class UIScreen : public Behaviour {
public:
    std::string m_strId;
    float m_fTransitionSeconds = 0.2f;

    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    bool IsShown() const { return m_bShown; }

private:
    bool m_bShown = false;
};

class ScreenManager : public SingletonBehaviour<ScreenManager> {
public:
    // The screen shown when nothing else is, and the bottom of the back stack.
    std::string m_strHomeScreenId = "main";

    void Register(UIScreen* screen);
    UIScreen* Get(const std::string& id) const;
    // Hides the current screen, then shows the screen `id`, pushing it on the
    // back stack (unless it is already on top).
    void Show(const std::string& id, bool immediate = false);
    // Back along the stack; false (and nothing happens) at the home screen.
    bool Back();
    const std::string& CurrentScreenId() const;
    UIScreen* Current() const;
    std::vector<std::string> BackStack() const;
    // Raised with the id of every screen shown.
    Event<const std::string&> eventOnScreenShown;

    void OnDestroy() override;

private:
    std::vector<ObjectRef<UIScreen>> m_lstScreens;
    std::vector<std::string> m_lstStack;
};

// ---- popups -------------------------------------------------------------------

class UIPopup : public Behaviour {
public:
    std::string m_strId;

    virtual void Initialize() {}
    // Data shown with the popup (an array, possibly empty).
    virtual void OnShowing(const Json& data) {}
    virtual void OnShowing(std::function<void()> action) {}
    virtual void OnHiding() {}
    void Hide();
    bool IsShowing() const;
};

class PopupManager : public SingletonBehaviour<PopupManager> {
public:
    void Register(UIPopup* popup);
    UIPopup* Get(const std::string& id) const;
    template <class T>
    T* Get(const std::string& id) const {
        UIPopup* p = Get(id);
        return p ? p->gameObject()->GetComponent<T>() : nullptr;
    }
    // Shows the popup in front of everything; false for an id it does not hold.
    bool Show(const std::string& id, const Json& data = Json::array());
    bool Show(const std::string& id, std::function<void()> action);
    void Hide(const std::string& id);
    void HideAll();
    bool IsShowing(const std::string& id) const;
    // The popup shown last that is still showing, or null.
    UIPopup* Top() const;

private:
    UIPopup* Prepare(const std::string& id);
    std::vector<ObjectRef<UIPopup>> m_lstPopups;
    std::vector<ObjectRef<UIPopup>> m_lstOpen;
};

// ---- paged snapping scroll view ---------------------------------------------------

// Put on the viewport (an object with a RectTransform and a RectMask2D);
// its content holds one page slot per page, each the viewport's size, side by
// side. A drag moves the pages; the release snaps to the page the drag went
// towards.
class ScrollSnapRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // A swipe longer than this share of the page width turns the page.
    float m_fSwipeShare = 0.12f;
    float m_fSnapSeconds = 0.25f;

    // One empty page slot per page (earlier slots are removed).
    void Init(int pageCount);
    void JumpToPage(int page);
    void LerpToPage(int page);
    void NextPage() { LerpToPage(m_nCurrentPage + 1); }
    void PreviousPage() { LerpToPage(m_nCurrentPage - 1); }
    int CurrentPage() const { return m_nCurrentPage; }
    int PageCount() const { return (int)m_lstSlots.size(); }
    // The slot of a page, or null when the page does not exist.
    GameObject* PageSlot(int page) const;
    // Moves child into the slot of page (stretched over it); false when the
    // page does not exist.
    bool AttachToPage(GameObject* child, int page);
    RectTransform* Content() const;
    // Raised with the new page whenever the current page changes.
    Event<int> eventOnPageChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // On the desktop the wheel over the pages turns one page a turn (down or
    // right: the next), waiting for the snap of the last turn.
    void Update() override;

private:
    float PageWidth() const;
    double m_dWheelReadyAt = 0;
    void PlaceContent(float x);
    void SetCurrent(int page);
    ObjectRef<RectTransform> m_content;
    std::vector<ObjectRef<GameObject>> m_lstSlots;
    int m_nCurrentPage = 0;
    float m_fDragStartX = 0;
    float m_fContentStartX = 0;
};

// ---- expandable list ---------------------------------------------------------------

// A row of an ExpandableList.
class ExpandableListItem : public Behaviour {
public:
    virtual void Initialize(const Json& data) {}
    virtual void Setup(const Json& data, bool isExpanded) {}
    virtual void Collapsed() {}
    virtual void Removed() {}
};

// Rows built from a data list: one row per entry made by the row template (a
// builder of one row under a parent) in the container, each Initialize'd
// once and Setup with its entry; RefreshAll sets every row up again. The
// container's layout places them; the rows grow in over the expand duration.
class ExpandableList {
public:
    using RowTemplate = std::function<GameObject*(GameObject* parent)>;
    void Create(const std::vector<Json>& data, const RowTemplate& rowTemplate, GameObject* container,
                ScrollRect* scroll, float expandSeconds);
    void RefreshAll();
    const std::vector<ExpandableListItem*>& Rows() const { return m_lstRows; }
    bool Created() const { return m_bCreated; }

private:
    std::vector<Json> m_lstData;
    std::vector<ExpandableListItem*> m_lstRows;
    bool m_bCreated = false;
};

// ---- delayed call -------------------------------------------------------------------

class DelayedCall {
public:
    // Runs action once after seconds, only while owner is active then;
    // returns the wait (cancel it with Waits::Cancel).
    static WaitId Run(GameObject* owner, float seconds, std::function<void()> action);
};

}  // namespace engine
