/*
 * Keeps a tree of rectangles placed, drawn, laid out and answering to the pointer. Early in a
 * frame the input routing places the root canvases, finds what lies under the pointer and calls
 * handlers on it; controls and scroll views change their state there, a layout pass settles sizes,
 * and the canvases are then drawn by the world collector or the overlay pass. Placing, hit testing
 * and layout remember their last result and compare change counters on GameObject, plus copies or
 * hashes of public fields, to see whether it still holds. A new field that affects one of these
 * results must therefore join the matching key or hash. Ensure installs the hooks and has to run
 * again after the engine is initialized anew.
 */
#include "engine/UI.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <tuple>

#include "Fnv.h"
#include "engine/Device.h"
#include "engine/Effects.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

// The last sequence number given to a canvas; Canvas::OnAttach increments it first, so numbers
// start at 1. It is the last sort criterion, which gives canvases of equal layer and order a fixed
// drawing order.
uint64_t g_nCanvasSeq = 0;

// Rects that do not meet give a size of zero instead of a negative one. For a = {0,0,10,10} and b
// = {20,0,5,5}, x0 is 20 and x1 is 10, so the width becomes 0 and a clip built from it has no
// area.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around four corners, whatever their order. For a turned quad the box is larger
// than the quad, so a turned mask clips to its box and not to its own outline.
Rect QuadBounds(const Quad& q) {
    float x0 = q.p[0].x, x1 = q.p[0].x, y0 = q.p[0].y, y1 = q.p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.p[i].x);
        x1 = std::max(x1, q.p[i].x);
        y0 = std::min(y0, q.p[i].y);
        y1 = std::max(y1, q.p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Every attached layout group and content size fitter: the layout pass visits
// only the objects on the way to one of them.
std::vector<Component*>& LayoutRegistry() {
    static std::vector<Component*> s_layouts;
    return s_layouts;
}
// A repeated call adds no second entry, yet still marks the owner and counts a change. `group`
// tells a layout group from a size fitter.
void RegisterLayout(Component* c, bool group) {
    auto& reg = LayoutRegistry();
    if (std::find(reg.begin(), reg.end(), c) == reg.end()) reg.push_back(c);
    if (GameObject* o = c->Owner()) o->MarkLayoutHolder(group);
    GameObject::NoteLayoutChange();
}
// Called from both OnDetach and the destructor. The second call finds no entry and counts no
// change, and no dead component stays behind in the list of raw pointers.
void UnregisterLayout(Component* c) {
    auto& reg = LayoutRegistry();
    auto it = std::find(reg.begin(), reg.end(), c);
    if (it != reg.end()) {
        reg.erase(it);
        GameObject::NoteLayoutChange();
    }
}

// Every attached canvas, in no particular order; RootCanvases picks the root
// ones of the loaded scenes from it instead of walking every object.
std::vector<Canvas*>& CanvasRegistry() {
    // Holds raw pointers: Canvas::Unregister takes a canvas out on detach and again on
    // destruction, so the entries can be followed.
    static std::vector<Canvas*> s_canvases;
    return s_canvases;
}

// Whether the tree walk from the scene roots would reach `c` as a root canvas:
// every object from its root down to its owner active and not being
// destroyed, no canvas above it, and `c` the owner's first canvas.
bool ReachableRootCanvas(Canvas* c, const Scene* active, const Scene* persistent) {
    GameObject* owner = c->Owner();
    if (!owner || !c->IsAlive() || owner->GetComponent<Canvas>() != c) return false;
    const GameObject* root = owner;
    for (const GameObject* g = owner; g; g = g->Parent()) {
        if (!g->ActiveSelf() || g->IsPendingDestroy()) return false;
        if (g != owner && g->GetComponent<Canvas>()) return false;  // nested canvases draw with their parent
        root = g;
    }
    // The scene is asked of the topmost object, not of the owner. A root without a scene, or in a
    // scene that is neither the active nor the persistent one, leaves its canvas out of the list.
    const Scene* sc = root->GetScene();
    return sc && (sc == active || sc == persistent);
}

// Root canvases of the loaded scenes, in draw order (camera canvases first,
// then overlays; each by sorting layer, order and creation). The list is
// found again only when it can have changed: the objects on the way to a
// canvas (destruction, activation, parents, order, scenes, components and
// their enabling: GameObject::CanvasTreeChangeCount), the registry of
// canvases, the loaded scenes, or the sorting fields of a listed canvas
// (public fields, compared each call).
struct RootCanvasMemo {
    bool m_bValid = false;
    uint64_t m_nTree = 0, m_nRegistry = 0;
    int m_nInitCount = -1;
    const Scene* m_pActive = nullptr;
    const Scene* m_pPersistent = nullptr;
    // A copy of the values a canvas was sorted by. Callers write the mode, layer and order fields
    // directly and no counter moves, so the list can only notice such a write by comparing.
    struct SortKey {
        RenderMode m_eMode;
        int m_nLayer, m_nOrder;
        uint64_t m_nSeq;
        bool operator==(const SortKey&) const = default;
    };
    std::vector<Canvas*> m_lstRoots;
    // Runs parallel to m_lstRoots: entry i is the key root i had when the list was sorted.
    std::vector<SortKey> m_lstKeys;
};
// Moves when a canvas enters or leaves the registry, and also when one is attached again, because
// that gives it a new sequence number.
uint64_t g_nCanvasRegistryChanges = 0;

RootCanvasMemo& RootMemo() {
    static RootCanvasMemo s_memo;
    return s_memo;
}

RootCanvasMemo::SortKey SortKeyOf(const Canvas* c) {
    return {c->m_eRenderMode, c->m_nSortingLayer, c->m_nSortingOrder, c->Sequence()};
}

// Hands out the memo's own vector, which a later call may refill in place. Code that may change
// the tree during its walk goes through RootCanvases instead.
const std::vector<Canvas*>& RootCanvasList() {
    RootCanvasMemo& m = RootMemo();
    const Scene* active = SceneManager::ActiveScene();
    const Scene* persistent = &SceneManager::PersistentScene();
    if (m.m_bValid && m.m_nTree == GameObject::CanvasTreeChangeCount() && m.m_nRegistry == g_nCanvasRegistryChanges &&
        m.m_nInitCount == Engine::Get().InitCount() && m.m_pActive == active && m.m_pPersistent == persistent) {
        // The listed pointers are followed only once the counters match. A canvas that left the
        // registry has moved g_nCanvasRegistryChanges, so every pointer compared here still leads
        // to a registered canvas.
        bool same = true;
        for (size_t i = 0; i < m.m_lstRoots.size() && same; ++i) same = SortKeyOf(m.m_lstRoots[i]) == m.m_lstKeys[i];
        if (same) return m.m_lstRoots;
    }
    std::vector<Canvas*>& out = m.m_lstRoots;
    out.clear();
    for (Canvas* c : CanvasRegistry())
        if (c->Enabled() && ReachableRootCanvas(c, active, persistent)) out.push_back(c);
    // The overlay flag comes first in the tuple, so it outweighs layer and order: a camera canvas
    // of order 10 gives (0, 0, 10) and an overlay of order -5 gives (1, 0, -5), and the overlay is
    // still drawn later, on top.
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int ma = a->m_eRenderMode == RenderMode::ScreenSpaceOverlay, mb = b->m_eRenderMode == RenderMode::ScreenSpaceOverlay;
        return std::make_tuple(ma, a->m_nSortingLayer, a->m_nSortingOrder, a->Sequence()) <
               std::make_tuple(mb, b->m_nSortingLayer, b->m_nSortingOrder, b->Sequence());
    });
    m.m_lstKeys.clear();
    for (Canvas* c : out) m.m_lstKeys.push_back(SortKeyOf(c));
    m.m_bValid = true;
    m.m_nTree = GameObject::CanvasTreeChangeCount();
    m.m_nRegistry = g_nCanvasRegistryChanges;
    m.m_nInitCount = Engine::Get().InitCount();
    m.m_pActive = active;
    m.m_pPersistent = persistent;
    return out;
}

// A copy: callers may change the tree while they walk it.
std::vector<Canvas*> RootCanvases() { return RootCanvasList(); }

// Every root canvas takes the screen's size and its place (before the layout,
// the hit test and the drawing read their rects).
void PlaceRootCanvases() {
    // Placing a canvas changes no tree (its rect transform exists), so the
    // list stays as it is meanwhile; a new list is walked by its copy.
    static std::vector<Canvas*> s_roots;  // reused: no allocation per frame
    // Protects s_roots. A call made while the loop below runs would refill the vector under its
    // iterators, so an inner call walks a copy of its own and leaves s_roots alone.
    static int s_nDepth = 0;
    if (s_nDepth > 0) {
        for (Canvas* c : RootCanvases()) c->UpdateRootRect();
        return;
    }
    ++s_nDepth;
    s_roots = RootCanvasList();
    // The list holds root canvases only, so PlaceRoot is called directly and saves the walk up the
    // parents that UpdateRootRect makes.
    for (Canvas* c : s_roots) c->PlaceRoot();
    --s_nDepth;
}

// A graphic that may take the pointer, with the clip in force at its place in the tree. m_clip
// means something only when m_bClipped is true, since the walk starts with an empty rect and no
// mask.
struct Candidate {
    Graphic* m_pGraphic;
    Rect m_clip;
    bool m_bClipped;
};

// Families the hit test asks about; objects holding none of them (plain
// containers and layout holders) are only walked through.
const uint32_t kGroupFamily =
    GameObject::RegisterComponentFamily([](const Component& c) { return ComponentCast<CanvasGroup>(&c) != nullptr; });
const uint32_t kMaskFamily =
    GameObject::RegisterComponentFamily([](const Component& c) { return ComponentCast<RectMask2D>(&c) != nullptr; });
const uint32_t kGraphicFamily =
    GameObject::RegisterComponentFamily([](const Component& c) { return ComponentCast<Graphic>(&c) != nullptr; });

// Appends graphics in drawing order: an object's own before those of its children, and earlier
// siblings before later ones. RaycastAll reads the list from the back to meet the front-most
// first. Clip and blocking are passed by value, so a change reaches only the subtree below it.
void CollectTargets(GameObject& go, std::vector<Candidate>& out, Rect clip, bool clipped, bool blocked) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    const uint32_t families = go.ComponentFamilies();
    // One pass over the components finds the first group, mask and rect.
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    RectTransform* rect = nullptr;
    // The rect is needed only together with a mask, so objects with neither a group nor a mask
    // skip this pass altogether.
    if (families & (kGroupFamily | kMaskFamily))
        for (auto& c : go.Components()) {
            if (!c->IsAlive()) continue;
            if (!group) group = ComponentCast<CanvasGroup>(c.get());
            if (!mask) mask = ComponentCast<RectMask2D>(c.get());
            if (!rect) rect = ComponentCast<RectTransform>(c.get());
        }
    if (group) {
        // The order of the two tests matters. Ignoring the parents first lifts an inherited block,
        // and then the group's own setting may block again; the other way round a group with both
        // settings would let raycasts through.
        if (group->m_bIgnoreParentGroups) blocked = false;
        if (!group->m_bBlocksRaycasts) blocked = true;
    }
    // The outermost mask sets the clip and inner ones can only narrow it. The clip is in force
    // before this object's own graphics are gathered, so a mask also cuts the graphic on its own
    // object. A mask without a rect transform clips nothing.
    if (mask && mask->m_bEnabled && rect) {
        Rect r = rect->ScreenRect();
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    if (!blocked && (families & kGraphicFamily))
        for (auto& c : go.Components())
            if (c->IsAlive())
                if (auto* gr = ComponentCast<Graphic>(c.get()); gr && gr->Enabled() && gr->m_bRaycastTarget)
                    out.push_back({gr, clip, clipped});
    // The children of a blocked object are visited all the same, because a group further down may
    // ignore its parents and take raycasts again.
    for (auto& ch : go.Children()) CollectTargets(*ch, out, clip, clipped, blocked);
}

// Draws an object's graphics and then its children, so children lie on top. Group alphas multiply
// on the way down: 0.5 under 0.5 draws at 0.25, while a group that ignores its parents starts
// again from its own value.
void DrawTree(GameObject& go, IRenderBackend& be, float alpha, Rect clip, bool clipped) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    if (auto* g = go.GetComponent<CanvasGroup>()) alpha = g->m_bIgnoreParentGroups ? g->m_fAlpha : alpha * g->m_fAlpha;
    bool changedClip = false;
    Rect oldClip = clip;
    bool oldClipped = clipped;
    if (auto* m = go.GetComponent<RectMask2D>(); m && m->m_bEnabled)
        if (auto* rt = go.GetComponent<RectTransform>()) {
            Rect r = rt->ScreenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
            changedClip = true;
            be.SetClip(&clip);
        }
    // A faded-out object ends the walk for its whole subtree, so a group below it that ignores its
    // parents is not reached either.
    if (alpha > 0.001f) {
        UIDrawContext ctx{&be, alpha};
        for (auto* gr : go.GetComponents<Graphic>())
            if (gr->Enabled()) gr->Draw(ctx);
        for (auto& ch : go.Children()) DrawTree(*ch, be, alpha, clip, clipped);
    }
    // The backend holds one clip at a time. The siblings drawn next expect the clip that was in
    // force before this object, or none when no mask lies above.
    if (changedClip) be.SetClip(oldClipped ? &oldClip : nullptr);
}

// Places the canvas once more right before drawing, as the camera or the screen may have changed
// since the last placing. The clip is cleared at the end so that whatever is drawn next starts
// without one.
void DrawCanvas(Canvas* c, IRenderBackend& be) {
    c->UpdateRootRect();
    DrawTree(*c->Owner(), be, 1.0f, {}, false);
    be.SetClip(nullptr);
}

// Draws the canvases that have no camera to be drawn by: overlays, and camera canvases while no
// camera exists. The world collector takes exactly the opposite case, so with an unchanged camera
// a canvas is drawn by one of the two and not by both.
class UiPass : public RenderPass {
public:
    int Order() const override { return 100; }
    void Draw(IRenderBackend& be) override {
        EventSystem::Ensure();
        for (Canvas* c : RootCanvases())
            if (c->m_eRenderMode == RenderMode::ScreenSpaceOverlay || !c->CanvasCamera()) DrawCanvas(c, be);
    }
};

// Runs its body once per process, however often the engine is initialized. The pass is static
// because the renderer is given its address.
void InstallRendering() {
    static bool s_bDone = false;
    if (s_bDone) return;
    s_bDone = true;
    static UiPass s_pass;
    Renderer::AddPass(&s_pass);
    // Camera canvases sort with the world's sprites by their layer and order.
    Renderer::AddWorldCollector([](std::vector<Renderer::WorldItem>& out) {
        // Layouts have to settle before the canvases are collected. The pass also places the root
        // canvases, so drawing reads final rects.
        LayoutRebuilder::RebuildAll();
        for (Canvas* c : RootCanvases()) {
            if (c->m_eRenderMode != RenderMode::ScreenSpaceCamera || !c->CanvasCamera()) continue;
            Renderer::WorldItem it;
            it.m_nLayer = c->m_nSortingLayer;
            it.m_nOrder = c->m_nSortingOrder;
            // The item is drawn later than it is collected. The reference lets a canvas destroyed
            // in between draw nothing, where a raw pointer would dangle.
            ObjectRef<Canvas> ref(c);
            it.m_fnDraw = [ref](IRenderBackend& be) {
                if (Canvas* cc = ref.Get()) DrawCanvas(cc, be);
            };
            out.push_back(std::move(it));
        }
    });
}

// ---- Pointer routing state ----

// What the hit test under a still pointer depends on beyond the objects
// themselves (whose changes GameObject::UiChangeCount counts): the screen, the
// main camera's zoom and each root canvas's drawing order and placement.
struct HitKey {
    Vec2 m_vPointer{0, 0};
    uint64_t m_nUiChanges = 0;
    int m_nScreenW = 0, m_nScreenH = 0;
    const Camera* m_pMainCamera = nullptr;
    float m_fOrthoSize = 0;
    // The two pointers serve as identities: they are compared between keys and not followed, so a
    // key may outlive the canvas or camera it names.
    struct CanvasKey {
        const Canvas* m_pCanvas;
        RenderMode m_eMode;
        int m_nLayer, m_nOrder;
        float m_fPlane;
        const Camera* m_pCamera;
        bool operator==(const CanvasKey&) const = default;
    };
    // Kept in drawing order. Vectors compare element by element, so two canvases that merely trade
    // places already make the keys differ.
    std::vector<CanvasKey> m_lstCanvases;
    bool operator==(const HitKey&) const = default;
};

// Walks the root canvases and fills a new list, which costs more than comparing counters. For that
// reason the callers build a key for comparison only while the button is held, and otherwise just
// to record the state after a test.
HitKey CurrentHitKey(Vec2 pointer) {
    HitKey k;
    k.m_vPointer = pointer;
    k.m_nUiChanges = GameObject::UiChangeCount();
    k.m_nScreenW = Screen::Width();
    k.m_nScreenH = Screen::Height();
    k.m_pMainCamera = Camera::Main();
    k.m_fOrthoSize = k.m_pMainCamera ? k.m_pMainCamera->m_fOrthographicSize : 0;
    for (Canvas* c : RootCanvases())
        k.m_lstCanvases.push_back({c, c->m_eRenderMode, c->m_nSortingLayer, c->m_nSortingOrder, c->m_fPlaneDistance,
                                   c->CanvasCamera()});
    return k;
}

// What the pointer routing remembers between frames. EventSystem::Reset clears the event data, the
// targets and the stored hits; the hook ids and the enabled flag outlive it.
struct RoutingState {
    int m_nInstalledGen = -1;
    // A negative id means that no hook is installed; Ensure removes only ids from 0 up.
    int m_nInputHook = -1, m_nFrameHook = -1;
    bool m_bEnabled = true;
    PointerEventData m_data;
    // The object last hit and all its parents, the hit object first.
    std::vector<ObjectRef<GameObject>> m_lstHovered;
    // References rather than pointers: an object destroyed while the button is held reads as null
    // on release. m_press is the object that took the press or would take the click, and
    // m_rawPress is the hit object itself.
    ObjectRef<GameObject> m_press, m_drag, m_rawPress;
    Vec2 m_vLast{0, 0};
    // The state of the last hit test; while it holds and no button goes down
    // or up, the hovered chain cannot have changed.
    bool m_bHitValid = false;
    HitKey m_lastHit;
    // The pointer events seen by the routing's last look at the pointer.
    uint64_t m_nRoutedEvents = 0;
    // HitsAtPointer's answer, the state it was found in and the pointer
    // events it had seen; the objects hit, to drop those destroyed since.
    bool m_bPointerHitsValid = false;
    HitKey m_pointerHitsKey;
    uint64_t m_nPointerHitsEvents = 0;
    std::vector<UIHit> m_lstPointerHits;
    std::vector<ObjectRef<GameObject>> m_lstPointerHitRefs;
};

RoutingState& R() {
    static RoutingState s;
    return s;
}

// Looks for an interface on the object and then upwards, which is how a press on a button's
// caption reaches the button. Inactive objects and disabled behaviours are passed over and the
// search goes on above them. Null in gives null out.
template <class I>
GameObject* FindHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent()) {
        if (!g->ActiveInHierarchy()) continue;
        for (auto& c : g->Components()) {
            auto* b = ComponentCast<Behaviour>(c.get());
            if (b && !b->IsActiveAndEnabled()) continue;
            if (ComponentCast<I>(c.get())) return g;
        }
    }
    return nullptr;
}

template <class I, class F>
bool Execute(GameObject* go, F call) {
    if (!go || go->IsPendingDestroy()) return false;
    bool any = false;
    std::vector<I*> handlers;
    for (auto& c : go->Components()) {
        auto* b = ComponentCast<Behaviour>(c.get());
        if (b && !b->IsActiveAndEnabled()) continue;
        if (auto* h = ComponentCast<I>(c.get())) handlers.push_back(h);
    }
    for (I* h : handlers) {
        call(h);
        any = true;
    }
    return any;
}

// Compares the old chain of hovered objects with the new one and tells only the objects that
// differ. Moving from button A to button B inside panel P turns {A, P} into {B, P}: A gets an
// exit, B an enter, and P hears nothing. A null `top` sends an exit to everything hovered.
void HandleEnterExit(GameObject* top) {
    RoutingState& s = R();
    std::vector<GameObject*> chain;
    for (GameObject* g = top; g; g = g->Parent()) chain.push_back(g);
    auto inChain = [&](GameObject* g) { return std::find(chain.begin(), chain.end(), g) != chain.end(); };
    std::vector<GameObject*> old;
    for (auto& r : s.m_lstHovered)
        if (GameObject* g = r.Get()) old.push_back(g);
    s.m_data.m_pPointerEnter = top;
    for (GameObject* g : old)
        if (!inChain(g)) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(s.m_data); });
    // The chain runs from the hit object upwards, so walking it backwards lets parents hear the
    // enter before their children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (std::find(old.begin(), old.end(), *it) == old.end())
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler* h) { h->OnPointerEnter(s.m_data); });
    s.m_lstHovered.clear();
    // Stored after all calls, so handlers run while the old chain is still the recorded one.
    for (GameObject* g : chain) s.m_lstHovered.emplace_back(g);
}

}  // namespace

// ---- RectTransform ---------------------------------------------------------------

void RectTransform::OnAttach() {
    if (Owner()) GetTransform().MarkUiRelevant();
}

// In the parent's own local space, whose origin is the parent's pivot. Without a parent rect the
// result is empty at the origin: anchors then add nothing and the size delta is the whole size,
// which is what a root canvas relies on. Asking for it climbs the chain of parent rects, since
// each size may depend on the one above.
Rect RectTransform::ParentRect() const {
    GameObject* p = Owner() ? Owner()->Parent() : nullptr;
    if (p)
        if (auto* prt = p->GetComponent<RectTransform>()) return prt->LocalRect();
    return {0, 0, 0, 0};
}

// The point in the parent's space from which the anchored position counts: the pivot's fraction of
// the way between the two anchors. With a parent rect of {-100,-50,200,100}, anchors (0,0) to
// (1,1) and a pivot of 0.5, it is (0,0), the parent's centre.
Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vec2 aMin{pr.x + pr.w * m_vAnchorMin.x, pr.y + pr.h * m_vAnchorMin.y};
    Vec2 aMax{pr.x + pr.w * m_vAnchorMax.x, pr.y + pr.h * m_vAnchorMax.y};
    return {aMin.x + (aMax.x - aMin.x) * m_vPivot.x, aMin.y + (aMax.y - aMin.y) * m_vPivot.y};
}

// The anchors give a share of the parent and the size delta is added to it. A parent 200 wide,
// anchors from 0.25 to 0.75 and a delta of -20 give 200 * 0.5 - 20 = 80. With both anchors on one
// point, the delta is the size.
Vec2 RectTransform::Size() const {
    Rect pr = ParentRect();
    return {pr.w * (m_vAnchorMax.x - m_vAnchorMin.x) + m_vSizeDelta.x, pr.h * (m_vAnchorMax.y - m_vAnchorMin.y) + m_vSizeDelta.y};
}

// The origin is the pivot, so the rect usually starts at negative coordinates: a size of 80 x 40
// with pivot (0,1) gives {0,-40,80,40}, hanging below its origin.
Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-m_vPivot.x * s.x, -m_vPivot.y * s.y, s.x, s.y};
}

// Worked out from the transform on each call and not stored. When the parent's size, the anchors
// or the pivot change, the same local position gives another answer, so ChangeGeometry has to save
// and restore it.
Vec2 RectTransform::AnchoredPosition() const {
    if (!Owner()) return {0, 0};
    return GetTransform().LocalPosition().XY() - AnchorReference();
}

// Writes the transform's x and y only; the depth stays as it was.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (!Owner()) return;
    Vec2 ref = AnchorReference();
    Vec3 lp = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

// The one way through which anchors, pivot and size delta change on an attached rect. Positions
// live in the transform, so after a change they must be written again. A child anchored to the
// right edge of a 100 wide parent with its pivot there has its reference move by 50 when the
// parent grows to 150, and its local x must move along.
template <class F>
void RectTransform::ChangeGeometry(F fn) {
    // Without an owner there is no transform and there are no children to keep in place, so only
    // the fields change.
    if (!Owner()) {
        fn();
        return;
    }
    if (Owner()->LayoutRoles()) GameObject::NoteLayoutChange();
    // Keep every rect below at its anchored position while this one changes.
    std::vector<std::pair<RectTransform*, Vec2>> saved;
    // Goes down only through objects that hold a rect transform. Below one that does not,
    // ParentRect is empty, so nothing there depends on the size changed here.
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        for (auto& ch : g->Children())
            if (auto* rt = ch->GetComponent<RectTransform>()) {
                saved.push_back({rt, rt->AnchoredPosition()});
                collect(ch.get());
            }
    };
    // Both this position and those below have to be read before fn runs, because they are measured
    // against the sizes that fn is about to change.
    Vec2 mine = AnchoredPosition();
    collect(Owner());
    fn();
    SetAnchoredPosition(mine);
    // The order of the entries does not matter: a reference point depends on sizes, which are all
    // final by now, and not on the positions being written.
    for (auto& [rt, p] : saved) rt->SetAnchoredPosition(p);
}

// Setting the value already held returns at once, here and in the setters below. The layout pass
// relies on that: it sets the same values again on each run and must not count as a change when
// nothing moved.
void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == m_vAnchorMin) return;
    ChangeGeometry([&] { m_vAnchorMin = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == m_vAnchorMax) return;
    ChangeGeometry([&] { m_vAnchorMax = v; });
}
// Changes both anchors in one step, so the rects below are saved and restored once and no state
// with only one anchor moved is ever seen.
void RectTransform::SetAnchors(Vec2 mn, Vec2 mx) {
    if (mn == m_vAnchorMin && mx == m_vAnchorMax) return;
    ChangeGeometry([&] {
        m_vAnchorMin = mn;
        m_vAnchorMax = mx;
    });
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == m_vPivot) return;
    ChangeGeometry([&] { m_vPivot = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == m_vSizeDelta) return;
    ChangeGeometry([&] { m_vSizeDelta = v; });
}

// The reverse of Size: to be 80 wide under a 200 wide parent with anchors from 0.25 to 0.75, the
// delta becomes 80 - 100 = -20. The delta is fixed at that moment, so the rect still follows later
// changes of the parent.
void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    SetSizeDelta({size.x - pr.w * (m_vAnchorMax.x - m_vAnchorMin.x), size.y - pr.h * (m_vAnchorMax.y - m_vAnchorMin.y)});
}

// Axis 0 is the width and any other value the height; the other dimension keeps its present size.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 s = Size();
    if (axis == 0)
        s.x = size;
    else
        s.y = size;
    SetSize(s);
}

// For a rect stretched over a 200 wide parent with 10 free at the left and 30 at the right, pivot
// 0.5: the size is 160 and the anchored x is -10, so the result is -10 - 80 + 100 = 10.
Vec2 RectTransform::OffsetMin() const {
    Vec2 ap = AnchoredPosition(), s = Size();
    Rect pr = ParentRect();
    // offsetMin = lower-left corner minus the lower-left anchor point.
    Vec2 anchorSpan{pr.w * (m_vAnchorMax.x - m_vAnchorMin.x), pr.h * (m_vAnchorMax.y - m_vAnchorMin.y)};
    return {ap.x - s.x * m_vPivot.x + anchorSpan.x * m_vPivot.x, ap.y - s.y * m_vPivot.y + anchorSpan.y * m_vPivot.y};
}

// The upper right corner seen from the upper right anchor. With the lower offset at 10 and a size
// delta of -40 it is -30, meaning 30 inside the parent's right edge.
Vec2 RectTransform::OffsetMax() const {
    Vec2 mn = OffsetMin();
    return {mn.x + m_vSizeDelta.x, mn.y + m_vSizeDelta.y};
}

// Moves the lower left corner and keeps the upper right one, which has to be read before anything
// is written. With the upper offset at -30, a new lower offset of 20 gives a delta of -50 and, for
// pivot 0.5, a position of 20 - 25 = -5.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 mx = OffsetMax();
    Vec2 sd{mx.x - v.x, mx.y - v.y};
    Vec2 ap{v.x + sd.x * m_vPivot.x, v.y + sd.y * m_vPivot.y};
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

// The counterpart of SetOffsetMin: the lower left corner stays and the upper right one moves.
void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 mn = OffsetMin();
    Vec2 sd{v.x - mn.x, v.y - mn.y};
    Vec2 ap{mn.x + sd.x * m_vPivot.x, mn.y + sd.y * m_vPivot.y};
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

// The arguments are the free space left at each edge of the parent; a negative one lets the rect
// reach past that edge. The three fields change in one ChangeGeometry call, so the subtree is
// saved and restored only once for them.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    ChangeGeometry([&] {
        m_vAnchorMin = {0, 0};
        m_vAnchorMax = {1, 1};
        m_vSizeDelta = {-(left + right), -(bottom + top)};
    });
    // With the anchors at the parent's corners the rect spans
    // [left, W - right] x [bottom, H - top]; its pivot point sits at
    // left + (W - left - right) * pivot, which is the anchor reference plus
    // left - (left + right) * pivot.
    SetAnchoredPosition({left - (left + right) * m_vPivot.x, bottom - (bottom + top) * m_vPivot.y});
}

// The order is lower left, lower right, upper right, upper left, as seen in the rect's own space;
// ScreenQuad keeps it.
void RectTransform::WorldCorners(Vec3 out[4]) const {
    Rect r = LocalRect();
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x + r.w, r.y, 0});
    out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = t.TransformPoint({r.x, r.y + r.h, 0});
}

// Without a canvas camera the world's x and y are already screen pixels, because PlaceRoot puts
// such a canvas at the middle of the screen and scales it by the scale factor.
Vec2 RectTransform::WorldToScreen(Vec3 world) const {
    Canvas* c = RootCanvas();
    if (c)
        if (Camera* cam = c->CanvasCamera()) return cam->WorldToScreenPoint(world);
    return world.XY();
}

