/*
 * Lights a hint arrow beside a button and keeps it in a free spot, and switches the button's
 * object on and off. Start finds the button, builds a default arrow if the template has none,
 * registers with the guide and subscribes to the press. SetArrowStatus then picks a variant and
 * shows it, and PlaceArrow tries four sides in screen space and keeps the one that covers least.
 * LateUpdate checks at intervals whether the button moved or its children changed. In a masked
 * list the arrow group moves out to the list and follows an anchor left under the button, so
 * enabling, disabling and destroying the button must be passed on to it.
 */
#include "core/ui/ViewGuideScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/anim/BaseFloat.h"
#include "core/config/Configures.h"
#include "core/seams/GuideSeam.h"
#include "engine/Log.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

const char* ViewGuideStatusName(ViewGuideStatusType s) {
    return s == ViewGuideStatusType::Show ? "Show" : "Hidden";
}

// Compares the exact name with the rows of both tables in turn; an empty name would match a row
// whose functionBtn is empty.
bool ViewGuideScript::IsGuidedName(const std::string& name) {
    for (const auto& [id, row] : Configures::viewOpen)
        if (row.functionBtn == name) return true;
    for (const auto& [id, row] : Configures::triggerTips)
        if (row.functionBtn == name) return true;
    return false;
}

// A second call on the same button keeps the component and its arrows and replaces the link and
// row.
ViewGuideScript* ViewGuideScript::Attach(engine::Button* button, LinkType link, engine::Behaviour* row) {
    if (!button) return nullptr;
    engine::GameObject* go = button->gameObject();
    ViewGuideScript* v = go->GetComponent<ViewGuideScript>();
    if (!v) v = go->AddComponent<ViewGuideScript>();
    v->m_eLink = link;
    v->m_link = engine::ObjectRef<engine::Behaviour>(row);
    return v;
}

const std::string& ViewGuideScript::Name() const { return gameObject()->Name(); }

void ViewGuideScript::BuildDefaultArrow() {
    using engine::UIFactory;
    // Fallback for an object without a RectTransform: 100 puts the arrow at 100 * 0.5 + 46 = 96.
    float h = 100;
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) h = rt->Size().y;
    engine::GameObject* group = UIFactory::CreateRect("GuideArrows", gameObject(), {0, h * 0.5f + 46}, {80, 80});
    engine::Image* arrow = UIFactory::CreateImage("Arrow0", group, {0, 0}, {72, 80}, engine::Color::White(),
                                                  engine::Resources::LoadSprite("Res/Guide/tip_arrow"));
    // As a raycast target the arrow could take presses meant for a button beneath it.
    arrow->m_bRaycastTarget = false;
    BaseFloat* bob = arrow->gameObject()->AddComponent<BaseFloat>();
    bob->m_fMoveTime = 0.45f;
    // Keep equal to kArrowBob, by which PlaceArrow widens the arrow's rectangle when it looks for
    // overlaps.
    bob->m_fMoveDis = 12;
    _guideGroup = group;
    _guideType = {engine::ObjectRef<engine::GameObject>(arrow->gameObject())};
    // Stays under the button when the group is lifted into a list. Arrows set by a template get no
    // anchor, and PlaceArrow leaves those where they are.
    m_anchor = UIFactory::CreateRect("GuideArrowsAnchor", gameObject(), {0, h * 0.5f + 46}, {80, 80});
}

void ViewGuideScript::Start() {
    _theButton = engine::ObjectRef<engine::Button>(gameObject()->GetComponent<engine::Button>());
    // Must come before the registration below, which deals with the arrows.
    if (!_guideGroup.Get() && _guideType.empty()) BuildDefaultArrow();
    // Registration: gating, the tip lookup, the arrows.
    Guide().AddGuideView(this);
    if (engine::Button* b = _theButton.Get()) b->eventOnClick.Subscribe([this] { OnClickedButton(); }, this);
}

// Switches off the whole set, not just the arrow in use, since a template may start with several
// active. Resetting the status lets a later Show pass the "no change" test.
void ViewGuideScript::ResetArrows() {
    for (auto& ref : _guideType)
        if (engine::GameObject* a = ref.Get()) a->SetActive(false);
    if (engine::GameObject* g = _guideGroup.Get()) g->SetActive(false);
    _arrowStatus = ViewGuideStatusType::Hidden;
}

void ViewGuideScript::SetViewOpenStatus(ViewGuideStatusType s) {
    _openStatus = s;
    gameObject()->SetActive(s == ViewGuideStatusType::Show);
}

void ViewGuideScript::SetArrowStatus(ViewGuideStatusType s) {
    // With three variants, type 2 picks the third; type 3 or -1 keeps the current arrow, or takes
    // the first if none was chosen yet.
    if (_tipsInfo > 0) {
        if (const TriggerTipsCfg* row = Configures::triggerTips.Find(_tipsInfo)) {
            // A "type" that is no index of the variants keeps the arrow in use.
            if (row->type >= 0 && row->type < (int)_guideType.size() && _guideType[row->type].Get())
                _theArrow = _guideType[row->type];
            else if (!_theArrow.Get() && !_guideType.empty())
                _theArrow = _guideType[0];
        }
    }
    if (!_theArrow.Get() && !_guideType.empty()) _theArrow = _guideType[0];
    engine::GameObject* group = _guideGroup.Get();
    engine::GameObject* arrow = _theArrow.Get();
    // An unchanged status stops here, so repeated calls neither log nor place again.
    if (!group || !arrow || s == _arrowStatus) return;
    bool show = s == ViewGuideStatusType::Show;
    // Active before PlaceArrow runs, which gives up on a group that is not active in the
    // hierarchy.
    group->SetActive(show);
    arrow->SetActive(show);
    _arrowStatus = s;
    if (show) PlaceArrow();
    engine::Log::Info("btn: " + Name() + " arrow status set to: " + ViewGuideStatusName(s));
}

namespace {

// From the edge of what the button shows to the arrow's centre: half the
// arrow's height, its bob and a little air, so even bobbed it touches nothing.
constexpr float kArrowGap = 58;
constexpr float kArrowBob = 12;   // how far the arrow bobs towards the button
// Frames between two checks for a moved button: four checks a second at 60 frames.
constexpr int kReplaceFrames = 15;

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both are tested before multiplying, as two negative gaps would give a positive area. Spans 0
    // to 10 and 6 to 20, both 5 high, share 4 * 5 = 20.
    return w > 0 && h > 0 ? w * h : 0.0f;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Tolerance against rounding: with an outer edge at 10, an inner edge at 9.6 still counts as
    // inside and 9.4 does not.
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Under(engine::GameObject* g, engine::GameObject* root) { return g && root && (g == root || g->IsChildOf(root)); }

}  // namespace

int ViewGuideScript::DescendantSignature() const {
    // The active objects under the button (outside its arrows): a bubble or a
    // price that comes or goes changes it.
    int n = 0;
    engine::GameObject* arrows = _guideGroup.Get();
    std::vector<engine::GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        for (int i = 0; i < g->ChildCount(); ++i) {
            engine::GameObject* c = g->Child(i);
            // Without this skip, moving the group out of the button would itself look like a
            // change.
            if (c == arrows || !c->ActiveSelf()) continue;
            // The + 1 makes child 0 count: the first child alone gives 1, the first and second
            // give 1 * 31 + 2 = 33.
            n = n * 31 + i + 1;
            stack.push_back(c);
        }
    }
    return n;
}

