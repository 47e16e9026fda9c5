/*
 * Runs the larger UI parts: screens with a back stack, popups, a paged scroll view, a list filled
 * from row templates, and delayed calls. Managers find registered screens and popups by id; the
 * last id on the stack is the current screen, and the last live entry of the open list is the top
 * popup. Objects are mostly held through ObjectRef and looked up again at each use, because a
 * tween, a wait or a list entry can outlast them. Starting a new transition first kills the tweens
 * on its target, so two never write the same value.
 */
#include "engine/Screens.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

namespace {

// Adds the group on first use, so a screen needs no CanvasGroup of its own beforehand.
CanvasGroup* GroupOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* g = go->GetComponent<CanvasGroup>()) return g;
    return go->AddComponent<CanvasGroup>();
}

}  // namespace

// ---- screens --------------------------------------------------------------------------

void UIScreen::Show(bool back, bool immediate) {
    GameObject* go = gameObject();
    m_bShown = true;
    go->SetActive(true);
    CanvasGroup* group = GroupOf(go);
    group->m_bInteractable = true;
    group->m_bBlocksRaycasts = true;
    // A fade-out may still be running. Left alive, it would go on lowering the alpha that is set
    // below.
    Tween::KillTarget(go);
    if (immediate || m_fTransitionSeconds <= 0) {
        group->m_fAlpha = 1;
        return;
    }
    ObjectRef<CanvasGroup> ref(group);
    group->m_fAlpha = 0;
    Tween::Value(go, 0.0f, 1.0f, m_fTransitionSeconds, [ref](float a) {
        if (CanvasGroup* g = ref.Get()) g->m_fAlpha = a;
    });
}

// Input is cut off at once while the picture fades, so a leaving screen takes no more clicks. The
// object itself is deactivated when the fade completes.
void UIScreen::Hide(bool back, bool immediate) {
    GameObject* go = gameObject();
    m_bShown = false;
    CanvasGroup* group = GroupOf(go);
    group->m_bInteractable = false;
    group->m_bBlocksRaycasts = false;
    Tween::KillTarget(go);
    // A screen under an inactive parent cannot be seen fading, so it is switched off directly.
    if (immediate || m_fTransitionSeconds <= 0 || !go->ActiveInHierarchy()) {
        go->SetActive(false);
        return;
    }
    ObjectRef<CanvasGroup> ref(group);
    ObjectRef<UIScreen> self(this);
    // Starting from the present alpha avoids a jump: a screen hidden while its fade-in stands at
    // 0.4 fades from 0.4 to 0.
    const float from = group->m_fAlpha;
    Tween::Value(go, from, 0.0f, m_fTransitionSeconds,
                 [ref](float a) {
                     if (CanvasGroup* g = ref.Get()) g->m_fAlpha = a;
                 })
        ->OnComplete([self] {
            UIScreen* s = self.Get();
            // The screen may have been shown again or destroyed in the meantime, and must not be
            // switched off then.
            if (s && !s->IsShown()) s->gameObject()->SetActive(false);
        });
}

void ScreenManager::Register(UIScreen* screen) {
    if (!screen) return;
    m_lstScreens.emplace_back(screen);
}

// Returns the first live screen with the id, so among screens sharing an id the earliest
// registered wins.
UIScreen* ScreenManager::Get(const std::string& id) const {
    for (const auto& ref : m_lstScreens)
        if (UIScreen* s = ref.Get(); s && s->m_strId == id) return s;
    return nullptr;
}

void ScreenManager::Show(const std::string& id, bool immediate) {
    UIScreen* next = Get(id);
    if (!next) {
        Log::Warning("ScreenManager: no screen \"" + id + "\"");
        return;
    }
    UIScreen* cur = Current();
    // Showing the current screen again adds no stack entry and raises no event. Other screens may
    // recur: after A, B, A the first step back leads to B.
    if (cur == next) return;
    if (cur) cur->Hide(false, immediate);
    m_lstStack.push_back(id);
    next->Show(false, immediate);
    eventOnScreenShown(id);
}

bool ScreenManager::Back() {
    // The first screen is never popped, so going back cannot leave the stack empty.
    if (m_lstStack.size() <= 1) return false;
    UIScreen* cur = Current();
    m_lstStack.pop_back();
    // Read after the pop, so it is the screen below. Either pointer is null if no live screen has
    // that id.
    UIScreen* prev = Current();
    if (cur) cur->Hide(true, false);
    if (prev) {
        prev->Show(true, false);
        eventOnScreenShown(prev->m_strId);
    }
    return true;
}