Vec3 RectTransform::ScreenToWorld(Vec2 screen) const {
    Canvas* c = RootCanvas();
    if (c)
        if (Camera* cam = c->CanvasCamera()) return cam->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

Quad RectTransform::ScreenQuad() const {
    Vec3 w[4];
    WorldCorners(w);
    Quad q;
    for (int i = 0; i < 4; ++i) q.p[i] = WorldToScreen(w[i]);
    return q;
}

// For a turned rect this is the box around it. ContainsScreenPoint tests the true shape instead.
Rect RectTransform::ScreenRect() const { return QuadBounds(ScreenQuad()); }

// A false result means that `local` must not be used: there is no owner, or the way back through
// the transform gave a value that is not finite.
bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    if (!Owner()) return false;
    Vec3 l = GetTransform().InverseTransformPoint(ScreenToWorld(screen));
    local = l.XY();
    return std::isfinite(local.x) && std::isfinite(local.y);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return WorldToScreen(GetTransform().TransformPoint({local.x, local.y, 0})); }

// The point is taken into the rect's space rather than the rect to the screen, so turned and
// scaled rects are hit by their real outline.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 l;
    if (!ScreenToLocal(screen, l)) return false;
    return LocalRect().Contains(l);
}

Canvas* RectTransform::GetCanvas() const { return Owner() ? Owner()->GetComponentInParent<Canvas>() : nullptr; }

// Climbs to the top and keeps overwriting the find, so the outermost canvas wins, while GetCanvas
// stops at the nearest one. The outermost one decides which camera applies.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* g = Owner(); g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::Refresh() { SetAnchoredPosition(AnchoredPosition()); }

// ---- Canvas ------------------------------------------------------------------------

Canvas::~Canvas() { Unregister(); }

void Canvas::Unregister() {
    auto& reg = CanvasRegistry();
    auto it = std::find(reg.begin(), reg.end(), this);
    if (it != reg.end()) {
        reg.erase(it);
        ++g_nCanvasRegistryChanges;
    }
}

void Canvas::OnDetach() {
    Behaviour::OnDetach();
    Unregister();
}

void Canvas::OnAttach() {
    Behaviour::OnAttach();
    // Attaching again gives a new number, so a canvas attached anew is drawn after others of the
    // same layer and order.
    m_nSeq = ++g_nCanvasSeq;
    if (std::find(CanvasRegistry().begin(), CanvasRegistry().end(), this) == CanvasRegistry().end())
        CanvasRegistry().push_back(this);
    ++g_nCanvasRegistryChanges;  // a new sequence number
    // Placing the canvas writes to its rect transform, so one must exist from the start.
    if (Owner() && !Owner()->GetComponent<RectTransform>()) Owner()->AddComponent<RectTransform>();
    EventSystem::Ensure();
}

void Canvas::Awake() { EventSystem::Ensure(); }

// The first live scaler on the object: components are appended, so the one
// found stays the first for as long as it lives.
CanvasScaler* Canvas::Scaler() const {
    GameObject* owner = Owner();
    if (!owner) return nullptr;
    // The stored scaler counts only while it lives and still sits on this object. When none was
    // found the lookup is made again on each call, so a scaler added later is picked up.
    if (CanvasScaler* s = m_scaler.Get(); s && s->Owner() == owner) return s;
    CanvasScaler* s = owner->GetComponent<CanvasScaler>();
    m_scaler = ObjectRef<CanvasScaler>(s);
    return s;
}

float Canvas::ScaleFactor() const {
    if (auto* s = Scaler()) return s->ScaleFactor();
    return 1.0f;
}

// Also true for a canvas without an owner; UpdateRootRect tests for the owner first.
bool Canvas::IsRootCanvas() const {
    for (GameObject* g = Owner() ? Owner()->Parent() : nullptr; g; g = g->Parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

// Null tells callers to work in plain screen pixels. A camera canvas without a camera of its own
// uses the main one, and while there is no main camera either, it is treated like an overlay.
Camera* Canvas::CanvasCamera() const {
    if (m_eRenderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    if (Camera* c = m_pWorldCamera.Get()) return c;
    return Camera::Main();
}

// The entry for any canvas: nested ones are left alone. PlaceRoot itself makes no such test and
// follows Owner() directly, so it is for callers that already know they hold an attached root.
void Canvas::UpdateRootRect() {
    if (!Owner() || !IsRootCanvas()) return;
    PlaceRoot();
}

// Sizes the root rect so that it covers the screen once scaled. A 1920 x 1080 screen with a factor
// of 1.5 gives a canvas of 1280 x 720 units, scaled by 1.5 and centred at (960, 540).
void Canvas::PlaceRoot() {
    RectTransform* rt = m_rect.Get();
    if (!rt || rt->Owner() != Owner()) {
        rt = Owner()->GetComponent<RectTransform>();
        if (!rt) rt = Owner()->AddComponent<RectTransform>();
        m_rect = ObjectRef<RectTransform>(rt);
    }
    float sf = ScaleFactor();
    // The size below is divided by the factor, so zero, negative, infinite or NaN values are
    // replaced by 1. Writing the test as a negation catches NaN, which fails every comparison.
    if (!(sf > 0) || !std::isfinite(sf)) sf = 1;
    Vec2 size{Screen::Width() / sf, Screen::Height() / sf};
    // The fields are compared first because ChangeGeometry counts a layout change and walks the
    // subtree, which would happen on each frame otherwise.
    if (rt->m_vAnchorMin != Vec2{0, 0} || rt->m_vAnchorMax != Vec2{0, 0} || rt->m_vPivot != Vec2{0.5f, 0.5f} ||
        rt->m_vSizeDelta != size) {
        rt->ChangeGeometry([&] {
            rt->m_vAnchorMin = rt->m_vAnchorMax = {0, 0};
            rt->m_vPivot = {0.5f, 0.5f};
            rt->m_vSizeDelta = size;
        });
    }
    Transform& t = GetTransform();
    Vec3 pos, scale;
    if (Camera* cam = CanvasCamera()) {
        // World units per screen pixel. At 100 pixels per unit and a factor of 1.5 the scale is
        // 0.015, so a canvas 1280 units wide spans 19.2 world units, which is 1920 pixels.
        float wpp = 1.0f / cam->PixelsPerUnit();
        Vec3 cp = cam->GetTransform().Position();
        pos = {cp.x, cp.y, cp.z + m_fPlaneDistance};
        scale = {sf * wpp, sf * wpp, 1};
    } else {
        pos = {Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0};
        scale = {sf, sf, 1};
    }
    if (!(t.Position() == pos)) t.SetPosition(pos);
    if (!(t.LossyScale() == scale) || t.LocalEulerZ() != 0) {
        GameObject* p = Owner()->Parent();
        Vec3 ps = p ? p->GetTransform().LossyScale() : Vec3{1, 1, 1};
        // A root canvas may sit below ordinary objects, whose scale and turn are cancelled here:
        // under a parent scaled by 2, a wanted scale of 1.5 becomes a local 0.75. A parent scale
        // of 0 cannot be cancelled, so the wanted scale is taken as it is to avoid the division.
        t.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y, 1});
        t.SetLocalEulerZ(p ? -p->GetTransform().EulerZ() : 0);
    }
}

// Mixes the width and height ratios on a logarithmic scale. A 1600 x 600 screen with a reference
// of 800 x 600 gives lw = 1 and lh = 0, so a match of 0 gives a factor of 2, a match of 1 gives 1,
// and 0.5 gives about 1.41. A reference without a positive size scales by 1.
float CanvasScaler::ScaleFactor() const {
    if (m_vReferenceResolution.x <= 0 || m_vReferenceResolution.y <= 0) return 1;
    const int w = Screen::Width(), h = Screen::Height();
    // The last answer is reused while the screen, reference and match stay the same. The match is
    // compared by its bits, so a NaN equals itself here and does not defeat the reuse.
    if (m_last.w == w && m_last.h == h && m_last.ref == m_vReferenceResolution &&
        std::memcmp(&m_last.match, &m_fMatchWidthOrHeight, sizeof(float)) == 0)
        return m_last.factor;
    float lw = std::log2((float)w / m_vReferenceResolution.x);
    float lh = std::log2((float)h / m_vReferenceResolution.y);
    float m = std::clamp(m_fMatchWidthOrHeight, 0.0f, 1.0f);
    float f = std::pow(2.0f, lw + (lh - lw) * m);
    m_last.w = w;
    m_last.h = h;
    m_last.ref = m_vReferenceResolution;
    m_last.match = m_fMatchWidthOrHeight;
    m_last.factor = f;
    return f;
}

// ---- Graphic ------------------------------------------------------------------------

RectTransform* Graphic::GetRectTransform() const { return Owner() ? Owner()->GetComponent<RectTransform>() : nullptr; }
Canvas* Graphic::GetCanvas() const { return Owner() ? Owner()->GetComponentInParent<Canvas>() : nullptr; }
void Graphic::Awake() {
    // The drawing and the hit test both need a rect and give up without one, so it is added for
    // graphics on plain objects.
    if (Owner() && !Owner()->GetComponent<RectTransform>()) Owner()->AddComponent<RectTransform>();
}

bool Graphic::Raycast(Vec2 screen) const {
    RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(screen);
}

Vec2 Graphic::PreferredSize() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->Size() : Vec2{0, 0};
}

namespace {
Color TintOf(const Graphic& g) {
    // Controls tint their target graphic (pressed / disabled look).
    if (g.Owner())
        for (GameObject* o = g.Owner(); o; o = o->Parent()) {
            for (auto* s : o->GetComponents<Selectable>())
                if (s->TargetGraphic() == &g) return s->CurrentTint();
            break;
        }
    return Color::White();
}
}  // namespace

// ---- Image ----------------------------------------------------------------------------

void Image::SetFillAmount(float f) { m_fFillAmount = std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f); }

// Takes one canvas unit per unit of the sprite's size. It goes through SetSize, so the result
// holds whatever the anchors are.
void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !m_pSprite) return;
    rt->SetSize({m_pSprite->m_fWidth, m_pSprite->m_fHeight});
}

Vec2 Image::PreferredSize() const {
    if (m_pSprite) return {m_pSprite->m_fWidth, m_pSprite->m_fHeight};
    return {0, 0};
}

// A point inside the hole counts as a miss when the material allows it, so the hit test goes on to
// what lies beneath. The owner needs no test, since the base test passes only with an owner and a
// rect.
bool Image::Raycast(Vec2 screen) const {
    if (!Graphic::Raycast(screen)) return false;
    if (auto* mh = Owner()->GetComponent<MaskHoleMaterial>(); mh && mh->m_bRaycastThroughHole) {
        Vec2 c;
        float r;
        if (mh->HoleOnScreen(*GetRectTransform(), c, r) && Vec2::Distance(c, screen) <= r) return false;
    }
    return true;
}

void Image::Draw(UIDrawContext& ctx) const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    IRenderBackend& be = *ctx.m_pBackend;
    Color tint = m_color * TintOf(*this);
    tint.a *= ctx.m_fAlpha;
    if (tint.a <= 0.001f) return;
    Rect lr = rt->LocalRect();
    // Shrinks the drawn rect to the sprite's proportions and centres it. In a 200 x 100 rect a
    // square sprite has sa = 1 and ra = 2, so it is drawn 100 wide, starting 50 further right.
    // Hits are still tested against the full rect.
    if (m_bPreserveAspect && m_pSprite && m_pSprite->m_fWidth > 0 && m_pSprite->m_fHeight > 0 && lr.w > 0 && lr.h > 0) {
        float sa = m_pSprite->m_fWidth / m_pSprite->m_fHeight, ra = lr.w / lr.h;
        if (sa > ra) {
            float h = lr.w / sa;
            lr.y += (lr.h - h) * 0.5f;
            lr.h = h;
        } else {
            float w = lr.h * sa;
            lr.x += (lr.w - w) * 0.5f;
            lr.w = w;
        }
    }
    // This branch works in upright screen rects and fills with the plain tint; the sprite, the
    // fill settings and the kept proportions play no part in it.
    if (auto* mh = Owner()->GetComponent<MaskHoleMaterial>()) {
        // Dimming rect with a circular hole, drawn as horizontal bands.
        Rect sr = rt->ScreenRect();
        Vec2 c;
        float r;
        mh->HoleOnScreen(*rt, c, r);
        // Cuts every piece to the rect and drops empty ones, so the code below need not care about
        // a hole that reaches past an edge or lies outside altogether.
        auto fill = [&](float x0, float y0, float x1, float y1) {
            x0 = std::max(x0, sr.x);
            x1 = std::min(x1, sr.x + sr.w);
            y0 = std::max(y0, sr.y);
            y1 = std::min(y1, sr.y + sr.h);
            if (x1 <= x0 || y1 <= y0) return;
            be.FillQuad(Quad{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}, tint);
        };
        float top = sr.y + sr.h, right = sr.x + sr.w;
        // A hole of half a pixel or less is drawn as none, with one quad in place of the bands.
        if (r <= 0.5f) {
            fill(sr.x, sr.y, right, top);
            return;
        }
        // First the solid parts below and above the circle, at full width; the bands then cover
        // only the height of the circle.
        fill(sr.x, sr.y, right, c.y - r);
        fill(sr.x, c.y + r, right, top);
        const float band = 2.0f;
        float y0 = std::max(sr.y, c.y - r), y1 = std::min(top, c.y + r);
        for (float y = y0; y < y1; y += band) {
            float yb = std::min(y + band, y1);
            float ym = (y + yb) * 0.5f;
            float dy = ym - c.y;
            // Half the width of the opening at the middle of the band. For a radius of 50 and a
            // band 30 above the centre it is sqrt(2500 - 900) = 40. Rounding may take the
            // difference slightly below zero near the rim, hence the lower limit.
            float dx = std::sqrt(std::max(0.0f, r * r - dy * dy));
            fill(sr.x, y, c.x - dx, yb);
            fill(c.x + dx, y, right, yb);
        }
        return;
    }
    // Maps fractions of the rect to the screen through the transform, so turned and scaled images
    // get the right corners.
    auto corner = [&](float u, float v) { return rt->LocalToScreen({lr.x + lr.w * u, lr.y + lr.h * v}); };
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (m_eType == ImageType::Filled && m_fFillAmount < 1) {
        // Narrowing uv0 and uv1 cuts the quad and the picture alike, so a part is shown and
        // nothing is squeezed. With 0.3 filled horizontally, origin 0 shows u from 0 to 0.3 and
        // the other origin from 0.7 to 1.
        float f = std::clamp(m_fFillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (m_eFillMethod == FillMethod::Horizontal) {
            if (m_nFillOrigin == 0) uv1.x = f; else uv0.x = 1 - f;
        } else if (m_eFillMethod == FillMethod::Vertical) {
            if (m_nFillOrigin == 0) uv1.y = f; else uv0.y = 1 - f;
        } else {
            // Radial: a fan from the centre, starting at the origin side.
            float start = m_nFillOrigin == 0 ? -90.f : m_nFillOrigin == 1 ? 0.f : m_nFillOrigin == 2 ? 90.f : 180.f;
            // Angles grow counterclockwise, so a clockwise fill sweeps a negative angle. A quarter
            // filled clockwise from origin 2 runs from 90 down to 0 degrees, which is the upper
            // right quarter.
            float sweep = 360.0f * f * (m_bFillClockwise ? -1.0f : 1.0f);
            std::vector<Vec2> fan{corner(0.5f, 0.5f)};
            // The steps grow with the amount, 48 for a nearly full turn and 12 for a quarter; at
            // least 2 keep a thin wedge a valid polygon.
            int steps = std::max(2, (int)(48 * f));
            for (int i = 0; i <= steps; ++i) {
                float a = (start + sweep * i / steps) * kDegToRad;
                float cx = std::cos(a), cy = std::sin(a);
                // Lengthens the direction until it meets the edge of the unit square. At 45
                // degrees both parts are about 0.707, so k is about 0.707 as well and the point
                // lands on the corner, 0.5 away on each axis.
                float k = 0.5f / std::max(std::fabs(cx), std::fabs(cy));  // onto the square's edge
                fan.push_back(corner(0.5f + cx * k, 0.5f + cy * k));
            }
            Color col = tint;
            // The polygon is filled with one colour and no picture, so a placeholder sprite has to
            // pass its own colour in here.
            if (m_pSprite && m_pSprite->IsPlaceholder()) col = m_pSprite->m_placeholderColor * tint;
            be.FillPolygon(fan, col);
            return;
        }
    }
    Quad q{{corner(uv0.x, uv0.y), corner(uv1.x, uv0.y), corner(uv1.x, uv1.y), corner(uv0.x, uv1.y)}};
    if (m_pSprite)
        be.DrawSprite(*m_pSprite, q, tint, m_bGreyscale, uv0, uv1);
    else
        be.FillQuad(q, tint);
}

