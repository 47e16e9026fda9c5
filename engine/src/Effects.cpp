/*
 * Draws world-space texts, skeletons, lines and trails, and advances animation and trail state
 * each frame. EnsureEffectDrawing registers one collector with the Renderer; it walks the active
 * and the persistent scene and emits an item with layer, order and draw function per visible
 * component. Texts and skeletons are captured by value when collected, while lines and trails are
 * read through an ObjectRef when drawn. World points become pixels through the main camera.
 */
#include "engine/Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

Vec2 ToScreen(Vec3 w) {
    if (Camera* c = Camera::Main()) return c->WorldToScreenPoint(w);
    // Without a main camera a unit is 100 pixels and the origin lies at (540, 960), so (1, 2) maps
    // to (640, 1160). PixelsPerUnit must fall back to the same scale, or widths and positions
    // would disagree.
    return {w.x * 100.0f + 540.0f, w.y * 100.0f + 960.0f};
}

float PixelsPerUnit() {
    Camera* c = Camera::Main();
    return c ? c->PixelsPerUnit() : 100.0f;
}

Color Lerp(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}; }

void Collect(GameObject& go, std::vector<Renderer::WorldItem>& out) {
    // Returning here leaves out the children as well, so one inactive object hides its whole
    // subtree.
    if (!go.ActiveSelf() || go.IsPendingDestroy()) return;
    for (auto& c : go.Components()) {
        Component* comp = c.get();
        if (auto* t = ComponentCast<TextMesh>(comp)) {
            if (!t->Enabled() || t->m_strText.empty()) continue;
            Renderer::WorldItem it;
            it.m_nLayer = t->m_nSortingLayer;
            it.m_nOrder = t->m_nSortingOrder;
            TextDrawParams p = t->Params();
            it.m_fnDraw = [p](IRenderBackend& be) { be.DrawText(p); };
            out.push_back(std::move(it));
        } else if (auto* s = ComponentCast<SkeletonAnimation>(comp)) {
            if (!s->Enabled() || !s->m_bVisible) continue;
            Renderer::WorldItem it;
            it.m_nLayer = s->m_nSortingLayer;
            it.m_nOrder = s->m_nSortingOrder;
            // A skeleton without a sprite still gets something to draw, keyed by the object's
            // name.
            SpritePtr spr = s->m_pSprite ? s->m_pSprite : Resources::Placeholder("Skeleton/" + go.Name());
            Quad q = Renderer::WorldQuad(go.GetTransform(), s->m_vSize, {0.5f, 0.5f});
            Color col = s->m_color;
            // The animation name is shown only on the stand-in box, never over a drawn picture.
            std::string label = s->m_pSprite && !s->m_pSprite->IsPlaceholder() ? std::string() : s->CurrentAnimation();
            it.m_fnDraw = [spr, q, col, label](IRenderBackend& be) {
                be.DrawSprite(*spr, q, col);
                if (label.empty()) return;
                // The quad may be rotated, so the label is placed by the smallest and largest
                // corner values and not by a fixed corner.
                float x0 = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x}), x1 = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
                float y0 = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
                TextDrawParams tp;
                tp.m_strText = label;
                tp.m_bRichText = false;
                tp.m_nFontSize = 22;
                tp.m_color = Color{1, 1, 0.6f, col.a};
                tp.m_rect = {x0, y0 + 2, x1 - x0, 28};
                tp.m_eAlignment = TextAnchor::LowerCenter;
                tp.m_bWrap = false;
                tp.m_lstEffects.push_back({Color{0, 0, 0, 0.7f}, {1.5f, -1.5f}, false});
                be.DrawText(tp);
            };
            out.push_back(std::move(it));
        } else if (auto* lr = ComponentCast<LineRenderer>(comp)) {
            if (!lr->Enabled() || lr->m_lstPoints.size() < 2) continue;
            Renderer::WorldItem it;
            it.m_nLayer = lr->m_nSortingLayer;
            it.m_nOrder = lr->m_nSortingOrder;
            // Drawing happens after collecting, and the component may be gone by then; the
            // reference is tested before use.
            ObjectRef<LineRenderer> ref(lr);
            it.m_fnDraw = [ref](IRenderBackend& be) {
                if (LineRenderer* l = ref.Get()) l->Draw(be);
            };
            out.push_back(std::move(it));
        } else if (auto* tr = ComponentCast<TrailRenderer>(comp)) {
            if (!tr->Enabled() || tr->PointCount() < 2) continue;
            Renderer::WorldItem it;
            it.m_nLayer = tr->m_nSortingLayer;
            it.m_nOrder = tr->m_nSortingOrder;
            ObjectRef<TrailRenderer> ref(tr);
            it.m_fnDraw = [ref](IRenderBackend& be) {
                if (TrailRenderer* t = ref.Get()) t->Draw(be);
            };
            out.push_back(std::move(it));
        }
    }
    // Children follow their parent's items, in hierarchy order; layer and order are only recorded
    // here, not sorted by.
    for (auto& ch : go.Children()) Collect(*ch, out);
}

}  // namespace

void EnsureEffectDrawing() {
    // Lasts for the whole process. A second collector would emit, and so draw, each item twice.
    static bool s_bDone = false;
    if (s_bDone) return;
    s_bDone = true;
    Renderer::AddWorldCollector([](std::vector<Renderer::WorldItem>& out) {
        for (Scene* sc : {SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
            if (sc)
                for (auto& r : sc->Roots()) Collect(*r, out);
    });
}

// ---- TextMesh ----

TextDrawParams TextMesh::Params() const {
    TextDrawParams p;
    p.m_strText = m_strText;
    p.m_bRichText = m_bRichText;
    p.m_bBold = m_bBold;
    p.m_color = m_color;
    p.m_eAlignment = m_eAnchor;
    p.m_bWrap = false;
    p.m_lstEffects = m_lstEffects;
    // Without an owner there is no transform to read, so size and place keep their defaults.
    if (!Owner()) return p;
    Vec3 s = GetTransform().LossyScale();
    float px = m_fCharacterSize * std::fabs(s.y) * PixelsPerUnit();
    // Character size 1 at scale 1 and 100 pixels per unit gives 100 / 1.17, rounded to 85. A tiny
    // or zero scale still yields size 1.
    p.m_nFontSize = std::max(1, (int)std::lround(px / 1.17f));
    Vec2 c = ToScreen(GetTransform().Position());
    // A zero-size rect at the anchor point: alignment grows the text away from it.
    int a = (int)m_eAnchor, col = a % 3, row = a / 3;
    (void)col;
    (void)row;
    p.m_rect = {c.x, c.y, 0, 0};
    return p;
}

// ---- SkeletonAnimation ----

void SkeletonAnimation::SetAnimationDuration(const std::string& name, float seconds) {
    // Zero, negative and non-finite lengths become one second. Update subtracts the length in a
    // loop, which would never end with zero.
    m_dicDurations[name] = seconds > 0 && std::isfinite(seconds) ? seconds : 1.0f;
}

float SkeletonAnimation::AnimationDuration(const std::string& name) const {
    auto it = m_dicDurations.find(name);
    return it == m_dicDurations.end() ? 1.0f : it->second;
}

void SkeletonAnimation::PlayAnimation(const std::string& name, bool loop) {
    EnsureEffectDrawing();
    m_strAnimation = name;
    m_bLoop = loop;
    // An empty name stops playback. Any other name starts from zero, even the one already playing.
    m_bPlaying = !name.empty();
    m_fTime = 0;
}

void SkeletonAnimation::Stop() { m_bPlaying = false; }

void SkeletonAnimation::Update() {
    EnsureEffectDrawing();
    if (!m_bPlaying) return;
    // A negative time scale counts as zero, so an animation can pause but not run backwards.
    m_fTime += Time::DeltaTime() * std::max(0.0f, m_fTimeScale);
    float d = AnimationDuration(m_strAnimation);
    // One long frame can finish several rounds: at length 0.5, a time of 1.2 reports two
    // completions and leaves 0.2.
    while (m_bPlaying && m_fTime >= d) {
        ++m_nCompleted;
        // Copied because a handler may call PlayAnimation, which overwrites m_strAnimation.
        std::string name = m_strAnimation;
        if (m_bLoop)
            m_fTime -= d;
        else {
            // Time and flag are settled before the event, so a PlayAnimation call from the handler
            // is not undone afterwards.
            m_fTime = d;
            m_bPlaying = false;
        }
        eventOnComplete(name);
        // The length d belongs to the old animation. If the handler restarts the same one, its
        // time is 0 and the loop ends by itself.
        if (name != m_strAnimation) break;  // the handler started another animation
    }
}

// ---- TrailRenderer ----

void TrailRenderer::OnEnable() { EnsureEffectDrawing(); }

void TrailRenderer::LateUpdate() {
    double now = Time::GameTime();
    while (!m_lstPoints.empty() && now - m_lstPoints.front().m_dTime > m_fTime) m_lstPoints.pop_front();
    // Old points have expired by now, so a trail that stops emitting still fades out.
    if (!m_bEmitting) return;
    Vec2 p = GetTransform().Position().XY();
    // A new point needs enough movement. Otherwise the newest one has its time renewed, which
    // keeps the head alive while the object rests.
    if (m_lstPoints.empty() || Vec2::Distance(m_lstPoints.back().m_vPos, p) >= m_fMinVertexDistance)
        m_lstPoints.push_back({p, now});
    else
        m_lstPoints.back().m_dTime = now;
    // At most one point is added per call, so dropping one is enough to hold the limit of 512.
    if (m_lstPoints.size() > 512) m_lstPoints.pop_front();
}

void TrailRenderer::Draw(IRenderBackend& be) const {
    if (m_lstPoints.size() < 2) return;
    float ppu = PixelsPerUnit();
    size_t n = m_lstPoints.size();
    // Age fraction 0 (newest, head) .. 1 (oldest, tail) by index.
    auto side = [&](size_t i, Vec2& l, Vec2& r) {
        // The direction at a point runs from its neighbour before to its neighbour after; at the
        // two ends the point itself stands in for the missing one.
        Vec2 a = ToScreen(m_lstPoints[i > 0 ? i - 1 : i].m_vPos), b = ToScreen(m_lstPoints[i + 1 < n ? i + 1 : i].m_vPos);
        Vec2 d = b - a;
        float len = d.Length();
        // Neighbours on the same spot give no direction, so a fixed normal avoids dividing by
        // zero.
        Vec2 nrm = len > 1e-4f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
        // Points are stored oldest first, so the index is turned round: of 5 points, index 0 gives
        // 1, index 1 gives 0.75 and index 4 gives 0.
        float f = 1.0f - (float)i / (float)(n - 1);
        float w = (m_fStartWidth + (m_fEndWidth - m_fStartWidth) * f) * ppu * 0.5f;
        Vec2 c = ToScreen(m_lstPoints[i].m_vPos);
        l = c + nrm * w;
        r = c - nrm * w;
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 l0, r0, l1, r1;
        // Adjoining pieces compute the same two edge points for the point they share, so the
        // ribbon has no gaps.
        side(i, l0, r0);
        side(i + 1, l1, r1);
        // The colour is taken at the middle of the piece: with 5 points the oldest piece uses
        // 0.875.
        float f = 1.0f - ((float)i + 0.5f) / (float)(n - 1);
        Color c = Lerp(m_startColor, m_endColor, f);
        if (c.a <= 0.001f) continue;
        be.FillQuad(Quad{{r0, r1, l1, l0}}, c);
    }
}

// ---- LineRenderer ----

void LineRenderer::Draw(IRenderBackend& be) const {
    size_t n = m_lstPoints.size();
    if (n < 2 || m_color.a <= 0.001f) return;
    const Transform& t = GetTransform();
    float ppu = PixelsPerUnit();
    // Half the width in pixels: width 0.2 at 100 pixels per unit and scale 1 gives 10. Only the x
    // scale counts, and its lower bound keeps the width from becoming zero.
    float half = m_fWidth * 0.5f * ppu * std::max(std::fabs(t.LossyScale().x), 1e-6f);
    // A closed line has one more piece, from the last point back to the first, which the modulo
    // below provides.
    size_t segs = m_bLoop ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = ToScreen(t.TransformPoint(m_lstPoints[i])), b = ToScreen(t.TransformPoint(m_lstPoints[(i + 1) % n]));
        Vec2 d = b - a;
        float len = d.Length();
        // Points that fall together on screen have no direction, and dividing by their distance
        // would fail.
        if (len < 1e-4f) continue;
        Vec2 u = d / len;
        // Each piece reaches a little past its ends so the joins close.
        float ext = std::min(half, len) * 0.5f;
        // With half = 10 and length 100 each end moves out by 5 pixels; on a very short piece the
        // reach is at most half its length.
        a = a - u * ext;
        b = b + u * ext;
        Vec2 nrm{-u.y * half, u.x * half};
        be.FillQuad(Quad{{a - nrm, b - nrm, b + nrm, a + nrm}}, m_color);
    }
}

}  // namespace engine
