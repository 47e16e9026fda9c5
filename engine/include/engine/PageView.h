#pragma once
// A horizontal pager over a ScrollRect on the same object. Each child of the
// scroll view's content is one page as wide as the pager, laid side by side;
// page i sits at the normalized horizontal position i * V / (W - V) (V the
// pager's width, W the content's), the first at 0 and the last at 1.
//
// - A drag moves the content freely; when it ends the pager snaps to the page
//   nearest to where the drag would carry on (the release point pushed on by
//   the drag's own travel times the sensitivity), but never more than one
//   page from the page shown before, so a hard flick does not skip pages.
// - On the desktop the mouse wheel over the pager (up or left: back, down or
//   right: on) and the left and right arrow keys step one page, while nothing
//   is drawn over the pager (a dialog above it keeps them).
// - A snap eases from the content's current position to the page's: each
//   frame the position moves the share (time since the snap began) x
//   smoothing of the way left, and the snap ends when that share reaches 1
//   (1 / smoothing seconds).
// The page shown changes when a drag ends or a step begins; the callback
// hears each change once.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"

namespace engine {

class PageView : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    float m_fSensitivity = 0;  // 0: the nearest page to the release point
    float m_fSmoothing = 4;
    bool m_bWheel = true;
    bool m_bArrowKeys = true;
    std::function<void(int page)> m_fnOnPageChanged;

    void Awake() override;
    void Update() override;
    // Recomputes the page positions from the content (done when woken; call
    // again after adding or removing pages).
    void InitPages();

    int PageCount() const { return (int)m_lstPositions.size(); }
    int CurrentPage() const { return m_nCurrent; }
    const std::vector<float>& PagePositions() const { return m_lstPositions; }
    bool IsSnapping() const { return !m_bStopped; }
    bool IsDragging() const { return m_bDragging; }
    float TargetPosition() const { return m_fTarget; }
    ScrollRect* Scroll() const { return m_scroll.Get(); }

    // Shows page i at once; outside the pages logs the warning "no page" and
    // changes nothing.
    bool JumpTo(int page);
    // Eases to page i (the same check).
    bool SnapTo(int page);
    // Eases one page on (delta > 0) or back (delta < 0); false at either end.
    bool Step(int delta);
    // Records the page shown and tells the callback when it changed.
    void SetCurrentPage(int page);

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Whether a tap at p (canvas pixels) would reach the pager or something
    // inside it, with nothing of another object drawn over it there.
    bool IsUncoveredAt(Vec2 p) const;

private:
    void BeginSnap(int page);

    ObjectRef<ScrollRect> m_scroll;
    std::vector<float> m_lstPositions;
    int m_nCurrent = -1;
    float m_fTarget = 0;
    float m_fElapsed = 0;
    float m_fDragStart = 0;
    bool m_bDragging = false;
    bool m_bStopped = true;
};

}  // namespace engine