// ---- Text -------------------------------------------------------------------------------

TextDrawParams Text::Params(Rect screenRect, float pixelScale) const {
    // Turns the text's settings, given in canvas units, into pixels: a size of 24 at a scale of
    // 1.5 is drawn at 36. Sizes are rounded to whole pixels and kept at 1 or more.
    TextDrawParams p;
    p.m_strText = m_strText;
    p.m_bRichText = m_bRichText;
    p.m_nFontSize = std::max(1, (int)std::lround(m_nFontSize * pixelScale));
    p.m_bBold = m_bBold;
    p.m_color = m_color;
    p.m_rect = screenRect;
    p.m_eAlignment = m_eAlignment;
    p.m_bWrap = m_bWrap;
    p.m_fLineSpacing = m_fLineSpacing;
    p.m_bShrinkToFit = m_bShrinkToFit;
    // Zero stands for no smallest size and is handed on as zero, not raised to 1.
    p.m_nMinFontSize = m_nMinFontSize > 0 ? std::max(1, (int)std::lround(m_nMinFontSize * pixelScale)) : 0;
    if (Owner())
        for (auto* s : Owner()->GetComponents<Shadow>())
            p.m_lstEffects.push_back({s->m_effectColor, s->m_vEffectDistance * pixelScale, s->IsOutline()});
    return p;
}

// Measured at scale 1, so the result is in the units of the rect and does not change with the
// screen.
float Text::PreferredWidth() const {
    TextDrawParams p = Params({}, 1.0f);
    return TextEngine::Measure(p, 0).x;
}

// With wrapping on, the height follows from the width the rect has now, so it has to be asked
// again after the width changes.
float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    TextDrawParams p = Params({}, 1.0f);
    float w = rt && m_bWrap ? rt->Size().x : 0;
    return TextEngine::Measure(p, w).y;
}

Vec2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

// The common start of drawing, measuring and the fit checks, so they all see the same layout
// input. False means there is nothing to draw, and `out` is then left as it was.
bool Text::ScreenParams(TextDrawParams& out) const {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_strText.empty()) return false;
    Rect sr = rt->ScreenRect();
    Vec2 s = rt->Size();
    // Pixels per canvas unit, read from how tall the rect appears: 40 units shown as 60 pixels
    // give 1.5. The width serves when the height is zero, and a rect without any size counts as
    // unscaled.
    float scale = s.y > 0 ? sr.h / s.y : (s.x > 0 ? sr.w / s.x : 1.0f);
    if (!(scale > 0)) return false;
    out = Params(sr, scale);
    return true;
}

bool Text::FitsRect() const {
    TextDrawParams p;
    return !ScreenParams(p) || TextEngine::FitsRect(p);
}

// Reports the size after shrinking, in canvas units. A size of 40 at scale 1.5 asks for 60 pixels;
// if the layout settles on 45, the answer is 45 / 1.5 = 30. Text that is not drawn reports its own
// setting.
int Text::DrawnFontSize() const {
    TextDrawParams p;
    if (!ScreenParams(p)) return m_nFontSize;
    int drawn = TextEngine::LayoutInRect(p).m_nFontSize;
    if (drawn >= p.m_nFontSize) return m_nFontSize;
    // Taken from the rounded pixel size and not from the rect, so it undoes the same rounding that
    // Params applied.
    float scale = (float)p.m_nFontSize / (float)std::max(1, m_nFontSize);
    return std::max(1, (int)std::lround(drawn / scale));
}

// The box around the lines as drawn, in screen pixels; empty when nothing is drawn.
Rect Text::DrawnRect() const {
    TextDrawParams p;
    if (!ScreenParams(p)) return {};
    const TextLayout& l = TextEngine::LayoutInRect(p);
    if (l.m_lstLines.empty()) return {};
    Vec2 o = TextEngine::BlockOrigin(p, l);
    float x0 = 0, x1 = 0;
    bool any = false;
    for (const TextLine& line : l.m_lstLines) {
        // Empty lines have no width and would pull the box towards their own starting point.
        if (line.m_fWidth <= 0) continue;
        float a = p.m_rect.x + TextEngine::LineOffsetX(p, l, line);
        x0 = any ? std::min(x0, a) : a;
        x1 = any ? std::max(x1, a + line.m_fWidth) : a + line.m_fWidth;
        any = true;
    }
    if (!any) return {};
    // The block's origin is its top, and the lines run downwards from there, so the lower edge is
    // the origin less the height.
    return {x0, o.y - l.m_fHeight, x1 - x0, l.m_fHeight};
}

void Text::Draw(UIDrawContext& ctx) const {
    TextDrawParams p;
    if (!ScreenParams(p)) return;
    p.m_color.a *= ctx.m_fAlpha;
    Color t = TintOf(*this);
    p.m_color = p.m_color * t;
    if (p.m_color.a <= 0.001f) return;
    ctx.m_pBackend->DrawText(p);
}

// ---- Mask hole -------------------------------------------------------------------------------

void MaskHoleMaterial::SetFloat(const std::string& name, float value) {
    // A value that is not finite is dropped and the earlier one stays, which keeps the hole's
    // centre and radius computable.
    if (!std::isfinite(value)) return;
    m_dicFloats[name] = value;
}
// A name that was not set reads as 0, so a material without a radius makes no hole.
float MaskHoleMaterial::GetFloat(const std::string& name) const {
    auto it = m_dicFloats.find(name);
    return it == m_dicFloats.end() ? 0.0f : it->second;
}
bool MaskHoleMaterial::HasProperty(const std::string& name) const { return m_dicFloats.count(name) > 0; }

// The centre is given as fractions of the rect and the radius as a fraction of its width, whatever
// its height. For a rect 400 wide, a radius of 0.1 and 1.5 pixels per unit, the hole is 60 pixels
// in radius.
bool MaskHoleMaterial::HoleOnScreen(const RectTransform& rt, Vec2& centre, float& radius) const {
    Rect lr = rt.LocalRect();
    float side = lr.w;
    centre = rt.LocalToScreen({lr.x + GetFloat("_X") * lr.w, lr.y + GetFloat("_Y") * lr.h});
    Vec2 a = rt.LocalToScreen({0, 0}), b = rt.LocalToScreen({1, 0});
    // How far apart two points one unit from each other along x appear on the screen, which takes
    // in the scale of the canvas and of all objects between.
    float pxPerUnit = Vec2::Distance(a, b);
    radius = std::max(0.0f, GetFloat("_Radius") * side * pxPerUnit);
    return true;
}

// ---- EventSystem --------------------------------------------------------------------------------

std::vector<UIHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<UIHit> hits;
    auto canvases = RootCanvases();
    // Both loops run against the drawing order, so hits come out front-most first. Callers rely on
    // this and take front() as the element on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        c->UpdateRootRect();
        std::vector<Candidate> cands;
        CollectTargets(*c->Owner(), cands, {}, false, false);
        for (auto ci = cands.rbegin(); ci != cands.rend(); ++ci) {
            // The clip test is cheap and comes first. It also keeps parts of a graphic that a mask
            // cuts away from taking the pointer.
            if (ci->m_bClipped && !ci->m_clip.Contains(screen)) continue;
            if (!ci->m_pGraphic->Raycast(screen)) continue;
            hits.push_back({ci->m_pGraphic->Owner(), ci->m_pGraphic, ci->m_pGraphic->Owner()->Tag()});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) { return !RaycastAll(screen).empty(); }

// Works in two steps: it gathers the clickable controls that are not faded out, then runs the real
// hit test at the centre of each. A control whose centre is covered, off the screen or cut by a
// mask is left out, even if an edge of it is free. This costs one full hit test per control.
std::vector<ButtonSpot> EventSystem::ReachableButtons() {
    std::vector<ButtonSpot> out;
    std::vector<Selectable*> controls;
    std::function<void(GameObject&, float)> walk = [&](GameObject& go, float alpha) {
        if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
        if (auto* g = go.GetComponent<CanvasGroup>()) alpha = g->m_bIgnoreParentGroups ? g->m_fAlpha : alpha * g->m_fAlpha;
        if (alpha <= 0.01f) return;  // faded out: not seen
        for (auto* sel : go.GetComponents<Selectable>())
            if (sel->IsActiveAndEnabled() && sel->IsInteractable() && dynamic_cast<IPointerClickHandler*>(sel))
                controls.push_back(sel);
        for (auto& ch : go.Children()) walk(*ch, alpha);
    };
    for (Canvas* c : RootCanvases()) {
        c->UpdateRootRect();
        walk(*c->Owner(), 1.0f);
    }
    for (Selectable* sel : controls) {
        GameObject* go = sel->Owner();
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        Rect r = rt->ScreenRect();
        if (r.w <= 0 || r.h <= 0) continue;
        Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        if (centre.x < 0 || centre.y < 0 || centre.x > Screen::Width() || centre.y > Screen::Height()) continue;
        auto hits = RaycastAll(centre);
        if (hits.empty()) continue;
        GameObject* top = hits.front().m_pObject;
        // Follows the same choice as EventSystem::Process: the press goes to the nearest down
        // handler, or else to the nearest click handler, and a click needs the same object for
        // both. A button covered by a child with its own handler thus fails here too.
        GameObject* press = FindHandler<IPointerDownHandler>(top);
        if (!press) press = FindHandler<IPointerClickHandler>(top);
        if (press != go || FindHandler<IPointerClickHandler>(top) != go) continue;
        out.push_back({go, go->Path(), centre});
    }
    return out;
}
// ---- Visible texts (the run report's "texts") ----

namespace {

// What the text scan meets in draw order: a readable text, or an image that
// may cover texts drawn before it.
struct SeenItem {
    GameObject* m_pObject = nullptr;
    const Image* m_pImage = nullptr;  // null for a text
    std::string m_strText;
    Vec2 m_vCentre;
    // The graphic's own alpha times that of its groups and of its control's tint.
    float m_fAlpha = 1;
    Rect m_clip;
    bool m_bClipped = false;
    const Text* m_pText = nullptr;          // the UI text, for the fit check
    GameObject* m_pClipOwner = nullptr;     // the innermost mask's object
};

// Joins the parsed spans, which drops the markup of a rich text. Only the characters are used, so
// the colour and weight passed in have no effect on the result.
std::string PlainText(const std::string& text, bool rich) {
    std::string out;
    for (const TextSpan& s : TextEngine::Parse(text, Color::White(), false, rich)) out += s.m_strText;
    return out;
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Centre of the laid-out lines of a text in its rect.
Vec2 LinesCentre(const TextDrawParams& p) {
    const TextLayout& l = TextEngine::LayoutInRect(p);
    Vec2 o = TextEngine::BlockOrigin(p, l);
    // With no lines in the layout, the centre stays in the column of the block's origin.
    float x0 = o.x, x1 = o.x;
    bool any = false;
    for (const TextLine& line : l.m_lstLines) {
        float a = p.m_rect.x + TextEngine::LineOffsetX(p, l, line);
        x0 = any ? std::min(x0, a) : a;
        x1 = any ? std::max(x1, a + line.m_fWidth) : a + line.m_fWidth;
        any = true;
    }
    return {(x0 + x1) * 0.5f, o.y - l.m_fHeight * 0.5f};
}

// Follows the walk of DrawTree in order, alpha and clip, so an item's place in the list is its
// place in the drawing. CollectVisibleTexts depends on this when it asks what covers a text.
// Changes to the one walk belong in the other as well.
void CollectSeen(GameObject& go, float alpha, Rect clip, bool clipped, GameObject* clipOwner, std::vector<SeenItem>& out) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    if (auto* g = go.GetComponent<CanvasGroup>()) alpha = g->m_bIgnoreParentGroups ? g->m_fAlpha : alpha * g->m_fAlpha;
    if (auto* m = go.GetComponent<RectMask2D>(); m && m->m_bEnabled)
        if (auto* rt = go.GetComponent<RectTransform>()) {
            Rect r = rt->ScreenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
            // The innermost mask's object is kept so that TextFits can name it and see whether it
            // belongs to a scroll view.
            clipOwner = &go;
        }
    if (alpha <= 0.001f) return;
    for (auto* gr : go.GetComponents<Graphic>()) {
        if (!gr->Enabled()) continue;
        RectTransform* rt = gr->GetRectTransform();
        if (!rt) continue;
        SeenItem it;
        it.m_pObject = &go;
        it.m_clip = clip;
        it.m_bClipped = clipped;
        it.m_pClipOwner = clipOwner;
        it.m_fAlpha = gr->m_color.a * alpha * TintOf(*gr).a;
        if (auto* t = ComponentCast<Text>(gr)) {
            if (t->m_strText.empty()) continue;
            Rect sr = rt->ScreenRect();
            Vec2 sz = rt->Size();
            float scale = sz.y > 0 ? sr.h / sz.y : (sz.x > 0 ? sr.w / sz.x : 1.0f);
            if (!(scale > 0)) continue;
            it.m_strText = PlainText(t->m_strText, t->m_bRichText);
            it.m_vCentre = LinesCentre(t->Params(sr, scale));
            it.m_pText = t;
        } else if (auto* img = ComponentCast<Image>(gr)) {
            it.m_pImage = img;
        } else {
            // Graphics that are neither text nor image are not listed, so they count neither as
            // readable nor as covering.
            continue;
        }
        out.push_back(std::move(it));
    }
    for (auto& ch : go.Children()) CollectSeen(*ch, alpha, clip, clipped, clipOwner, out);
}

// holdersOnly: only the texts on objects holding a rect transform.
void CollectWorldTexts(GameObject& go, std::vector<SeenItem>& out, bool holdersOnly) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    // Only the texts on this object are passed over; its children are still walked, as one of them
    // may hold a rect transform.
    const bool skip = holdersOnly && !go.GetComponent<RectTransform>();
    for (auto* t : go.GetComponents<TextMesh>()) {
        if (skip || !t->Enabled() || t->m_strText.empty()) continue;
        SeenItem it;
        it.m_pObject = &go;
        it.m_fAlpha = t->m_color.a;
        it.m_strText = PlainText(t->m_strText, t->m_bRichText);
        it.m_vCentre = LinesCentre(t->Params());
        out.push_back(std::move(it));
    }
    for (auto& ch : go.Children()) CollectWorldTexts(*ch, out, holdersOnly);
}

