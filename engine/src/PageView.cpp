/*
 * Turns a horizontal scroll view into a pager that rests on whole pages. InitPages converts page
 * indices into normalized scroll positions, and wheel, arrow keys, drags and direct calls all
 * choose one of them. Except for JumpTo, they go through BeginSnap, which sets a target that
 * Update then approaches frame by frame. The positions are computed only in InitPages, so it must
 * run again when the pages or sizes change.
 */
#include "engine/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void PageView::Awake() {
    m_scroll = Owner()->GetComponent<ScrollRect>();
    // The pager moves the content itself; the scroll view's own glide after a
    // drag would carry it past the page.
    // The pager turns pages with the wheel itself.
    if (ScrollRect* sr = m_scroll.Get()) {
        sr->m_bInertia = false;
        sr->m_bWheel = false;
    }
    InitPages();
}

// The scroll range is the content width minus the view width. With a view of 100 and content of
// 300, three pages get 0, 0.5 and 1. If the content or a rect is missing, the list stays empty.
void PageView::InitPages() {
    m_lstPositions.clear();
    ScrollRect* sr = m_scroll.Get();
    RectTransform* content = sr ? sr->Content() : nullptr;
    auto* own = Owner()->GetComponent<RectTransform>();
    if (!content || !own) return;
    int pages = content->Owner()->ChildCount();
    float W = content->Size().x, V = own->Size().x;
    for (int i = 0; i < pages; ++i) {
        float p = W > V ? V * (float)i / (W - V) : 0.0f;
        m_lstPositions.push_back(std::clamp(p, 0.0f, 1.0f));
    }
    // The last page rests at the very end, even if the widths do not divide evenly.
    if (pages > 1) m_lstPositions.back() = 1.0f;
}

void PageView::Update() {
    ScrollRect* sr = m_scroll.Get();
    if (!sr) return;
    if (!m_bDragging && !sr->IsDragging()) {
        // One page per turn of the wheel: a wheel that keeps turning while a
        // snap runs waits for it (a touchpad sends many small turns).
        Vec2 wheel = Input::MouseScrollDelta();
        if (m_bWheel && m_bStopped && (wheel.x != 0 || wheel.y != 0) && IsUncoveredAt(Input::MousePosition())) {
            // Sideways movement wins over vertical. A negative y turns to the next page, a
            // positive one to the previous.
            float d = wheel.x != 0 ? wheel.x : -wheel.y;
            Step(d > 0 ? 1 : -1);
        }
        if (m_bArrowKeys && (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right))) {
            auto* own = Owner()->GetComponent<RectTransform>();
            if (own && IsUncoveredAt(own->ScreenRect().Center()))
                Step(Input::GetKeyDown(Key::Right) ? 1 : -1);
        }
    }
    if (m_bDragging || m_bStopped) return;
    m_fElapsed += Time::DeltaTime();
    // The share of the remaining gap covered per frame grows with time. With a smoothing of 4, t
    // reaches 1 after a quarter of a second; the view then lands exactly on the target.
    float t = m_fElapsed * m_fSmoothing;
    float cur = sr->HorizontalNormalizedPosition();
    sr->SetHorizontalNormalizedPosition(cur + (m_fTarget - cur) * std::min(1.0f, t));
    if (t >= 1) m_bStopped = true;
}

// Moves without a glide and reports the page after the view is in place; BeginSnap reports it
// before the move.
bool PageView::JumpTo(int page) {
    if (page < 0 || page >= PageCount()) {
        Log::Warning("no page");
        return false;
    }
    m_bStopped = true;
    m_fTarget = m_lstPositions[(size_t)page];
    if (ScrollRect* sr = m_scroll.Get()) {
        sr->StopMovement();
        sr->SetHorizontalNormalizedPosition(m_fTarget);
    }
    SetCurrentPage(page);
    return true;
}

bool PageView::SnapTo(int page) {
    if (page < 0 || page >= PageCount()) {
        Log::Warning("no page");
        return false;
    }
    BeginSnap(page);
    return true;
}

// Only the sign of delta matters. With no current page yet it counts from page 0, and at either
// end it returns false.
bool PageView::Step(int delta) {
    int from = std::max(m_nCurrent, 0);
    int to = std::clamp(from + (delta > 0 ? 1 : delta < 0 ? -1 : 0), 0, std::max(PageCount() - 1, 0));
    if (to == m_nCurrent || PageCount() == 0) return false;
    BeginSnap(to);
    return true;
}

// Callers check the range first, since the page indexes the list directly.
void PageView::BeginSnap(int page) {
    SetCurrentPage(page);
    m_fTarget = m_lstPositions[(size_t)page];
    m_fElapsed = 0;
    m_bStopped = false;
    if (ScrollRect* sr = m_scroll.Get()) sr->StopMovement();
}

void PageView::SetCurrentPage(int page) {
    if (page == m_nCurrent) return;
    m_nCurrent = page;
    if (m_fnOnPageChanged) m_fnOnPageChanged(page);
}

void PageView::OnBeginDrag(PointerEventData&) {
    m_bDragging = true;
    // A drag cancels a running snap, so Update does not pull against the pointer.
    m_bStopped = true;
    if (ScrollRect* sr = m_scroll.Get()) m_fDragStart = sr->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag(PointerEventData&) {
    m_bDragging = false;
    ScrollRect* sr = m_scroll.Get();
    if (!sr || m_lstPositions.empty()) return;
    float p = sr->HorizontalNormalizedPosition();
    // Extends the drag in its own direction: from 0.5 to 0.6 with a sensitivity of 3 is judged as
    // 0.9.
    float projected = std::clamp(p + (p - m_fDragStart) * m_fSensitivity, 0.0f, 1.0f);
    int nearest = 0;
    float best = std::fabs(m_lstPositions[0] - projected);
    for (int i = 1; i < PageCount(); ++i) {
        float d = std::fabs(m_lstPositions[(size_t)i] - projected);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    int target = nearest;
    // One drag turns at most one page: if page 2 is nearest while page 0 is current, it goes to
    // page 1.
    if (m_nCurrent >= 0 && nearest != m_nCurrent) target = nearest > m_nCurrent ? m_nCurrent + 1 : m_nCurrent - 1;
    BeginSnap(std::clamp(target, 0, PageCount() - 1));
}

bool PageView::IsUncoveredAt(Vec2 p) const {
    if (!Owner()->ActiveInHierarchy()) return false;
    std::vector<UIHit> hits = EventSystem::RaycastAll(p);
    // Only the first hit counts, so anything lying over the pager blocks it, while its own
    // descendants do not.
    if (hits.empty() || !hits.front().m_pObject) return false;
    GameObject* top = hits.front().m_pObject;
    return top == Owner() || top->IsChildOf(Owner());
}

}  // namespace engine