const std::string& ScreenManager::CurrentScreenId() const {
    // A static empty string gives the returned reference something to point at when the stack is
    // empty. Otherwise it points into the stack and is good until the next Show or Back.
    static const std::string kNone;
    return m_lstStack.empty() ? kNone : m_lstStack.back();
}

UIScreen* ScreenManager::Current() const { return m_lstStack.empty() ? nullptr : Get(m_lstStack.back()); }

std::vector<std::string> ScreenManager::BackStack() const { return m_lstStack; }

void ScreenManager::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    eventOnScreenShown.Clear();
}

// ---- popups --------------------------------------------------------------------------

void UIPopup::Hide() {
    // Goes through the manager so that the open list is updated and OnHiding runs; without a
    // manager nothing happens.
    if (PopupManager* m = PopupManager::GetInstance()) m->Hide(m_strId);
}

bool UIPopup::IsShowing() const {
    PopupManager* m = PopupManager::GetInstance();
    return m && m->IsShowing(m_strId);
}

void PopupManager::Register(UIPopup* popup) {
    if (popup) m_lstPopups.emplace_back(popup);
}

UIPopup* PopupManager::Get(const std::string& id) const {
    for (const auto& ref : m_lstPopups)
        if (UIPopup* p = ref.Get(); p && p->m_strId == id) return p;
    return nullptr;
}

UIPopup* PopupManager::Prepare(const std::string& id) {
    UIPopup* p = Get(id);
    if (!p) {
        Log::Warning("PopupManager: no popup \"" + id + "\"");
        return nullptr;
    }
    // Dropping the popup's old entry before appending keeps it listed once and moves a reopened
    // popup to the top. Entries of destroyed popups go in the same sweep.
    m_lstOpen.erase(std::remove_if(m_lstOpen.begin(), m_lstOpen.end(),
                                   [p](const ObjectRef<UIPopup>& r) { return !r.Get() || r.Get() == p; }),
                    m_lstOpen.end());
    m_lstOpen.emplace_back(p);
    GameObject* go = p->gameObject();
    go->SetActive(true);
    go->SetAsLastSibling();
    Tween::KillTarget(go);
    // The pop-in starts at 0.85 of full size. The earlier tween is killed first, as it would fight
    // over the scale.
    go->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    Tween::Scale(go, 1.0f, 0.15f)->SetEase(Ease::OutBack);
    return p;
}

bool PopupManager::Show(const std::string& id, const Json& data) {
    UIPopup* p = Prepare(id);
    if (!p) return false;
    // Called once the popup is active and listed as open, so IsShowing is already true inside it.
    p->OnShowing(data);
    return true;
}

bool PopupManager::Show(const std::string& id, std::function<void()> action) {
    UIPopup* p = Prepare(id);
    if (!p) return false;
    p->OnShowing(std::move(action));
    return true;
}

void PopupManager::Hide(const std::string& id) {
    UIPopup* p = Get(id);
    if (!p) {
        Log::Warning("PopupManager: no popup \"" + id + "\"");
        return;
    }
    // Read before the entry is erased. OnHiding runs just for a popup that was open, while a
    // closed one is still reset and deactivated below.
    const bool wasOpen = IsShowing(id);
    m_lstOpen.erase(std::remove_if(m_lstOpen.begin(), m_lstOpen.end(),
                                   [p](const ObjectRef<UIPopup>& r) { return !r.Get() || r.Get() == p; }),
                    m_lstOpen.end());
    if (wasOpen) p->OnHiding();
    Tween::KillTarget(p->gameObject());
    // The killed tween may have stopped partway, so the scale is put back to full.
    p->gameObject()->GetTransform().SetLocalScale({1, 1, 1});
    p->gameObject()->SetActive(false);
}

void PopupManager::HideAll() {
    // Hide edits the open list, so the loop walks a copy, from the newest popup to the oldest.
    std::vector<ObjectRef<UIPopup>> open = m_lstOpen;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (UIPopup* p = it->Get()) Hide(p->m_strId);
}

bool PopupManager::IsShowing(const std::string& id) const {
    for (const auto& ref : m_lstOpen)
        if (UIPopup* p = ref.Get(); p && p->m_strId == id) return true;
    return false;
}

UIPopup* PopupManager::Top() const {
    for (auto it = m_lstOpen.rbegin(); it != m_lstOpen.rend(); ++it)
        if (UIPopup* p = it->Get()) return p;
    return nullptr;
}