// Whether an image drawn over a point hides what lies under it there.
bool Covers(const SeenItem& cover, Vec2 pt) {
    const Image* img = cover.m_pImage;
    if (cover.m_bClipped && !cover.m_clip.Contains(pt)) return false;
    // A partly filled image is counted as covering nothing, so the shape of its filled part is not
    // worked out.
    if (img->m_eType == ImageType::Filled && img->m_fFillAmount < 1) return false;
    RectTransform* rt = img->GetRectTransform();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(pt, local)) return false;
    Rect lr = rt->LocalRect();
    if (lr.w <= 0 || lr.h <= 0) return false;
    Vec2 uv{(local.x - lr.x) / lr.w, (local.y - lr.y) / lr.h};
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
    if (auto* mh = img->Owner()->GetComponent<MaskHoleMaterial>()) {
        Vec2 c;
        float r;
        if (mh->HoleOnScreen(*rt, c, r) && Vec2::Distance(c, pt) <= r) return false;
    }
    // An image without a sprite is solid. The limit applies to the product: a tint of 0.95 over an
    // opaque pixel covers, while a dimming layer at 0.5 leaves the text under it readable.
    float a = cover.m_fAlpha * (img->m_pSprite ? Resources::AlphaAt(*img->m_pSprite, uv) : 1.0f);
    return a >= 0.9f;
}

// How far (canvas pixels) drawn lines may pass an edge before they count as
// spilling: rounding of the glyph advances and the rect's own fractions.
constexpr float kFitSlack = 2.0f;

// Each edge may pass by kFitSlack: against an outer span from 0 to 100, an inner one from -2 to
// 102 still counts as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kFitSlack && inner.y >= outer.y - kFitSlack &&
           inner.x + inner.w <= outer.x + outer.w + kFitSlack && inner.y + inner.h <= outer.y + outer.h + kFitSlack;
}

// The comparisons are strict, so rects that only touch along an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The part of the drawn lines that holds ink: a line's box carries the
// font's leading above and below the glyphs, which may lie outside a frame
// exactly as tall as the letters.
Rect InkRect(const Rect& lines, int fontSize) {
    // A line box 40 high with a font size of 30 loses min(10, 4.5) = 4.5 at the top and the
    // bottom. The limit of a quarter of the height leaves at least half of the box, however large
    // the font is.
    float trim = std::min(lines.h * 0.25f, fontSize * 0.15f);
    return {lines.x, lines.y + trim, lines.w, lines.h - 2 * trim};
}

// Whether a picture shows anything within a rect: its own transparent
// margins may pass under a text beside it.
bool OpaqueWithin(const Image& img, const RectTransform& rt, const Rect& area) {
    Rect ir = rt.ScreenRect();
    float x0 = std::max(ir.x, area.x), x1 = std::min(ir.x + ir.w, area.x + area.w);
    float y0 = std::max(ir.y, area.y), y1 = std::min(ir.y + ir.h, area.y + area.h);
    if (x1 <= x0 || y1 <= y0) return false;
    // Samples 7 x 7 points over the shared area, its edges included. Opaque details finer than the
    // gaps between the points can go unseen.
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            Vec2 pt{x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * j / kSteps};
            // The shared area was found not to be empty just above, so the image's width and
            // height are above zero here.
            Vec2 uv{(pt.x - ir.x) / ir.w, (pt.y - ir.y) / ir.h};
            if (img.m_pSprite && Resources::AlphaAt(*img.m_pSprite, uv) >= 0.5f) return true;
        }
    return false;
}

// Whether a UI text, as drawn, stays inside its frame, its frame's parent
// and the clip it is drawn under, and clear of the icons beside it; the
// fault names what it breaks.
bool TextFits(const SeenItem& it, std::string& fault) {
    // World texts carry no UI text and pass as fitting, and so does a text of which nothing is
    // drawn. After that the first fault found ends the check, so `fault` names one cause and is
    // left untouched on success.
    const Text* t = it.m_pText;
    RectTransform* rt = t ? t->GetRectTransform() : nullptr;
    if (!rt) return true;
    Rect lines = t->DrawnRect();
    if (lines.w <= 0 || lines.h <= 0) return true;
    TextDrawParams p;
    // The result needs no test: DrawnRect above gives a box with a size only when this same call
    // succeeds.
    t->ScreenParams(p);
    // Shrunk to its smallest size and still too long: cut short.
    const TextLayout& laid = TextEngine::LayoutInRect(p);
    if (laid.m_bEllipsized || laid.m_bWordCut) {
        fault = laid.m_bEllipsized ? "cut short" : "a word cut";
        return false;
    }
    Rect ink = InkRect(lines, laid.m_nFontSize);
    Rect frame = rt->ScreenRect();
    // A mask cuts the lines; a row that a scroll view's mask cuts is one
    // scrolled past the edge of its list, which the player scrolls back.
    if (it.m_bClipped && !Inside(ink, it.m_clip)) {
        GameObject* m = it.m_pClipOwner;
        // The mask may sit on the scroll view itself or on a direct child, as in the views made by
        // UIFactory::CreateScrollView, where the viewport carries the mask.
        bool scrollView = m && (m->GetComponent<ScrollRect>() || (m->Parent() && m->Parent()->GetComponent<ScrollRect>()));
        // When the frame lies wholly inside the mask, scrolling is not what cuts the lines: the
        // text is larger than its frame and the mask merely hides it, so this is reported even in
        // a scroll view.
        if (!scrollView || Inside(frame, it.m_clip)) {
            fault = "cut by " + (m ? m->Name() : std::string("a mask"));
            return false;
        }
    }
    if (!Inside(ink, frame)) {
        fault = "spills out of its frame";
        return false;
    }
    GameObject* parent = it.m_pObject->Parent();
    if (auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr) {
        // Only a frame placed in its parent counts: a caption set beside or
        // under its button stands outside the button on purpose.
        Rect pr = prt->ScreenRect();
        if (pr.w > 0 && pr.h > 0 && pr.Contains(frame.Center()) && !Inside(ink, pr)) {
            fault = "spills out of " + parent->Name();
            return false;
        }
    }
    if (!parent) return true;
    for (auto& sib : parent->Children()) {
        GameObject* s = sib.get();
        if (s == it.m_pObject || !s->ActiveSelf() || s->IsPendingDestroy()) continue;
        auto* img = s->GetComponent<Image>();
        if (!img || !img->Enabled() || !img->m_pSprite || img->m_color.a <= 0.01f) continue;
        RectTransform* srt = img->GetRectTransform();
        if (!srt) continue;
        Rect ir = srt->ScreenRect();
        if (ir.w <= 0 || ir.h <= 0) continue;
        // An image under the whole text is its background, not an icon beside it.
        if (Inside(ink, ir)) continue;
        if (Overlap(ink, ir) && OpaqueWithin(*img, *srt, ink)) {
            fault = "overlaps " + s->Name();
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// The texts met in draw order (world texts first: they cover nothing) and
// the places among them of the ones a player could read.
void CollectVisibleTexts(bool holdersOnly, std::vector<SeenItem>& seen, std::vector<size_t>& visible) {
    for (Scene* sc : {SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
        if (sc)
            for (auto& r : sc->Roots()) CollectWorldTexts(*r, seen, holdersOnly);
    // Layouts and canvas places have to be settled first, as the rects read below would otherwise
    // be those of an earlier state.
    LayoutRebuilder::RebuildAll();
    for (Canvas* c : RootCanvases()) {
        c->UpdateRootRect();
        CollectSeen(*c->Owner(), 1.0f, {}, false, nullptr, seen);
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const SeenItem& t = seen[i];
        if (t.m_pImage || t.m_fAlpha <= 0.01f || Blank(t.m_strText)) continue;
        Vec2 c = t.m_vCentre;
        // Written as a negation so that a centre with a NaN coordinate is dropped as well.
        if (!(c.x >= 0 && c.y >= 0 && c.x <= Screen::Width() && c.y <= Screen::Height())) continue;
        if (t.m_bClipped && !t.m_clip.Contains(c)) continue;
        bool covered = false;
        // Only items later in the list are drawn over this one. Each cover is judged alone at the
        // text's centre: several half-transparent images on top of each other do not add up.
        for (size_t j = i + 1; j < seen.size() && !covered; ++j)
            if (seen[j].m_pImage) covered = Covers(seen[j], c);
        if (covered) continue;
        visible.push_back(i);
    }
}

}  // namespace

std::vector<TextSpot> EventSystem::VisibleTexts() {
    std::vector<SeenItem> seen;
    std::vector<size_t> visible;
    CollectVisibleTexts(false, seen, visible);
    std::vector<TextSpot> out;
    for (size_t i : visible) {
        const SeenItem& t = seen[i];
        TextSpot spot;
        spot.m_pObject = t.m_pObject;
        spot.m_strPath = t.m_pObject->Path();
        spot.m_strText = t.m_strText;
        spot.m_vCentre = t.m_vCentre;
        // A text that does not fit is listed all the same, with the fault named in its spot.
        spot.m_bFits = TextFits(t, spot.m_strFault);
        out.push_back(std::move(spot));
    }
    return out;
}

// The order is that of the drawing, and an object with two readable texts on it appears twice.
std::vector<GameObject*> EventSystem::VisibleTextHolders() {
    std::vector<SeenItem> seen;
    std::vector<size_t> visible;
    CollectVisibleTexts(true, seen, visible);
    std::vector<GameObject*> out;
    for (size_t i : visible)
        if (GameObject* g = seen[i].m_pObject; g && g->GetComponent<RectTransform>()) out.push_back(g);
    return out;
}

bool EventSystem::IsPointerOverUI() {
    // Code may ask before any canvas has been attached since the engine started, so the hooks are
    // made sure of first.
    Ensure();
    return !HitsAtPointer().empty();
}

// The pointer is tested again only when a pointer event arrived since the
// last test, or while it is held and what lies under it may have changed (the
// interface, the screen or a root canvas). A pointer left alone keeps its
// answer however much the interface animates: a touch screen nobody touches
// has no pointer over anything new. Hits on objects destroyed since are
// dropped from the answer.
const std::vector<UIHit>& EventSystem::HitsAtPointer() {
    RoutingState& s = R();
    const Vec2 pointer = Input::MousePosition();
    const uint64_t events = Input::PointerEventCount();
    // While the button is up only these cheap comparisons are made; the costly key is built on the
    // next line and only while the button is held.
    bool test = !s.m_bPointerHitsValid || events != s.m_nPointerHitsEvents || !(pointer == s.m_pointerHitsKey.m_vPointer);
    if (!test && Input::GetMouseButton(0)) test = !(CurrentHitKey(pointer) == s.m_pointerHitsKey);
    if (test) {
        s.m_lstPointerHits = RaycastAll(pointer);
        s.m_lstPointerHitRefs.clear();
        for (const UIHit& h : s.m_lstPointerHits) s.m_lstPointerHitRefs.emplace_back(h.m_pObject);
        // Taken after the test because RaycastAll places the canvases, and a key from before could
        // differ from the state it leaves behind.
        s.m_pointerHitsKey = CurrentHitKey(pointer);
        s.m_nPointerHitsEvents = events;
        s.m_bPointerHitsValid = true;
    } else {
        // Runs from the end so that erasing an entry does not shift those still to be looked at.
        // The hits and their references are parallel lists and must lose the same index together.
        for (size_t i = s.m_lstPointerHitRefs.size(); i-- > 0;)
            if (!s.m_lstPointerHitRefs[i].Get()) {
                s.m_lstPointerHits.erase(s.m_lstPointerHits.begin() + (std::ptrdiff_t)i);
                s.m_lstPointerHitRefs.erase(s.m_lstPointerHitRefs.begin() + (std::ptrdiff_t)i);
            }
    }
    // A reference to the stored list: the next call may refill or shorten it, so keep a copy to
    // hold on to it.
    return s.m_lstPointerHits;
}
const PointerEventData& EventSystem::Pointer() { return R().m_data; }
void EventSystem::SetEnabled(bool on) { R().m_bEnabled = on; }

// Forgets the pointer's state silently: objects hovered, pressed or dragged at this moment get no
// exit, up or end event. It runs at engine shutdown and whenever Ensure installs the hooks.
void EventSystem::Reset() {
    RoutingState& s = R();
    s.m_data = PointerEventData{};
    s.m_lstHovered.clear();
    s.m_bHitValid = false;
    s.m_bPointerHitsValid = false;
    s.m_lstPointerHits.clear();
    s.m_lstPointerHitRefs.clear();
    s.m_nRoutedEvents = Input::PointerEventCount();
    s.m_press = s.m_drag = s.m_rawPress = ObjectRef<GameObject>();
}

// Meant to be called freely: it returns at once unless the engine was initialized since the last
// installation, which InitCount tells. Before the engine is initialized only the rendering part is
// installed.
void EventSystem::Ensure() {
    InstallRendering();
    RoutingState& s = R();
    Engine& e = Engine::Get();
    if (!e.IsInitialized() || s.m_nInstalledGen == e.InitCount()) return;
    static bool s_bShutdownHook = false;
    // The shutdown hook is added once per process, unlike the input and frame hooks, which are
    // added again for each initialization.
    if (!s_bShutdownHook) {
        s_bShutdownHook = true;
        Engine::AddShutdownHook([] { EventSystem::Reset(); });
    }
    if (s.m_nInputHook >= 0) e.RemoveInputHook(s.m_nInputHook);
    if (s.m_nFrameHook >= 0) e.RemoveFrameHook(s.m_nFrameHook);
    s.m_nInstalledGen = e.InitCount();
    Reset();
    s.m_nInputHook = e.AddInputHook([] { EventSystem::Process(); }, -100);
    s.m_nFrameHook = e.AddFrameHook(
        [] {
            // Canvases made during the frame are placed before the layout
            // reads their size: the layout pass places every root canvas first.
            LayoutRebuilder::RebuildAll();
        },
        100);
}

// One frame of pointer routing: find the element on top, send enter and exit, then handle press,
// hold and release in that order. Placing the canvases comes before the enabled test, so switching
// the routing off does not freeze their size.
void EventSystem::Process() {
    RoutingState& s = R();
    // Root canvases take the screen's size and place at the start of every
    // frame, whether or not the pointer is tested.
    PlaceRootCanvases();
    if (!s.m_bEnabled) return;
    PointerEventData& d = s.m_data;
    Vec2 pos = Input::MousePosition();
    d.m_vDelta = pos - s.m_vLast;
    d.m_vPosition = pos;
    s.m_vLast = pos;
    d.m_bUsed = false;
    // The top-most hit matters for enter and exit, and for presses and
    // releases. It is found again when a pointer event arrived, or while the
    // pointer is held and the interface under it changed; otherwise the last
    // answer stands (no hit test on a frame nobody touches).
    const bool edge = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    const uint64_t events = Input::PointerEventCount();
    const bool arrived = events != s.m_nRoutedEvents;
    s.m_nRoutedEvents = events;
    // Stays null on frames without a look. That is enough: presses and releases force a look, and
    // the code for a held button works from the stored references.
    GameObject* top = nullptr;
    bool look = edge || arrived || !s.m_bHitValid;
    HitKey key;
    if (!look && Input::GetMouseButton(0)) {
        key = CurrentHitKey(pos);
        look = !(key == s.m_lastHit);
    }
    if (look) {
        if (edge) s.m_bPointerHitsValid = false;  // presses and releases test afresh
        const std::vector<UIHit>& hits = HitsAtPointer();
        top = hits.empty() ? nullptr : hits.front().m_pObject;
        HandleEnterExit(top);
        // Enter and exit handlers may change the interface: compare against
        // the state after them.
        s.m_lastHit = CurrentHitKey(pos);
        s.m_bHitValid = true;
    }

    if (Input::GetMouseButtonDown(0)) {
        d.m_vPressPosition = pos;
        d.m_bEligibleForClick = true;
        d.m_bDragging = false;
        d.m_vDelta = {0, 0};
        // Press, click and drag are looked up separately, each from the element on top. For a
        // button inside a scroll view the button takes the press and the scroll view becomes the
        // drag target.
        GameObject* press = FindHandler<IPointerDownHandler>(top);
        if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
        // An object that takes clicks but no presses is remembered as pressed as well, or its
        // click would find no match on release.
        if (!press) press = FindHandler<IPointerClickHandler>(top);
        s.m_press = press;
        s.m_rawPress = top;
        s.m_drag = FindHandler<IDragHandler>(top);
        d.m_pPointerPress = press;
        d.m_pRawPointerPress = top;
        d.m_pPointerDrag = s.m_drag.Get();
    } else if (Input::GetMouseButton(0)) {
        GameObject* drag = s.m_drag.Get();
        // Small movements stay below the threshold, so a slightly unsteady press is still a click.
        if (drag && !d.m_bDragging && Vec2::Distance(pos, d.m_vPressPosition) >= DragThreshold()) {
            d.m_bDragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
            GameObject* press = s.m_press.Get();
            // Once the drag belongs to another object, the pressed one is released and loses its
            // click: dragging a list by one of its buttons scrolls without clicking. When one
            // object takes both press and drag, its click stays possible.
            if (press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
                d.m_bEligibleForClick = false;
                s.m_press = ObjectRef<GameObject>();
                d.m_pPointerPress = nullptr;
            }
        }
        // Sent only on frames with movement. The frame that starts the drag comes through here
        // too, directly after OnBeginDrag.
        if (drag && d.m_bDragging && (d.m_vDelta.x != 0 || d.m_vDelta.y != 0))
            Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(d); });
    }
    // A test of its own and not an else, so a press and a release that fall in the same frame are
    // both handled.
    if (Input::GetMouseButtonUp(0)) {
        GameObject* press = s.m_press.Get();
        if (press) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
            // The click needs the pointer to be over the same handler as at the press; releasing
            // elsewhere sends only the up event.
            GameObject* click = FindHandler<IPointerClickHandler>(top);
            if (click == press && d.m_bEligibleForClick)
                Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
        }
        if (GameObject* drag = s.m_drag.Get(); drag && d.m_bDragging)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
        // Cleared last, since the up, click and end handlers above read these fields from the
        // event data.
        d.m_bDragging = false;
        d.m_bEligibleForClick = false;
        d.m_pPointerPress = d.m_pPointerDrag = d.m_pRawPointerPress = nullptr;
        s.m_press = s.m_drag = s.m_rawPress = ObjectRef<GameObject>();
    }
}

// ---- Selectable / Button / Toggle ----------------------------------------------------------------

Selectable::Selectable(const Selectable& o)
    : Behaviour(o), IPointerDownHandler(), IPointerUpHandler(), IPointerEnterHandler(), IPointerExitHandler(),
      m_pTargetGraphic(), m_normalColor(o.m_normalColor), m_pressedColor(o.m_pressedColor),
      m_disabledColor(o.m_disabledColor), m_fPressedScale(o.m_fPressedScale), m_strClickSound(o.m_strClickSound),
      m_bInteractable(o.m_bInteractable) {}

namespace {
// One player serves all controls. While none is set, PlayClickSound does nothing.
Selectable::ClickSoundPlayer& ClickPlayer() {
    static Selectable::ClickSoundPlayer s;
    return s;
}
}  // namespace

void Selectable::SetClickSoundPlayer(ClickSoundPlayer fn) { ClickPlayer() = std::move(fn); }

void Selectable::PlayClickSound() const {
    if (ClickPlayer()) ClickPlayer()(*this);
}

void Selectable::SetInteractable(bool on) { m_bInteractable = on; }

// Every group above can switch the control off, up to and including the first that ignores its
// parents. That group's own setting is read before the walk stops.
bool Selectable::IsInteractable() const {
    if (!m_bInteractable) return false;
    for (GameObject* g = Owner(); g; g = g->Parent())
        if (auto* cg = g->GetComponent<CanvasGroup>()) {
            if (!cg->m_bInteractable) return false;
            if (cg->m_bIgnoreParentGroups) break;
        }
    return true;
}

// The order decides: a disabled control shows as disabled even while pressed, and a pressed
// control looks pressed only as long as the pointer is over it.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_bPressed && m_bHover) return SelectionState::Pressed;
    if (m_bHover) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Without an assigned graphic, or once it is destroyed, the image on the control's own object is
// tinted.
Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = m_pTargetGraphic.Get()) return g;
    return Owner() ? Owner()->GetComponent<Image>() : nullptr;
}