void ViewGuideScript::PlaceArrow() {
    engine::GameObject* group = _guideGroup.Get();
    engine::GameObject* anchor = m_anchor.Get();
    auto* grt = group ? group->GetComponent<engine::RectTransform>() : nullptr;
    auto* art = anchor ? anchor->GetComponent<engine::RectTransform>() : nullptr;
    auto* brt = gameObject()->GetComponent<engine::RectTransform>();
    if (!grt || !art || !brt || !group->ActiveInHierarchy()) return;
    // LateUpdate compares the button with the frame, signature and position noted here.
    m_nPlacedFrame = engine::Time::FrameCount();
    m_nPlacedSignature = DescendantSignature();
    engine::Rect own = brt->ScreenRect();
    m_fPlacedX = own.x;
    m_fPlacedY = own.y;

    // Where the arrow may go: the screen, narrowed by every list mask that
    // clips the button.
    engine::Rect bounds{0, 0, (float)engine::Screen::Width(), (float)engine::Screen::Height()};
    engine::GameObject* list = nullptr;
    // Each enabled mask up to the root narrows the bounds, while `list` keeps the innermost, met
    // first.
    for (engine::GameObject* g = gameObject()->Parent(); g; g = g->Parent())
        if (auto* mask = g->GetComponent<engine::RectMask2D>(); mask && mask->m_bEnabled)
            if (auto* mrt = g->GetComponent<engine::RectTransform>()) {
                bounds = Intersect(bounds, mrt->ScreenRect());
                if (!list) list = g;
            }
    // Skipped once the group hangs on this list. From the lift on it is no child of the button, so
    // OnDisable and OnDestroy must handle it.
    if (list && group->Parent() != list) {
        group->SetParent(list, true);
        group->SetAsLastSibling();
        m_bLifted = true;
    }

    // What it must not cover: the other buttons, the texts on screen (prices,
    // captions, counters) and what hangs on this button (its bubble).
    std::vector<engine::Rect> avoid;
    for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
        if (b.m_pObject && b.m_pObject != gameObject())
            if (auto* rt = b.m_pObject->GetComponent<engine::RectTransform>()) avoid.push_back(rt->ScreenRect());
    // A caption inside another button is counted besides that button, so covering it weighs more
    // than covering the bare face.
    for (engine::GameObject* t : engine::EventSystem::VisibleTextHolders())
        if (!Under(t, group))
            if (auto* rt = t->GetComponent<engine::RectTransform>()) avoid.push_back(rt->ScreenRect());
    std::vector<engine::GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        for (int i = 0; i < g->ChildCount(); ++i) {
            engine::GameObject* c = g->Child(i);
            if (c == group || !c->ActiveInHierarchy()) continue;
            if (c->GetComponent<engine::Graphic>())
                if (auto* rt = c->GetComponent<engine::RectTransform>()) {
                    engine::Rect r = rt->ScreenRect();
                    // Only what sticks out of the button: its face is not in the way.
                    if (!Inside(r, own)) avoid.push_back(r);
                }
            // Pushed even without a Graphic, since a plain group can hold visible children.
            stack.push_back(c);
        }
    }

    // The arrow stands clear of everything the button shows, caption and
    // bubble included: the sides are taken from their common outline.
    engine::Rect ext = own;
    {
        std::vector<engine::GameObject*> todo{gameObject()};
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            for (int i = 0; i < g->ChildCount(); ++i) {
                engine::GameObject* c = g->Child(i);
                // Counting the arrow's own image would push it further out at each placement.
                if (c == group || c == anchor || !c->ActiveInHierarchy()) continue;
                if (c->GetComponent<engine::Graphic>())
                    if (auto* rt = c->GetComponent<engine::RectTransform>()) {
                        engine::Rect r = rt->ScreenRect();
                        // Union by corners: a button from 0 to 100 and a caption from 80 to 130
                        // give 0 to 130.
                        float x0 = std::min(ext.x, r.x), y0 = std::min(ext.y, r.y);
                        float x1 = std::max(ext.x + ext.w, r.x + r.w), y1 = std::max(ext.y + ext.h, r.y + r.h);
                        ext = {x0, y0, x1 - x0, y1 - y0};
                    }
                todo.push_back(c);
            }
        }
    }
    engine::Vec2 size = brt->Size();
    // Pixels per local unit: a button 200 wide that covers 100 pixels gives 0.5, and a gap of 58 *
    // 0.5 = 29 pixels.
    float scale = size.x > 0 ? own.w / size.x : 1.0f;
    // Written as a negation so that NaN is caught too; `local` divides by this.
    if (!(scale > 0)) scale = 1.0f;
    engine::Vec2 c = own.Center();
    auto local = [&](float sx, float sy) { return engine::Vec2{(sx - c.x) / scale, (sy - c.y) / scale}; };
    const float gap = kArrowGap * scale;
    struct Side {
        engine::Vec2 pos;
        float turn;  // the arrow is drawn pointing down
    };
    // The index is what GetArrowSide returns, so keep the order. The outline sets the distance and
    // the button's own centre the other coordinate, so the arrow points at the button and not at
    // its bubble.
    const Side sides[4] = {{local(c.x, ext.y + ext.h + gap), 0},
                           {local(c.x, ext.y - gap), 180},
                           {local(ext.x + ext.w + gap, c.y), -90},
                           {local(ext.x - gap, c.y), 90}};
    // The anchor moves first, because a lifted group copies its place from it.
    auto put = [&](int i) {
        art->SetAnchoredPosition(sides[i].pos);
        anchor->GetTransform().SetLocalEulerZ(sides[i].turn);
        if (m_bLifted) {
            FollowAnchor();
        } else {
            grt->SetAnchoredPosition(sides[i].pos);
            group->GetTransform().SetLocalEulerZ(sides[i].turn);
        }
    };
    // Measures by really moving the arrow there, hence the last put after the trials.
    auto score = [&](int i) {
        put(i);
        engine::Rect r = grt->ScreenRect();
        // Widened on all four sides, as the bob turns with the arrow: 80 by 80 becomes 104 by 104.
        r = {r.x - kArrowBob, r.y - kArrowBob, r.w + 2 * kArrowBob, r.h + 2 * kArrowBob};
        if (!Inside(r, bounds)) return std::numeric_limits<float>::infinity();
        float covered = 0;
        for (const engine::Rect& a : avoid) covered += OverlapArea(r, a);
        return covered;
    };
    // Near the top, under a button is where the panels below the top bar
    // are drawn over it: the sides come first there.
    const bool nearTop = c.y > 0.6f * (float)engine::Screen::Height();
    // On a screen 1000 high, a button centred at 700 tries above, right, left, below; one at 500
    // tries above, below, right, left.
    const int order[4] = {0, nearTop ? 2 : 1, nearTop ? 3 : 2, nearTop ? 1 : 3};
    int best = 0;
    float bestScore = std::numeric_limits<float>::infinity();
    for (int i : order) {
        float sc = score(i);
        // Strictly less, so a tie goes to the side tried earlier.
        if (sc < bestScore) {
            best = i;
            bestScore = sc;
        }
        if (sc == 0) break;
    }
    // Nowhere on screen (a button at the very edge of a tiny list): above, as drawn.
    if (!std::isfinite(bestScore)) best = 0;
    m_nArrowSide = best;
    put(best);
}