// ---- paged snapping scroll view ---------------------------------------------------------

RectTransform* ScrollSnapRect::Content() const { return m_content.Get(); }

float ScrollSnapRect::PageWidth() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Size().x : 0.0f;
}

// Can be called again: the content object is reused while the page slots are destroyed and
// rebuilt. With a width of 800 and 3 pages the content is 2400 wide and the slots sit at 0, 800
// and 1600.
void ScrollSnapRect::Init(int pageCount) {
    GameObject* go = gameObject();
    if (!m_content.Get()) {
        GameObject* c = UIFactory::CreateRect("Content", go, {0, 0}, {0, 0}, {0, 0}, {0, 1});
        auto* rt = c->GetComponent<RectTransform>();
        rt->SetPivot({0, 0.5f});
        m_content = rt;
    }
    for (auto& ref : m_lstSlots)
        if (GameObject* s = ref.Get()) GameObject::Destroy(s);
    m_lstSlots.clear();
    const float w = PageWidth();
    RectTransform* content = m_content.Get();
    pageCount = std::max(0, pageCount);
    content->SetSizeDelta({w * (float)pageCount, 0});
    for (int i = 0; i < pageCount; ++i) {
        GameObject* slot = UIFactory::CreateRect("Page_" + std::to_string(i), content->gameObject(), {0, 0}, {w, 0},
                                                 {0, 0}, {0, 1});
        auto* rt = slot->GetComponent<RectTransform>();
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({w * (float)i, 0});
        m_lstSlots.emplace_back(slot);
    }
    // Set directly and not through SetCurrent, so a rebuild raises no page event.
    m_nCurrentPage = 0;
    PlaceContent(0);
}

GameObject* ScrollSnapRect::PageSlot(int page) const {
    if (page < 0 || page >= (int)m_lstSlots.size()) return nullptr;
    return m_lstSlots[page].Get();
}

bool ScrollSnapRect::AttachToPage(GameObject* child, int page) {
    GameObject* slot = PageSlot(page);
    if (!slot || !child) return false;
    child->SetParent(slot, false);
    if (auto* rt = child->GetComponent<RectTransform>()) rt->Stretch();
    return true;
}

void ScrollSnapRect::PlaceContent(float x) {
    if (RectTransform* c = m_content.Get()) c->SetAnchoredPosition({x, 0});
}

void ScrollSnapRect::SetCurrent(int page) {
    if (page == m_nCurrentPage) return;
    // Stored before the event, so listeners that read the current page get the new one.
    m_nCurrentPage = page;
    eventOnPageChanged(page);
}

void ScrollSnapRect::JumpToPage(int page) {
    // Tested first because std::clamp needs an upper bound that is not below the lower one.
    if (m_lstSlots.empty()) return;
    page = std::clamp(page, 0, PageCount() - 1);
    if (m_content.Get()) Tween::KillTarget(m_content->gameObject());
    // The content moves left to bring a page into view: page 2 at a width of 800 puts it at -1600.
    PlaceContent(-PageWidth() * (float)page);
    SetCurrent(page);
}

void ScrollSnapRect::LerpToPage(int page) {
    if (m_lstSlots.empty() || !m_content.Get()) return;
    page = std::clamp(page, 0, PageCount() - 1);
    GameObject* c = m_content->gameObject();
    Tween::KillTarget(c);
    const float from = m_content->AnchoredPosition().x;
    const float to = -PageWidth() * (float)page;
    // The tween runs on the content object, so the view is looked up again at each step.
    ObjectRef<ScrollSnapRect> self(this);
    Tween::Value(c, from, to, m_fSnapSeconds, [self](float x) {
        if (ScrollSnapRect* s = self.Get()) s->PlaceContent(x);
    })->SetEase(Ease::OutCubic);
    // The page and its event change as the glide starts, not when it arrives.
    SetCurrent(page);
}

void ScrollSnapRect::OnBeginDrag(PointerEventData& e) {
    if (!m_content.Get()) return;
    // Stops a running glide, so the content stays where it was caught and the drag goes on from
    // there.
    Tween::KillTarget(m_content->gameObject());
    m_fDragStartX = e.m_vPosition.x;
    m_fContentStartX = m_content->AnchoredPosition().x;
}