Color Selectable::CurrentTint() const {
    switch (State()) {
        case SelectionState::Disabled: return m_disabledColor;
        case SelectionState::Pressed: return m_pressedColor;
        // Highlighted falls in here as well, so hovering alone does not change the colour.
        default: return m_normalColor;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    // The scale at rest is saved on the first press only. A second down without an up would save
    // the shrunken scale and shrink it again: 0.9 would become 0.81 and stay at 0.9 after the
    // release.
    if (!m_bPressed && m_fPressedScale != 1 && Owner()) {
        m_vRestScale = GetTransform().LocalScale();
        GetTransform().SetLocalScale(m_vRestScale * m_fPressedScale);
    }
    m_bPressed = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Not bound to IsInteractable, so a control disabled while it is held still gets its scale
    // back. A scale set by other code during the press is overwritten here.
    if (m_bPressed && m_fPressedScale != 1 && Owner()) GetTransform().SetLocalScale(m_vRestScale);
    m_bPressed = false;
}

void Selectable::OnPointerEnter(PointerEventData& e) { m_bHover = true; }
void Selectable::OnPointerExit(PointerEventData& e) { m_bHover = false; }

void Selectable::OnDisable() {
    // Events are not sent to a disabled behaviour, so a control disabled while pressed or hovered
    // would miss its up and exit. The press is undone here instead.
    if (m_bPressed && m_fPressedScale != 1 && Owner()) GetTransform().SetLocalScale(m_vRestScale);
    m_bPressed = m_bHover = false;
}

void Button::OnPointerClick(PointerEventData& e) { Click(); }

void Button::Click() {
    // The test is made here and not in OnPointerClick, so code that calls Click directly is bound
    // by it too. Listeners run before the sound.
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    eventOnClick();
    PlayClickSound();
}

std::unique_ptr<Component> Button::CloneComponent() const {
    auto b = CloneSelectable(*this);
    return b;
}

void Toggle::SetIsOn(bool on, bool notify) {
    // Setting the present value refreshes the check mark only: no event is sent and the group is
    // not asked.
    if (on == m_bIsOn) {
        ApplyGraphic();
        return;
    }
    // Stored before the group is told. The group then turns the other toggles off through this
    // same method, and since switching off does not notify the group, the calls end there.
    m_bIsOn = on;
    if (on && m_pGroup) m_pGroup->NotifyOn(this);
    ApplyGraphic();
    if (notify) eventOnValueChanged(on);
}

// Leaves the old group before joining the new one. A toggle that is on when it joins turns the
// others in the new group off.
void Toggle::SetGroup(ToggleGroup* g) {
    if (m_pGroup) m_pGroup->Unregister(this);
    m_pGroup = g;
    if (g) {
        g->Register(this);
        if (m_bIsOn) g->NotifyOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    // The toggle that is on in a group that requires one cannot be clicked off; the click is
    // dropped without a sound.
    if (m_bIsOn && m_pGroup && !m_pGroup->m_bAllowSwitchOff) return;
    SetIsOn(!m_bIsOn);
    PlayClickSound();
}

void Toggle::Start() {
    // Covers a group pointer that was set without SetGroup. Register ignores a toggle it already
    // holds.
    if (m_pGroup) m_pGroup->Register(this);
    ApplyGraphic();
}

void Toggle::OnDestroy() {
    // The group keeps raw pointers, so the toggle has to leave before it is gone.
    // ToggleGroup::OnDestroy does the same from the other side.
    if (m_pGroup) m_pGroup->Unregister(this);
    m_pGroup = nullptr;
}

Graphic* Toggle::CheckGraphic() const {
    if (Graphic* g = m_pGraphic.Get()) return g;
    if (!Owner()) return nullptr;
    // Without an assigned graphic the check mark is found by its name among the objects below.
    if (GameObject* c = Owner()->FindDeep("Checkmark")) return c->GetComponent<Graphic>();
    return nullptr;
}

void Toggle::ApplyGraphic() {
    if (Graphic* g = CheckGraphic()) g->SetEnabled(m_bIsOn);
}

std::unique_ptr<Component> Toggle::CloneComponent() const {
    auto t = CloneSelectable(*this);
    // Written as a field, so copying sends no event and switches off no other toggle.
    t->m_bIsOn = m_bIsOn;
    return t;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(m_lstToggles.begin(), m_lstToggles.end(), t) == m_lstToggles.end()) m_lstToggles.push_back(t);
}
void ToggleGroup::Unregister(Toggle* t) { m_lstToggles.erase(std::remove(m_lstToggles.begin(), m_lstToggles.end(), t), m_lstToggles.end()); }
// Walks a copy of the list, since listeners called through SetIsOn may add toggles to the group or
// remove them.
void ToggleGroup::NotifyOn(Toggle* on) {
    Register(on);
    for (Toggle* t : std::vector<Toggle*>(m_lstToggles))
        if (t != on && t->IsOn()) t->SetIsOn(false);
}
void ToggleGroup::OnDestroy() {
    for (Toggle* t : m_lstToggles)
        if (t->m_pGroup == this) t->m_pGroup = nullptr;
    m_lstToggles.clear();
}

bool ToggleGroup::AnyOn() const { return ActiveToggle() != nullptr; }
Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : m_lstToggles)
        if (t->IsOn()) return t;
    return nullptr;
}
// Turns off every toggle whether or not the group allows it; m_bAllowSwitchOff limits clicks only.
// A copy is walked for the same reason as in NotifyOn.
void ToggleGroup::SetAllOff() {
    for (Toggle* t : std::vector<Toggle*>(m_lstToggles)) t->SetIsOn(false);
}

// ---- ScrollRect ------------------------------------------------------------------------------------

RectTransform* ScrollRect::Content() const {
    if (RectTransform* c = m_pContent.Get()) return c;
    if (!Owner()) return nullptr;
    // The names are those that UIFactory::CreateScrollView gives its objects. It assigns no
    // references, so its views depend on this lookup and on the one in Viewport.
    GameObject* c = Owner()->Find("Viewport/Content");
    if (!c) c = Owner()->Find("Content");
    return c ? c->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_pViewport.Get()) return v;
    if (!Owner()) return nullptr;
    if (GameObject* v = Owner()->Find("Viewport"))
        if (auto* rt = v->GetComponent<RectTransform>()) return rt;
    return Owner()->GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->LocalRect() : Rect{};
}

// Brings the content's corners through the world into the viewport's space, so the result can be
// compared directly with ViewBounds even when the content has its own scale. Empty when either
// part is absent.
Rect ScrollRect::ContentBounds() const {
    RectTransform* v = Viewport();
    RectTransform* c = Content();
    if (!v || !c) return {};
    Vec3 w[4];
    c->WorldCorners(w);
    Quad q;
    for (int i = 0; i < 4; ++i) q.p[i] = v->GetTransform().InverseTransformPoint(w[i]).XY();
    return QuadBounds(q);
}

// 0 means the left or lower edges of content and view meet, 1 the right or upper ones. For content
// 300 high starting at -150 and a view 100 high starting at -50, it is (-50 + 150) / 200 = 0.5. It
// is not limited, so content moved past an edge gives values outside 0 to 1.
Vec2 ScrollRect::NormalizedPosition() const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float hidden = cSize - vSize;
        // Content no larger than the view has no range to divide by, so the answer is 1 if it
        // begins before the view does and 0 otherwise.
        if (hidden <= 0.001f) return vMin > cMin + 0.001f ? 1.0f : 0.0f;
        return (vMin - cMin) / hidden;
    };
    return {axis(cb.x, cb.w, vb.x, vb.w), axis(cb.y, cb.h, vb.y, vb.h)};
}

// Shifts the content by a distance in the viewport's units. The distance is taken through the
// world into the space of the content's parent as the difference of two points, so only turn and
// scale count and offsets cancel out.
void ScrollRect::MoveContent(Vec2 d) {
    RectTransform* v = Viewport();
    RectTransform* c = Content();
    if (!v || !c || (d.x == 0 && d.y == 0)) return;
    Vec2 before = NormalizedPosition();
    Transform& ct = c->GetTransform();
    Vec3 worldA = v->GetTransform().TransformPoint({0, 0, 0});
    Vec3 worldB = v->GetTransform().TransformPoint({d.x, d.y, 0});
    GameObject* parent = c->Owner()->Parent();
    Vec3 la = parent ? parent->GetTransform().InverseTransformPoint(worldA) : worldA;
    Vec3 lb = parent ? parent->GetTransform().InverseTransformPoint(worldB) : worldB;
    Vec3 lp = ct.LocalPosition();
    ct.SetLocalPosition({lp.x + (lb.x - la.x), lp.y + (lb.y - la.y), lp.z});
    Vec2 after = NormalizedPosition();
    // Listeners hear of a change in the normalized position only. The content is already in place
    // when they are called.
    if (!(before == after)) eventOnValueChanged(after);
}