void ViewGuideScript::FollowAnchor() {
    engine::GameObject* group = _guideGroup.Get();
    engine::GameObject* anchor = m_anchor.Get();
    if (!group || !anchor) return;
    // World values, since group and anchor have different parents once lifted.
    group->GetTransform().SetPosition(anchor->GetTransform().Position());
    group->GetTransform().SetEulerZ(anchor->GetTransform().EulerZ());
}

void ViewGuideScript::OnEnable() {
    // Lifted arrows live outside the button: they come and go with it.
    if (m_bLifted && _arrowStatus == ViewGuideStatusType::Show)
        if (engine::GameObject* g = _guideGroup.Get()) {
            g->SetActive(true);
            // The button may have moved while it was off.
            FollowAnchor();
        }
}

// Leaves _arrowStatus alone; OnEnable reads it to know whether the arrow was lit.
void ViewGuideScript::OnDisable() {
    if (m_bLifted)
        if (engine::GameObject* g = _guideGroup.Get()) g->SetActive(false);
}

// A lifted group would otherwise stay behind in the list.
void ViewGuideScript::OnDestroy() {
    if (m_bLifted)
        if (engine::GameObject* g = _guideGroup.Get()) engine::GameObject::Destroy(g);
}

void ViewGuideScript::LateUpdate() {
    if (_arrowStatus != ViewGuideStatusType::Show) return;
    // Done each frame, or a scrolling list would leave the arrow behind until the next check.
    if (m_bLifted) FollowAnchor();
    if (engine::Time::FrameCount() - m_nPlacedFrame < kReplaceFrames) return;
    m_nPlacedFrame = engine::Time::FrameCount();
    auto* brt = gameObject()->GetComponent<engine::RectTransform>();
    if (!brt) return;
    engine::Rect own = brt->ScreenRect();
    if (std::fabs(own.x - m_fPlacedX) > 1 || std::fabs(own.y - m_fPlacedY) > 1 ||
        DescendantSignature() != m_nPlacedSignature)
        PlaceArrow();
}

// The log line needs a tip, but the guide hears of a press without one too.
void ViewGuideScript::OnClickedButton() {
    if (_tipsInfo > 0)
        engine::Log::Info("You clicked the button: =========== " + Name() + " =========== " + std::to_string(_tipsInfo));
    Guide().OnGuideViewClicked(this);
}

}  // namespace core