void ScrollSnapRect::OnDrag(PointerEventData& e) {
    if (!m_content.Get() || m_lstSlots.empty()) return;
    // Dividing by the scale turns pointer travel into the content's own units: 100 at scale 2
    // moves it by 50. The lower bound prevents a division by zero.
    const float scale = std::max(1e-4f, GetTransform().LossyScale().x);
    const float w = PageWidth();
    float x = m_fContentStartX + (e.m_vPosition.x - m_fDragStartX) / scale;
    // The content may be pulled a quarter page past either end: for 3 pages of 800 the range is
    // -1800 to 200.
    x = std::clamp(x, -w * (float)(PageCount() - 1) - w * 0.25f, w * 0.25f);
    PlaceContent(x);
}

void ScrollSnapRect::OnEndDrag(PointerEventData& e) {
    if (!m_content.Get() || m_lstSlots.empty()) return;
    const float w = PageWidth();
    const float moved = m_content->AnchoredPosition().x - m_fContentStartX;
    int page = m_nCurrentPage;
    // A drag turns one page at most, however long it is. At a share of 0.2 and a width of 800,
    // moving by -200 passes the 160 needed and leads to the next page; a shorter drag snaps back.
    // LerpToPage clamps the result at the ends.
    if (w > 0 && std::fabs(moved) > w * m_fSwipeShare) page += moved < 0 ? 1 : -1;
    LerpToPage(page);
}

void ScrollSnapRect::Update() {
    Vec2 wheel = Input::MouseScrollDelta();
    // The wait between wheel steps uses unscaled time, so it also runs out while game time is
    // stopped.
    if ((wheel.x == 0 && wheel.y == 0) || m_lstSlots.empty() || Time::UnscaledTime() < m_dWheelReadyAt) return;
    std::vector<UIHit> hits = EventSystem::RaycastAll(Input::MousePosition());
    GameObject* top = hits.empty() ? nullptr : hits.front().m_pObject;
    // The wheel counts when the topmost object under the pointer is this view or lies inside it,
    // so a view covered by something else stays still.
    if (!top || !(top == Owner() || top->IsChildOf(Owner()))) return;
    // Sideways scrolling takes precedence. The vertical value is negated, so -1 gives 1 and leads
    // to the next page.
    float d = wheel.x != 0 ? wheel.x : -wheel.y;
    int page = std::clamp(m_nCurrentPage + (d > 0 ? 1 : -1), 0, PageCount() - 1);
    // At the first or last page nothing moves, and no waiting time is started.
    if (page == m_nCurrentPage) return;
    m_dWheelReadyAt = Time::UnscaledTime() + m_fSnapSeconds;
    LerpToPage(page);
}

// ---- expandable list ------------------------------------------------------------------

void ExpandableList::Create(const std::vector<Json>& data, const RowTemplate& rowTemplate, GameObject* container,
                            ScrollRect* scroll, float expandSeconds) {
    m_lstData = data;
    m_lstRows.clear();
    m_bCreated = true;
    if (!rowTemplate || !container) return;
    for (size_t i = 0; i < data.size(); ++i) {
        GameObject* row = nullptr;
        {
            CreationBatch batch;  // the row's behaviours wake once it is whole
            row = rowTemplate(container);
        }
        if (!row) continue;
        row->SetName(row->Name() + "_" + std::to_string(i));
        row->SetActive(true);
        auto* item = row->GetComponent<ExpandableListItem>();
        if (!item) continue;
        item->Initialize(data[i]);
        item->Setup(data[i], false);
        m_lstRows.push_back(item);
        // Rows unfold from zero height one after another: row 5 starts 0.04 * 5 = 0.2 seconds
        // after row 0.
        if (expandSeconds > 0) {
            row->GetTransform().SetLocalScale({1, 0, 1});
            Tween::Scale(row, Vec3{1, 1, 1}, expandSeconds)->SetDelay(0.04f * (float)i)->SetEase(Ease::OutCubic);
        }
    }
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void ExpandableList::RefreshAll() {
    for (size_t i = 0; i < m_lstRows.size() && i < m_lstData.size(); ++i)
        if (m_lstRows[i]) m_lstRows[i]->Setup(m_lstData[i], false);
}

// ---- delayed call ----------------------------------------------------------------------

WaitId DelayedCall::Run(GameObject* owner, float seconds, std::function<void()> action) {
    // The owner is looked up again when the time is up. If it is gone or inactive at that moment
    // the action is dropped, not postponed.
    ObjectRef<GameObject> ref(owner);
    return Waits::After(owner, seconds, [ref, action = std::move(action)] {
        GameObject* go = ref.Get();
        if (go && go->ActiveInHierarchy() && action) action();
    });
}

}  // namespace engine