// The reverse of NormalizedPosition. With 200 hidden, the view starting at -50 and the content at
// -150, a value of 0.25 asks for a start of -50 - 50 = -100, so the content moves by 50. An axis
// on which everything fits does not move.
void ScrollRect::SetNormalizedPosition(Vec2 n) {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vec2 d{0, 0};
    float hx = cb.w - vb.w, hy = cb.h - vb.h;
    if (hx > 0) d.x = (vb.x - std::clamp(n.x, 0.0f, 1.0f) * hx) - cb.x;
    if (hy > 0) d.y = (vb.y - std::clamp(n.y, 0.0f, 1.0f) * hy) - cb.y;
    MoveContent(d);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

// Brings the content back so that no empty space shows at an edge it could fill. Content starting
// at -40 in a view starting at -50 leaves a gap of 10 and is moved by -10. Movement is stopped on
// a corrected axis only, so a glide goes on along the other.
void ScrollRect::Clamp() {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vec2 d{0, 0};
    if (m_bHorizontal) {
        if (cb.w <= vb.w) d.x = vb.x - cb.x;  // short content sits at the left
        else if (cb.x > vb.x) d.x = vb.x - cb.x;
        else if (cb.x + cb.w < vb.x + vb.w) d.x = (vb.x + vb.w) - (cb.x + cb.w);
    }
    if (m_bVertical) {
        if (cb.h <= vb.h) d.y = (vb.y + vb.h) - (cb.y + cb.h);  // short content sits at the top
        else if (cb.y > vb.y) d.y = vb.y - cb.y;
        else if (cb.y + cb.h < vb.y + vb.h) d.y = (vb.y + vb.h) - (cb.y + cb.h);
    }
    if (std::fabs(d.x) > 0.001f || std::fabs(d.y) > 0.001f) {
        MoveContent(d);
        if (d.x != 0) m_vVelocity.x = 0;
        if (d.y != 0) m_vVelocity.y = 0;
    }
}

// A press ends a glide, but only one that reaches the view: a button inside the list takes the
// press for itself, and this is not called.
void ScrollRect::OnPointerDown(PointerEventData& e) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    m_bDragging = true;
    m_vVelocity = {0, 0};
    // From the press point, so the content follows the finger exactly.
    m_vLastPointer = e.m_vPressPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = Viewport();
    if (!v) return;
    Vec2 a, b;
    // If either point cannot be converted the last pointer position is left as it was, so the next
    // drag event makes up for the distance.
    if (!v->ScreenToLocal(m_vLastPointer, a) || !v->ScreenToLocal(e.m_vPosition, b)) return;
    m_vLastPointer = e.m_vPosition;
    Vec2 d = b - a;
    if (!m_bHorizontal) d.x = 0;
    if (!m_bVertical) d.y = 0;
    MoveContent(d);
    Clamp();
    float dt = Time::UnscaledDeltaTime();
    // Averages the old speed with that of this frame, which smooths out uneven pointer steps: from
    // rest, a steady 300 units per second gives 150, then 225. A frame without elapsed time is
    // left out to avoid the division.
    if (dt > 0) m_vVelocity = Vec2::Lerp(m_vVelocity, d / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData& e) { m_bDragging = false; }

// The half unit of margin keeps rounding in the layout from making fitting content scrollable.
bool ScrollRect::CanScrollVertically() const {
    return m_bVertical && ContentBounds().h > ViewBounds().h + 0.5f;
}

bool ScrollRect::CanScrollHorizontally() const {
    return m_bHorizontal && ContentBounds().w > ViewBounds().w + 0.5f;
}

namespace {

// The scroll view that takes a wheel turn: walking up from the top-most
// element under the pointer, the first enabled view with the wheel on that
// can move along the turn. Asked only on frames the wheel turned.
ScrollRect* WheelTarget(Vec2 wheel) {
    std::vector<UIHit> hits = EventSystem::RaycastAll(Input::MousePosition());
    GameObject* g = hits.empty() ? nullptr : hits.front().m_pObject;
    for (; g; g = g->Parent()) {
        ScrollRect* sr = g->GetComponent<ScrollRect>();
        // The search goes on above a view that cannot move, so a short list inside a long one
        // hands the wheel to the outer list. Being at its end does not count as unable to move.
        if (!sr || !sr->IsActiveAndEnabled() || !sr->m_bWheel) continue;
        if ((wheel.y != 0 && (sr->CanScrollVertically() || sr->CanScrollHorizontally())) ||
            (wheel.x != 0 && sr->CanScrollHorizontally()))
            return sr;
    }
    return nullptr;
}

}  // namespace

void ScrollRect::ScrollByWheel() {
    if (!m_bWheel || m_bDragging) return;
    Vec2 wheel = Input::MouseScrollDelta();
    if (wheel.x == 0 && wheel.y == 0) return;
    // Each scroll view comes here in its own LateUpdate, and only the one chosen as target moves.
    // Without this test nested views would turn together.
    if (WheelTarget(wheel) != this) return;
    // Turning the wheel up (away from the user) shows what lies above, as on
    // every desktop list; a list that only runs sideways takes up as left.
    Vec2 d{0, 0};
    if (CanScrollVertically() && wheel.y != 0) d.y = -wheel.y * WHEEL_STEP_PER_NOTCH;
    if (CanScrollHorizontally()) {
        // With wheel.y = 1 in a view that only runs sideways, the turn is -1 and the content moves
        // right by one step, showing what lies to the left.
        float turn = wheel.x != 0 ? wheel.x : (CanScrollVertically() ? 0.0f : -wheel.y);
        d.x = -turn * WHEEL_STEP_PER_NOTCH;
    }
    StopMovement();
    MoveContent(d);
    Clamp();
}

void ScrollRect::LateUpdate() {
    // Comes before the test for inertia, so the wheel also works in views that do not glide.
    ScrollByWheel();
    if (m_bDragging || !m_bInertia) return;
    float dt = Time::UnscaledDeltaTime();
    // Below one unit per second on both axes the glide counts as over, or it would creep on with
    // ever smaller steps.
    if (dt <= 0 || (std::fabs(m_vVelocity.x) < 1 && std::fabs(m_vVelocity.y) < 1)) {
        m_vVelocity = {0, 0};
        return;
    }
    MoveContent(m_vVelocity * dt);
    // The rate is the share of speed left after one second, raised to the elapsed time so that the
    // glide does not depend on the frame rate: a rate of 0.25 leaves half the speed after 0.5
    // seconds.
    m_vVelocity = m_vVelocity * std::pow(m_fDecelerationRate, dt);
    Clamp();
}

// The content and viewport references are not handed over. The copy finds its own children by
// name, where a copied reference would make it move the original's content.
std::unique_ptr<Component> ScrollRect::CloneComponent() const {
    auto s = std::make_unique<ScrollRect>();
    s->m_bHorizontal = m_bHorizontal;
    s->m_bVertical = m_bVertical;
    s->m_bInertia = m_bInertia;
    s->m_fDecelerationRate = m_fDecelerationRate;
    s->m_bWheel = m_bWheel;
    return s;
}

// ---- Layout ---------------------------------------------------------------------------------------

LayoutGroup::~LayoutGroup() { UnregisterLayout(this); }
// The flag marks the owner as holding a group; ContentSizeFitter passes false. Both share one
// registry, from which the layout pass learns where to go.
void LayoutGroup::OnAttach() { RegisterLayout(this, true); }
void LayoutGroup::OnDetach() { UnregisterLayout(this); }
ContentSizeFitter::~ContentSizeFitter() { UnregisterLayout(this); }
void ContentSizeFitter::OnAttach() { RegisterLayout(this, false); }
void ContentSizeFitter::OnDetach() { UnregisterLayout(this); }

// The children a group arranges, in the order of the tree. Inactive or dying ones, those that ask
// to be ignored and those without a rect take up no room.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (!Owner()) return out;
    for (auto& ch : Owner()->Children()) {
        if (!ch->ActiveSelf() || ch->IsPendingDestroy()) continue;
        if (auto* le = ch->GetComponent<LayoutElement>(); le && le->m_bIgnoreLayout) continue;
        if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

namespace {
float PreferredAxis(RectTransform* rt, int axis) {
    if (auto* le = rt->Owner()->GetComponent<LayoutElement>()) {
        float v = axis == 0 ? le->m_fPreferredWidth : le->m_fPreferredHeight;
        // A negative value in the layout element means not set, and the content decides; zero is a
        // valid wish.
        if (v >= 0) return v;
    }
    Vec2 p = LayoutRebuilder::PreferredSize(rt);
    return axis == 0 ? p.x : p.y;
}

// Places a child's rect with its top-left corner at (left, top) of the parent's local space.
void PlaceChild(RectTransform* rt, float left, float top, float w, float h) {
    // Hangs the child from the parent's top left corner, so its offset from that corner stays the
    // same if the parent is resized before the next pass. The child's own anchors are lost by
    // this.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta({w, h});
    Vec2 pv = rt->Pivot();
    Vec3 lp = rt->GetTransform().LocalPosition();
    // The transform's position is that of the pivot, not of the corner: with left at -100, a width
    // of 80 and a pivot of 0.5, x becomes -60.
    Vec3 np{left + w * pv.x, top - h * (1 - pv.y), lp.z};
    // Written only when different, so a pass that finds everything in place does not count as a
    // change.
    if (!(np == lp)) rt->GetTransform().SetLocalPosition(np);
}
}  // namespace

void VerticalLayoutGroup::Apply() {
    auto* rt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    Rect r = rt->LocalRect();
    auto kids = LayoutChildren();
    // Main is the direction in which children follow each other, 0 for x and 1 for y. One routine
    // thus serves both rows and columns, and the rest is written in terms of main and cross.
    int main = m_bHorizontal ? 0 : 1, cross = 1 - main;
    float innerW = r.w - m_padding.m_fLeft - m_padding.m_fRight;
    float innerH = r.h - m_padding.m_fTop - m_padding.m_fBottom;
    float innerMain = main == 0 ? innerW : innerH, innerCross = main == 0 ? innerH : innerW;
    bool ctrlMain = main == 0 ? m_bChildControlWidth : m_bChildControlHeight;
    bool ctrlCross = main == 0 ? m_bChildControlHeight : m_bChildControlWidth;
    bool expandMain = main == 0 ? m_bChildForceExpandWidth : m_bChildForceExpandHeight;
    bool expandCross = main == 0 ? m_bChildForceExpandHeight : m_bChildForceExpandWidth;
    std::vector<Vec2> sizes;  // (main, cross)
    float total = 0;
    for (auto* k : kids) {
        Vec2 s = k->Size();
        float sm = main == 0 ? s.x : s.y, sc = main == 0 ? s.y : s.x;
        if (ctrlMain) sm = PreferredAxis(k, main);
        // Filling the cross direction takes effect only where the group controls that size;
        // otherwise the child keeps its own.
        if (ctrlCross) sc = expandCross ? innerCross : PreferredAxis(k, cross);
        sizes.push_back({sm, sc});
        total += sm;
    }
    if (!kids.empty()) total += m_fSpacing * (float)(kids.size() - 1);
    // Shares the room left over evenly. Three children of 80 with a spacing of 10 use 260 of 300,
    // so each gets about 13.3 more. Children that need more than there is are not shrunk.
    if (ctrlMain && expandMain && total < innerMain && !kids.empty()) {
        float extra = (innerMain - total) / (float)kids.size();
        for (auto& s : sizes) s.x += extra;
        total = innerMain;
    }
    // The alignment counts through three rows of three: 5 is row 1, column 2, the middle of the
    // right side.
    int a = (int)m_eChildAlignment, row = a / 3, col = a % 3;
    float mainAlign = main == 1 ? row * 0.5f : col * 0.5f;    // 0 start, 0.5 middle, 1 end
    float crossAlign = main == 1 ? col * 0.5f : row * 0.5f;
    // Negative when the children need more than the inner space, so a centred group then sticks
    // out evenly at both ends.
    float cursor = (innerMain - total) * mainAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        float sm = sizes[i].x, sc = sizes[i].y;
        float crossOff = (innerCross - sc) * crossAlign;
        // Heights grow upwards in local space, so the distance from the top is subtracted while
        // that from the left is added.
        if (main == 1)
            PlaceChild(kids[i], r.x + m_padding.m_fLeft + crossOff, r.y + r.h - m_padding.m_fTop - cursor, sc, sm);
        else
            PlaceChild(kids[i], r.x + m_padding.m_fLeft + cursor, r.y + r.h - m_padding.m_fTop - crossOff, sm, sc);
        cursor += sm + m_fSpacing;
    }
}

// Sums sizes along the main direction and takes the largest across it. Two children 30 and 50 high
// with a spacing of 10 and a padding of 5 above and below give 100. Stretching is left out, so the
// answer is what the children need and not what the group has.
Vec2 VerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    int main = m_bHorizontal ? 0 : 1;
    float sum = 0, mx = 0;
    for (auto* k : kids) {
        Vec2 s = k->Size();
        float sm = (main == 0 ? m_bChildControlWidth : m_bChildControlHeight) ? PreferredAxis(k, main) : (main == 0 ? s.x : s.y);
        float sc = (main == 0 ? s.y : s.x);
        if (main == 0 ? m_bChildControlHeight : m_bChildControlWidth) sc = PreferredAxis(k, 1 - main);
        sum += sm;
        mx = std::max(mx, sc);
    }
    if (!kids.empty()) sum += m_fSpacing * (float)(kids.size() - 1);
    float padW = m_padding.m_fLeft + m_padding.m_fRight, padH = m_padding.m_fTop + m_padding.m_fBottom;
    return main == 1 ? Vec2{mx + padW, sum + padH} : Vec2{sum + padW, mx + padH};
}

void GridLayoutGroup::GridShape(int n, int& cols, int& rows) const {
    cols = rows = 0;
    // No children gives a grid of 0 x 0; Apply returns on that before it divides by the rows or
    // columns.
    if (n <= 0) return;
    auto* rt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
    int k = std::max(1, m_nConstraintCount);
    if (m_eConstraint == Constraint::FixedColumnCount) {
        cols = std::min(k, n);
        rows = (n + k - 1) / k;
        cols = k < n ? k : n;
    } else if (m_eConstraint == Constraint::FixedRowCount) {
        rows = std::min(k, n);
        // Rounds up, so a last column that is not full still counts: 5 children in 2 rows need 3
        // columns.
        cols = (n + rows - 1) / rows;
    } else {
        float inner = rt ? rt->Size().x - m_padding.m_fLeft - m_padding.m_fRight : 0;
        // The last column needs no spacing after it, so one is added to the width before dividing:
        // 320 inside with cells of 100 and a spacing of 10 gives 330 / 110 = 3. The small addition
        // keeps rounding from losing a column that fits exactly. At least one column is used, even
        // in a rect too narrow for it.
        cols = std::max(1, (int)std::floor((inner + m_vSpacing.x + 0.001f) / std::max(1.0f, m_vCellSize.x + m_vSpacing.x)));
        cols = std::min(cols, n);
        rows = (n + cols - 1) / cols;
    }
}

void GridLayoutGroup::Apply() {
    auto* rt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    auto kids = LayoutChildren();
    int cols, rows;
    GridShape((int)kids.size(), cols, rows);
    if (cols == 0) return;
    Rect r = rt->LocalRect();
    float innerW = r.w - m_padding.m_fLeft - m_padding.m_fRight, innerH = r.h - m_padding.m_fTop - m_padding.m_fBottom;
    // The size of the whole block of cells, which is aligned as one; a last row that is not full
    // starts at the same edge as the others.
    float blockW = cols * m_vCellSize.x + (cols - 1) * m_vSpacing.x, blockH = rows * m_vCellSize.y + (rows - 1) * m_vSpacing.y;
    int a = (int)m_eChildAlignment;
    float ox = (innerW - blockW) * (a % 3) * 0.5f, oy = (innerH - blockH) * (a / 3) * 0.5f;
    for (size_t i = 0; i < kids.size(); ++i) {
        int c, rr;
        // Fills column by column: with 3 rows, child 4 lands in row 1 of column 1. Otherwise the
        // grid is filled row by row.
        if (m_bStartAxisVertical) {
            rr = (int)i % rows;
            c = (int)i / rows;
        } else {
            c = (int)i % cols;
            rr = (int)i / cols;
        }
        PlaceChild(kids[i], r.x + m_padding.m_fLeft + ox + c * (m_vCellSize.x + m_vSpacing.x),
                   r.y + r.h - m_padding.m_fTop - oy - rr * (m_vCellSize.y + m_vSpacing.y), m_vCellSize.x, m_vCellSize.y);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    int cols, rows;
    // Without a fixed count the shape depends on the rect's present width, so the preferred height
    // changes with it.
    GridShape((int)kids.size(), cols, rows);
    float w = cols > 0 ? cols * m_vCellSize.x + (cols - 1) * m_vSpacing.x : 0;
    float h = rows > 0 ? rows * m_vCellSize.y + (rows - 1) * m_vSpacing.y : 0;
    return {w + m_padding.m_fLeft + m_padding.m_fRight, h + m_padding.m_fTop + m_padding.m_fBottom};
}

void ContentSizeFitter::Apply() {
    auto* rt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    Vec2 p = LayoutRebuilder::PreferredSize(rt);
    // Differences up to 0.01 are left alone. Rounding would otherwise resize the rect on each
    // pass, and no pass would ever count as quiet.
    if (m_bHorizontalFit && std::fabs(rt->Size().x - p.x) > 0.01f) rt->SetSizeWithCurrentAnchors(0, p.x);
    if (m_bVerticalFit && std::fabs(rt->Size().y - p.y) > 0.01f) rt->SetSizeWithCurrentAnchors(1, p.y);
}

// The first source found decides: a layout group, then a text, then an image with a sprite. A
// plain rect prefers the size it has, so a size fitter on one changes nothing.
Vec2 LayoutRebuilder::PreferredSize(const RectTransform* rt) {
    if (!rt || !rt->Owner()) return {0, 0};
    GameObject* go = rt->Owner();
    if (auto* g = go->GetComponent<LayoutGroup>()) return g->PreferredSize();
    if (auto* t = go->GetComponent<Text>()) return t->PreferredSize();
    if (auto* i = go->GetComponent<Image>(); i && i->m_pSprite) return i->PreferredSize();
    return rt->Size();
}

namespace {
void ApplyLayoutsOf(GameObject& go) {
    auto* g = go.GetComponent<LayoutGroup>();
    auto* f = go.GetComponent<ContentSizeFitter>();
    if (g) g->Apply();
    if (f) {
        f->Apply();
        // The fitter may have changed the size in which the group arranged its children, so the
        // group arranges them again.
        if (g) g->Apply();
    }
}

void RebuildNode(GameObject& go) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    // Children come first, because a group above reads their sizes to find its own.
    for (auto& ch : go.Children()) RebuildNode(*ch);
    ApplyLayoutsOf(go);
}

// RebuildNode restricted to the objects in `path` (those holding a layout
// component and their parents): everything else holds no layout, so the
// order of the layouts applied is the same.
using ObjectSet = std::vector<const GameObject*>;  // sorted
bool Holds(const ObjectSet& set, const GameObject* g) { return std::binary_search(set.begin(), set.end(), g); }

void RebuildPaths(GameObject& go, const ObjectSet& path) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    for (auto& ch : go.Children())
        if (Holds(path, ch.get())) RebuildPaths(*ch, path);
    ApplyLayoutsOf(go);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->Owner()) return;
    RebuildNode(*rt->Owner());
    // In the first run a parent may resize children whose own layouts had already been applied, so
    // a second run lets them settle in the new size.
    RebuildNode(*rt->Owner());
    // Groups above that size to this subtree.
    for (GameObject* p = rt->Owner()->Parent(); p; p = p->Parent()) {
        auto* g = p->GetComponent<LayoutGroup>();
        auto* f = p->GetComponent<ContentSizeFitter>();
        // The climb ends at the first parent without a layout component; groups further up are not
        // updated by this call.
        if (!g && !f) break;
        if (g) g->Apply();
        if (f) f->Apply();
        if (g && f) g->Apply();
    }
}

namespace {

using LayoutHash = FnvHasher;

// The fields of an object's own components that a layout reads and that
// callers may write directly: what its preferred size is made of (text,
// picture, layout element).
void HashLayoutLeaf(const GameObject& go, LayoutHash& h) {
    // A field that begins to affect a preferred size has to be added here, or writing to it would
    // leave the old layout standing until something else changes.
    for (auto& c : go.Components()) {
        if (!c->IsAlive()) continue;
        if (auto* t = ComponentCast<Text>(c.get())) {
            // The component's address goes in with its fields, so exchanging it for another counts
            // as a change even if all values are equal.
            h.Add(t);
            h.Add(std::hash<std::string>()(t->m_strText));
            h.Add(t->m_nFontSize);
            h.Add(t->m_bBold);
            h.Add(t->m_bRichText);
            h.Add(t->m_bWrap);
            h.Add(t->m_fLineSpacing);
            h.Add(t->m_bShrinkToFit);
            h.Add(t->m_nMinFontSize);
        } else if (auto* i = ComponentCast<Image>(c.get())) {
            h.Add(i);
            const Sprite* sp = i->m_pSprite.get();
            h.Add(sp);
            if (sp) {
                h.Add(sp->m_fWidth);
                h.Add(sp->m_fHeight);
            }
        } else if (auto* e = ComponentCast<LayoutElement>(c.get())) {
            h.Add(e);
            h.Add(e->m_bIgnoreLayout);
            h.Add(e->m_fPreferredWidth);
            h.Add(e->m_fPreferredHeight);
        }
    }
}

// Everything the layout pass reads that GameObject::LayoutChangeCount does
// not count: the root canvases laid out, and of every active layout
// component its own settings and the fields above of its object and of the
// children it lays out.
uint64_t LayoutInputsHash(const std::vector<Canvas*>& roots) {
    LayoutHash h;
    for (Canvas* c : roots) h.Add(c);
    for (Component* c : LayoutRegistry()) {
        GameObject* o = c->Owner();
        // Layouts that are switched off are left out whole, so switching one on or off also
        // changes the hash.
        if (!c->IsAlive() || !o || !o->ActiveInHierarchy() || o->IsPendingDestroy()) continue;
        h.Add(c);
        if (auto* v = ComponentCast<VerticalLayoutGroup>(c)) {
            h.Add(v->m_padding);
            h.Add(v->m_eChildAlignment);
            h.Add(v->m_fSpacing);
            h.Add(v->m_bChildControlWidth);
            h.Add(v->m_bChildControlHeight);
            h.Add(v->m_bChildForceExpandWidth);
            h.Add(v->m_bChildForceExpandHeight);
            h.Add(v->m_bHorizontal);
        } else if (auto* g = ComponentCast<GridLayoutGroup>(c)) {
            h.Add(g->m_padding);
            h.Add(g->m_eChildAlignment);
            h.Add(g->m_vCellSize);
            h.Add(g->m_vSpacing);
            h.Add(g->m_eConstraint);
            h.Add(g->m_nConstraintCount);
            h.Add(g->m_bStartAxisVertical);
        } else if (auto* f = ComponentCast<ContentSizeFitter>(c)) {
            h.Add(f->m_bHorizontalFit);
            h.Add(f->m_bVerticalFit);
        }
        HashLayoutLeaf(*o, h);
        // A group depends on what its children prefer, whereas a fitter depends on its own object
        // only.
        if (ComponentCast<LayoutGroup>(c))
            for (auto& ch : o->Children())
                if (ch->ActiveSelf() && !ch->IsPendingDestroy()) HashLayoutLeaf(*ch, h);
    }
    return h.m_nH;
}

// What the last pass saw: it is skipped while nothing it reads changed and
// the pass before changed nothing itself (so the layouts are where a pass
// would put them).
struct LayoutMemo {
    bool m_bValid = false;
    bool m_bQuiet = false;      // the last pass moved or resized nothing
    uint64_t m_nChanges = 0;    // LayoutChangeCount after the last pass
    uint64_t m_nInputs = 0;     // LayoutInputsHash before the last pass
    uint64_t m_nPasses = 0;
    int m_nInitCount = -1;
};
LayoutMemo& Memo() {
    static LayoutMemo s_memo;
    return s_memo;
}

}  // namespace

// Forgets only that the last pass was good; the work itself waits for the next RebuildAll.
void LayoutRebuilder::MarkAllDirty() { Memo().m_bValid = false; }
// Counts the passes carried out, not the calls that were skipped, and starts from zero when the
// engine is initialized anew.
uint64_t LayoutRebuilder::PassCount() { return Memo().m_nPasses; }

void LayoutRebuilder::RebuildAll() {
    LayoutMemo& memo = Memo();
    // A memo from an earlier run of the engine says nothing about the present objects, so it
    // starts over.
    if (memo.m_nInitCount != Engine::Get().InitCount()) {
        memo = LayoutMemo{};
        memo.m_nInitCount = Engine::Get().InitCount();
    }
    std::vector<Canvas*> roots = RootCanvases();
    // Placed before the counter is compared and read below. Placing can resize a canvas and move
    // the counter, and that has to lead to a pass without making the pass look as if it had
    // changed something itself.
    for (Canvas* c : roots) c->PlaceRoot();
    const uint64_t inputs = LayoutInputsHash(roots);
    if (memo.m_bValid && memo.m_bQuiet && memo.m_nChanges == GameObject::LayoutChangeCount() && memo.m_nInputs == inputs)
        return;
    const uint64_t before = GameObject::LayoutChangeCount();
    static ObjectSet s_path;  // reused: no allocation per frame
    s_path.clear();
    for (Component* c : LayoutRegistry())
        if (c->IsAlive())
            for (const GameObject* g = c->Owner(); g; g = g->Parent()) s_path.push_back(g);
    // Sorted because Holds searches by halves; many layouts share the same parents, so doubles are
    // removed.
    std::sort(s_path.begin(), s_path.end());
    s_path.erase(std::unique(s_path.begin(), s_path.end()), s_path.end());
    ObjectSet path;
    path.swap(s_path);  // a layout may rebuild layouts again through ForceRebuildLayoutImmediate
    // A canvas whose owner is not in the path has no layout below it and is passed over whole.
    for (Canvas* c : roots)
        if (Holds(path, c->Owner())) RebuildPaths(*c->Owner(), path);
    // Gives the memory back to the static list, so the next pass can fill it without allocating.
    path.swap(s_path);
    ++memo.m_nPasses;
    memo.m_bValid = true;
    // A pass that moved something is followed by another on the next call, even if nothing else
    // changed. Nested layouts that need several rounds settle in this way.
    memo.m_bQuiet = GameObject::LayoutChangeCount() == before;
    memo.m_nChanges = GameObject::LayoutChangeCount();
    memo.m_nInputs = inputs;
}

// ---- Factory ---------------------------------------------------------------------------------------

GameObject* UIFactory::CreateCanvas(const std::string& name, int sortingOrder, RenderMode mode) {
    GameObject* go = GameObject::Create(name);
    // The mode and the scaler are in place before the canvas is placed at the end, since both
    // decide its size. Children created right afterwards already find a parent rect with its real
    // size.
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    c->m_eRenderMode = mode;
    c->m_nSortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    c->UpdateRootRect();
    return go;
}

GameObject* UIFactory::CreateRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Vec2 anchorMin,
                                  Vec2 anchorMax) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors come first, as the size delta and the position are both measured against them.
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

Image* UIFactory::CreateImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color, SpritePtr sprite) {
    GameObject* go = CreateRect(name, parent, pos, size);
    auto* img = go->AddComponent<Image>();
    img->m_color = color;
    img->m_pSprite = std::move(sprite);
    return img;
}

Text* UIFactory::CreateText(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
                            int fontSize, TextAnchor align, Color color) {
    GameObject* go = CreateRect(name, parent, pos, size);
    auto* t = go->AddComponent<Text>();
    t->m_strText = text;
    t->m_nFontSize = fontSize;
    t->m_eAlignment = align;
    t->m_color = color;
    return t;
}

Button* UIFactory::CreateButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                                const std::string& caption, int fontSize) {
    Image* img = CreateImage(name, parent, pos, size, color);
    // The button shares its object with the image, which Selectable::TargetGraphic finds as the
    // graphic to tint.
    auto* b = img->Owner()->AddComponent<Button>();
    Text* t = CreateText("Text", img->Owner(), {0, 0}, {0, 0}, caption, fontSize, TextAnchor::MiddleCenter, Color::White());
    // The caption is made without a size and then stretched over the button, so it follows when
    // the button is resized.
    t->Owner()->GetComponent<RectTransform>()->Stretch();
    return b;
}

ScrollRect* UIFactory::CreateScrollView(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, bool vertical) {
    Image* bg = CreateImage(name, parent, pos, size, Color{0, 0, 0, 0.25f});
    auto* sr = bg->Owner()->AddComponent<ScrollRect>();
    sr->m_bVertical = vertical;
    sr->m_bHorizontal = !vertical;
    // The names given to this object and to the content below must match those ScrollRect looks
    // for, since no reference is assigned.
    GameObject* vp = CreateRect("Viewport", bg->Owner());
    vp->GetComponent<RectTransform>()->Stretch();
    vp->AddComponent<RectMask2D>();
    // Anchored along the top edge of the viewport: with a width delta of 0 the content is always
    // as wide as the viewport, and its height is its own.
    GameObject* content = CreateRect("Content", vp, {0, 0}, {0, size.y}, {0, 1}, {1, 1});
    auto* crt = content->GetComponent<RectTransform>();
    // With the pivot on the top edge, content that grows does so downwards and its upper edge
    // stays in place.
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, size.y});
    crt->SetAnchoredPosition({0, 0});
    return sr;
}

}  // namespace engine
