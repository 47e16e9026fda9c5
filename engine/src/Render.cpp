/*
 * Draws a frame by gathering the sprites of the active and persistent scenes and the items of
 * registered collectors into one list, sorting it by layer and order, and sending it to the
 * backend; the render passes then draw on top. World positions reach the screen through the main
 * camera, or at a fixed scale when there is none. With a null backend all of this is skipped and
 * just the begin and end calls remain.
 */
#include "engine/Render.h"

#include <algorithm>
#include <tuple>

#include "engine/Device.h"
#include "engine/Scene.h"

namespace engine {
namespace {

Camera* g_pMainCamera = nullptr;

struct RenderState {
    std::vector<RenderPass*> m_lstPasses;
    std::vector<std::pair<int, Renderer::WorldCollector>> m_lstCollectors;
    int m_nNextCollector = 0;
};

RenderState& S() {
    static RenderState s;
    return s;
}

// One of the two pointers is set. The group fields are compared first, so a group's members stay
// together: a sprite of order 100 in a group of order 5 still draws before a loose sprite of order
// 6 on the same layer.
struct SortItem {
    int m_nGroupLayer, m_nGroupOrder;
    uint64_t m_nGroupSeq;
    int m_nLayer, m_nOrder;
    uint64_t m_nSeq;
    const SpriteRenderer* m_pSprite = nullptr;
    const Renderer::WorldItem* m_pItem = nullptr;
};

// Walks depth first and numbers parents before children, so sprites equal in layer and order draw
// in hierarchy order. An inactive or dying object ends the walk for its whole subtree.
void Collect(GameObject& go, std::vector<SortItem>& out, uint64_t& seq, const SortingGroup* group, uint64_t groupSeq) {
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    if (auto* g = go.GetComponent<SortingGroup>()) {
        // A nested group replaces the outer one for everything below it. The fresh number keeps
        // two groups of equal layer and order from mixing.
        group = g;
        groupSeq = ++seq;
    }
    for (auto* sr : go.GetComponents<SpriteRenderer>()) {
        if (!sr->m_bEnabled || !sr->m_pSprite) continue;
        SortItem it{};
        it.m_nLayer = sr->m_nSortingLayer;
        it.m_nOrder = sr->m_nSortingOrder;
        it.m_nSeq = ++seq;
        if (group) {
            it.m_nGroupLayer = group->m_nSortingLayer;
            it.m_nGroupOrder = group->m_nSortingOrder;
            it.m_nGroupSeq = groupSeq;
        } else {
            // A loose sprite competes with groups by its own layer and order. Sequence 0 puts it
            // before a group with equal keys, since group numbers start at 1.
            it.m_nGroupLayer = it.m_nLayer;
            it.m_nGroupOrder = it.m_nOrder;
            it.m_nGroupSeq = 0;
        }
        it.m_pSprite = sr;
        out.push_back(it);
    }
    for (auto& ch : go.Children()) Collect(*ch, out, seq, group, groupSeq);
}

}  // namespace

// ---- Camera ----------------------------------------------------------------

Camera* Camera::Main() { return g_pMainCamera; }
void Camera::OnAttach() {
    Behaviour::OnAttach();
    // Camera canvases follow the camera, so its moves change what the pointer hits.
    if (Owner()) GetTransform().MarkUiRelevant();
}
void Camera::Awake() {
    if (!g_pMainCamera) g_pMainCamera = this;
}
void Camera::OnDestroy() {
    if (g_pMainCamera == this) g_pMainCamera = nullptr;
}

float Camera::PixelsPerUnit() const {
    // The orthographic size is half the visible height: 1080 pixels and a size of 5 give 1080 / 10
    // = 108 pixels per unit.
    return m_fOrthographicSize > 0 ? (float)Screen::Height() / (2.0f * m_fOrthographicSize) : 100.0f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = Owner() ? GetTransform().Position() : Vec3{};
    float ppu = PixelsPerUnit();
    return {(world.x - c.x) * ppu + Screen::Width() * 0.5f, (world.y - c.y) * ppu + Screen::Height() * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec3 c = Owner() ? GetTransform().Position() : Vec3{};
    float ppu = PixelsPerUnit();
    return {(screen.x - Screen::Width() * 0.5f) / ppu + c.x, (screen.y - Screen::Height() * 0.5f) / ppu + c.y, 0};
}

// ---- SpriteRenderer ----------------------------------------------------------------

Vec2 SpriteRenderer::WorldSize() const {
    // An explicit size counts when both sides are positive; otherwise a picture of 200 by 50 at
    // 100 pixels per unit measures 2 by 0.5.
    if (m_vSize.x > 0 && m_vSize.y > 0) return m_vSize;
    if (!m_pSprite) return {0, 0};
    float ppu = m_pSprite->m_fPixelsPerUnit > 0 ? m_pSprite->m_fPixelsPerUnit : 100.0f;
    return {m_pSprite->m_fWidth / ppu, m_pSprite->m_fHeight / ppu};
}

// ---- Renderer -------------------------------------------------------------------

void Renderer::AddPass(RenderPass* pass) {
    // The list holds raw pointers, so a pass has to be removed before it is deleted.
    auto& v = S().m_lstPasses;
    if (std::find(v.begin(), v.end(), pass) == v.end()) v.push_back(pass);
}

void Renderer::RemovePass(RenderPass* pass) {
    auto& v = S().m_lstPasses;
    v.erase(std::remove(v.begin(), v.end(), pass), v.end());
}

int Renderer::AddWorldCollector(WorldCollector c) {
    int id = ++S().m_nNextCollector;
    S().m_lstCollectors.push_back({id, std::move(c)});
    return id;
}

void Renderer::RemoveWorldCollector(int id) {
    auto& v = S().m_lstCollectors;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

Quad Renderer::WorldQuad(const Transform& t, Vec2 size, Vec2 pivot) {
    Camera* cam = Camera::Main();
    // The pivot is a share of the size: 0.5, 0.5 with a size of 2 by 1 gives corners from -1, -0.5
    // to 1, 0.5. They run lower left, lower right, upper right, upper left, and the flips in
    // RenderFrame rely on that order.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    Vec3 w[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x1, y0, 0}), t.TransformPoint({x1, y1, 0}),
                 t.TransformPoint({x0, y1, 0})};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        if (cam)
            q.p[i] = cam->WorldToScreenPoint(w[i]);
        else
            q.p[i] = {w[i].x * 100.0f + Screen::Width() * 0.5f, w[i].y * 100.0f + Screen::Height() * 0.5f};
    }
    return q;
}

void Renderer::RenderFrame(IRenderBackend& backend) {
    Camera* cam = Camera::Main();
    backend.BeginFrame(cam ? cam->m_backgroundColor : Color::Black());
    if (!backend.IsNull()) {
        std::vector<SortItem> items;
        uint64_t seq = 0;
        for (Scene* sc : {SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
            for (auto& r : sc->Roots()) Collect(*r, items, seq, nullptr, 0);
        // Sort items point into this vector, so it is filled completely before an address is taken
        // and has to outlive the draw loop.
        std::vector<WorldItem> extra;
        for (auto& [id, c] : S().m_lstCollectors) c(extra);
        for (auto& e : extra) {
            SortItem it{};
            it.m_nGroupLayer = it.m_nLayer = e.m_nLayer;
            it.m_nGroupOrder = it.m_nOrder = e.m_nOrder;
            it.m_nGroupSeq = 0;
            it.m_nSeq = e.m_nSeq ? e.m_nSeq : ++seq;
            it.m_pItem = &e;
            items.push_back(it);
        }
        std::stable_sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
            return std::tie(a.m_nGroupLayer, a.m_nGroupOrder, a.m_nGroupSeq, a.m_nLayer, a.m_nOrder, a.m_nSeq) <
                   std::tie(b.m_nGroupLayer, b.m_nGroupOrder, b.m_nGroupSeq, b.m_nLayer, b.m_nOrder, b.m_nSeq);
        });
        for (auto& it : items) {
            if (it.m_pItem) {
                if (it.m_pItem->m_fnDraw) it.m_pItem->m_fnDraw(backend);
                continue;
            }
            const SpriteRenderer* sr = it.m_pSprite;
            Vec2 size = sr->WorldSize();
            Vec2 pivot = sr->m_pSprite->m_vPivot;
            Quad q = WorldQuad(sr->GetTransform(), size, pivot);
            if (sr->m_bFlipX) {
                std::swap(q.p[0], q.p[1]);
                std::swap(q.p[2], q.p[3]);
            }
            if (sr->m_bFlipY) {
                std::swap(q.p[0], q.p[3]);
                std::swap(q.p[1], q.p[2]);
            }
            backend.DrawSprite(*sr->m_pSprite, q, sr->m_color, sr->m_bGreyscale);
        }
        // A copy, so a pass that adds or removes passes while drawing does not upset the loop.
        // Passes of equal order draw in the order they were added.
        auto passes = S().m_lstPasses;
        std::stable_sort(passes.begin(), passes.end(), [](RenderPass* a, RenderPass* b) { return a->Order() < b->Order(); });
        for (RenderPass* p : passes) p->Draw(backend);
    }
    backend.EndFrame();
}

Vec2 IRenderBackend::WindowToCanvas(Vec2 p) const { return {p.x, (float)Screen::Height() - p.y}; }
// The corner changes from lower left to upper left: on a screen 1080 high, y 100 with height 50
// becomes 1080 - 150 = 930.
Rect IRenderBackend::CanvasToWindowRect(Rect r) const { return {r.x, (float)Screen::Height() - (r.y + r.h), r.w, r.h}; }

// ---- Null backend ------------------------------------------------------------------

namespace {
class NullBackend : public IRenderBackend {
public:
    bool IsNull() const override { return true; }
    void BeginFrame(Color) override {}
    void DrawSprite(const Sprite&, const Quad&, Color, bool, Vec2, Vec2) override {}
    void FillQuad(const Quad&, Color) override {}
    void FillPolygon(const std::vector<Vec2>&, Color) override {}
    void DrawLine(Vec2, Vec2, Color, float) override {}
    void SetClip(const Rect*) override {}
    void EndFrame() override {}
    bool SavePng(const std::string&) override { return false; }
};
}  // namespace

std::unique_ptr<IRenderBackend> CreateNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine
