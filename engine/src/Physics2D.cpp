/*
 * Answers point, area and ray queries against box and circle colliders. Colliders enter a shared
 * registry when attached and leave it when detached, and each query scans that list, skipping
 * those that are unusable or outside the layer mask. Shapes are tested at their current world
 * pose, read from the transform at query time, so there is no step to run after moving an object.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Holds plain pointers without owning them, in the order of attachment. That order decides ties in
// the queries.
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> s;
    return s;
}

bool InMask(const Collider2D* c, int mask) { return (Physics2D::LayerBit(c->Owner()->Layer()) & mask) != 0; }

}  // namespace

void Collider2D::OnAttach() { Registry().push_back(this); }
void Collider2D::OnDetach() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Checked at each query, because disabled, inactive or pending colliders stay registered.
bool Collider2D::IsUsable() const {
    return m_bEnabled && IsAlive() && !Owner()->IsPendingDestroy() && Owner()->ActiveInHierarchy();
}

// ---- Box ----

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 l = GetTransform().InverseTransformPoint({world.x, world.y, 0}).XY();
    // A degenerate transform can produce infinities or NaN; such a point counts as outside.
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    return std::fabs(l.x - m_vOffset.x) <= m_vSize.x * 0.5f + 1e-5f && std::fabs(l.y - m_vOffset.y) <= m_vSize.y * 0.5f + 1e-5f;
}

// The direction is expected to have length 1, as RaycastAll passes it, so that the ray parameter
// is a world distance.
bool BoxCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) const {
    // Slab test in local space; the affine map keeps the ray parameter.
    const Transform& t = GetTransform();
    Vec2 o = t.InverseTransformPoint({origin.x, origin.y, 0}).XY();
    Vec2 e = t.InverseTransformPoint({origin.x + dir.x, origin.y + dir.y, 0}).XY();
    // The local direction is deliberately not normalized. On a box scaled by 2 a world step of 1
    // becomes 0.5 here, and t still counts world units.
    Vec2 d = e - o;
    Vec2 mn = m_vOffset - m_vSize * 0.5f, mx = m_vOffset + m_vSize * 0.5f;
    float t0 = 0, t1 = maxDistance;
    int axisHit = -1;
    float sign = 0;
    for (int a = 0; a < 2; ++a) {
        float oa = a == 0 ? o.x : o.y, da = a == 0 ? d.x : d.y;
        float lo = a == 0 ? mn.x : mn.y, hi = a == 0 ? mx.x : mx.y;
        // The ray runs parallel to this pair of sides: it misses if it starts outside them,
        // otherwise they set no limit.
        if (std::fabs(da) < 1e-9f) {
            if (oa < lo || oa > hi) return false;
            continue;
        }
        float ta = (lo - oa) / da, tb = (hi - oa) / da;
        // Entering through the low side gives a normal of -1; a ray going the other way enters
        // through the high side and gets +1.
        float s = -1;
        if (ta > tb) {
            std::swap(ta, tb);
            s = 1;
        }
        // The latest entry over both axes is the hit. For a box of width 1 at the origin and a ray
        // from x -3 going right, ta is 2.5 and tb 3.5, so the distance is 2.5.
        if (ta > t0) {
            t0 = ta;
            axisHit = a;
            sign = s;
        }
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    distance = t0;
    // No axis is set when the ray starts inside: the distance is 0 and the normal is zero, unlike
    // the circle, which returns the reversed direction.
    Vec2 ln = axisHit == 0 ? Vec2{sign, 0} : axisHit == 1 ? Vec2{0, sign} : Vec2{0, 0};
    Vec3 wn = t.TransformVector({ln.x, ln.y, 0});
    float len = std::sqrt(wn.x * wn.x + wn.y * wn.y);
    normal = len > 0 ? Vec2{wn.x / len, wn.y / len} : Vec2{0, 0};
    return true;
}

// Takes all four corners, since rotation can make any of them the extreme one. A unit square at 45
// degrees gets bounds about 1.41 wide.
Rect BoxCollider2D::Bounds() const {
    const Transform& t = GetTransform();
    Vec2 h = m_vSize * 0.5f;
    Vec3 c[4] = {t.TransformPoint({m_vOffset.x - h.x, m_vOffset.y - h.y, 0}), t.TransformPoint({m_vOffset.x + h.x, m_vOffset.y - h.y, 0}),
                 t.TransformPoint({m_vOffset.x + h.x, m_vOffset.y + h.y, 0}), t.TransformPoint({m_vOffset.x - h.x, m_vOffset.y + h.y, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---- Circle ----

Vec2 CircleCollider2D::WorldCentre() const { return GetTransform().TransformPoint({m_vOffset.x, m_vOffset.y, 0}).XY(); }

// Stays a circle under uneven scale by using the larger axis: radius 1 at scale (2, -3) gives 3.
float CircleCollider2D::WorldRadius() const {
    Vec3 s = GetTransform().LossyScale();
    return m_fRadius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const { return Vec2::Distance(world, WorldCentre()) <= WorldRadius() + 1e-5f; }

bool CircleCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) const {
    Vec2 c = WorldCentre();
    float r = WorldRadius();
    Vec2 oc = origin - c;
    float b = oc.x * dir.x + oc.y * dir.y;
    float cc = oc.x * oc.x + oc.y * oc.y - r * r;
    if (cc <= 0) {  // starts inside
        distance = 0;
        normal = {-dir.x, -dir.y};
        return true;
    }
    // With a unit direction the quadratic needs no leading factor. Radius 1 at the origin and a
    // ray from (-3, 0) going right give b -3, cc 8 and disc 1, so t is 3 - 1 = 2.
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    // A negative t means the circle lies behind the start.
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    Vec2 p = origin + dir * t;
    normal = r > 0 ? (p - c) / r : Vec2{0, 0};
    return true;
}

Rect CircleCollider2D::Bounds() const {
    Vec2 c = WorldCentre();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

// ---- queries ----

Collider2D* Physics2D::OverlapPoint(Vec2 world, int mask) {
    // Iterates over a copy, so changes to the registry do not disturb the loop. The first match in
    // attachment order wins.
    for (Collider2D* c : std::vector<Collider2D*>(Registry()))
        if (c->IsUsable() && InMask(c, mask) && c->OverlapPoint(world)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, int mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : std::vector<Collider2D*>(Registry()))
        if (c->IsUsable() && InMask(c, mask) && c->OverlapPoint(world)) out.push_back(c);
    return out;
}

// Compares bounding rectangles, not exact shapes, so a circle is reported even if only the corner
// of its bounds is touched. Shared edges count as overlap.
std::vector<Collider2D*> Physics2D::OverlapAreaAll(Rect area, int mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : std::vector<Collider2D*>(Registry())) {
        if (!c->IsUsable() || !InMask(c, mask)) continue;
        const Rect b = c->Bounds();
        if (b.x <= area.x + area.w && area.x <= b.x + b.w && b.y <= area.y + area.h && area.y <= b.y + b.h) out.push_back(c);
    }
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> out;
    float len = direction.Length();
    // Written as !(len > 0) so that a NaN length is refused along with zero.
    if (!(len > 0) || !std::isfinite(len) || distance < 0) return out;
    Vec2 dir = direction / len;
    for (Collider2D* c : std::vector<Collider2D*>(Registry())) {
        if (!c->IsUsable() || !InMask(c, mask)) continue;
        float d;
        Vec2 n;
        if (c->Raycast(origin, dir, distance, d, n) && d <= distance) {
            RaycastHit2D h;
            h.m_pCollider = c;
            h.m_pObject = c->Owner();
            h.m_fDistance = d;
            h.m_vPoint = origin + dir * d;
            h.m_vNormal = n;
            out.push_back(h);
        }
    }
    // A stable sort keeps colliders at equal distance in attachment order.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.m_fDistance < b.m_fDistance; });
    return out;
}

// Collects and sorts all hits to take the nearest; a miss returns a default RaycastHit2D.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Counts all registered colliders, including disabled ones.
size_t Physics2D::ColliderCount() { return Registry().size(); }

}  // namespace engine
