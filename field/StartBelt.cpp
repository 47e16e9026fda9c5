/*
 * Lays out the start arrows, lights one for each running plane and tells whether a point lies on
 * the belt or the airline. ReArrangeArrow sets the lane count and ends by refreshing the running
 * number, because laying out turns all arrows off. The hit tests use the half width measured in
 * Awake and the corner points held by AirlineManager, and report false without that manager.
 */
#include "field/StartBelt.h"

#include <algorithm>
#include <cmath>

#include "core/config/Configures.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "field/AirlineManager.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

// ---------------------------------------------------------------- StartRunArrow

void StartRunArrow::SetStatus(int n) {
    // 0 hides the arrow, 1 shows it unlit and 2 shows it lit.
    m_nStatus = n;
    gameObject()->SetActive(n != 0);
    if (n != 0) TurnOnOrOff(n == 2);
}

void StartRunArrow::TurnOnOrOff(bool b) {
    if (m_srMain) m_srMain->gameObject()->SetActive(b);
}

// Both objects count: a hidden arrow is not lit even if its main sprite is still switched on.
bool StartRunArrow::IsLit() const { return gameObject()->ActiveSelf() && m_srMain && m_srMain->gameObject()->ActiveSelf(); }

void StartRunArrow::SetBgVisible(bool b) {
    // Only the drawing is switched off; the object stays active, so CheckIfOnLanes still measures
    // the background.
    if (m_srBg) m_srBg->m_bEnabled = b;
}

void StartRunArrow::SetLocalPos(float x, float y, float z) { GetTransform().SetLocalPosition({x, y, z}); }
engine::Vec3 StartRunArrow::GetLocalPos() const { return GetTransform().LocalPosition(); }

// ---------------------------------------------------------------- StartBelt

void StartBelt::Awake() {
    SingletonBehaviour<StartBelt>::Awake();
    MeasureBand();
}

void StartBelt::MeasureBand() {
    engine::GameObject* go = _collider.Get();
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider2D>()) {
        // The collider serves only as a ruler: its bounds are read first and it is then disabled.
        // Half its width becomes the tolerance of the hit tests.
        engine::Rect b = c->Bounds();
        m_vecBoundSize = {b.w, b.h, 0};
        m_fAirlineHalfWidth = b.w / 2;
        c->m_bEnabled = false;
    }
}

void StartBelt::ReArrangeArrow(int n) {
    // 0 asks for the count from the data. District 3 at level 12 reads row 312; a science boost
    // above 0 adds two lanes.
    if (n == 0) {
        auto* map = world::MapManager::GetInstance();
        world::District* d = map ? map->GetCurDistrict() : nullptr;
        const core::AutomobileCfg* row =
            d ? core::Configures::automobile.Find(d->GetId() * 100 + d->GetLevel()) : nullptr;
        n = row ? row->maxTrack : 0;
        if (world::Boosts::Science(3, world::SkillPointType::AutomobileAdd, 0) > 0) n += 2;
    }
    // The belt has 14 lanes and arrows; a larger count from the data stops there.
    if (n > MAX_START_ARROW_NUM) {
        engine::Log::Error("StartBelt: " + std::to_string(n) + " lanes asked, the belt has " +
                           std::to_string(MAX_START_ARROW_NUM));
        n = MAX_START_ARROW_NUM;
    }
    if (n < 0) n = 0;
    // Compared before the old count is overwritten: going from 4 to 6 lanes gives 2 new ones,
    // going from 6 to 4 gives none.
    m_bHasNewAirline = m_nStartArraowNum < n;
    m_nNewAirlineNum = m_bHasNewAirline ? n - m_nStartArraowNum : 0;
    m_nStartArraowNum = n;
    for (StartRunArrow* a : m_aryStartArrows)
        if (a) a->SetStatus(0);
    for (int j = 0; j < n; ++j)
        if (StartRunArrow* a = m_aryStartArrows[j]) {
            // Centres the lanes around 0: four of them sit at -1.5, -0.5, 0.5 and 1.5 gaps.
            a->SetLocalPos(0, ((float)j - (float)(n - 1) / 2.0f) * m_fGap, 0);
            a->SetStatus(1);
        }
    if (_txtNumOfRunningPlane) {
        // The position of arrow 0, below which the text goes. With no lanes the formula would give
        // half a gap, so 0 is set instead.
        float y0 = (0.0f - (float)(n - 1) / 2.0f) * m_fGap;
        if (n == 0) y0 = 0;
        engine::Transform& t = _txtNumOfRunningPlane->gameObject()->GetTransform();
        t.SetLocalPosition({0, y0 - m_fGapBetweenArrowAndText, 0});
        // Compares the world position with the floor. When the text would fall below it, the text
        // moves beyond the arrow at the other end, which lies at -y0.
        if (t.Position().y < m_fTextFloorY) t.SetLocalPosition({0, -y0 + m_fGapBetweenArrowAndText, 0});
    }
    UpdateRunningPlaneNum();
}

void StartBelt::UpdateRunningPlaneNum() {
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    SetRunningPlanesNum(d ? d->GetCurRunningAutoNum() : 0);
}

void StartBelt::SetRunningPlanesNum(int k) {
    // The text shows the number as given, while the lighting stops at the last arrow. All arrows
    // go dark first, so a smaller number leaves none lit from before: 3 of 6 lights the first
    // three.
    m_nCurNum = k;
    if (_txtNumOfRunningPlane)
        _txtNumOfRunningPlane->m_strText = std::to_string(k) + "/" + std::to_string(m_nStartArraowNum);
    for (StartRunArrow* a : m_aryStartArrows)
        if (a) a->TurnOnOrOff(false);
    for (int j = 0; j < k && j < MAX_START_ARROW_NUM; ++j)
        if (StartRunArrow* a = m_aryStartArrows[j]) a->TurnOnOrOff(true);
}

bool StartBelt::CheckIfOnLanes(float x, float y) const {
    AirlineManager* a = AirlineManager::GetInstance();
    if (!a) return false;
    bool any = false;
    float right = 0, bottom = 0, top = 0;
    for (const StartRunArrow* arrow : m_aryStartArrows) {
        // Only arrows in use widen the area, so it grows and shrinks with the lane count.
        if (!arrow || !arrow->gameObject()->ActiveSelf() || !arrow->m_srBg) continue;
        const engine::Transform& t = arrow->m_srBg->gameObject()->GetTransform();
        engine::Vec3 p = t.Position(), sc = t.LossyScale();
        // The absolute value keeps the half sizes positive when a scale is negative, as with a
        // mirrored sprite.
        float hw = std::fabs(arrow->m_srBg->m_vSize.x * sc.x) / 2, hh = std::fabs(arrow->m_srBg->m_vSize.y * sc.y) / 2;
        if (!any) {
            right = p.x + hw;
            bottom = p.y - hh;
            top = p.y + hh;
            any = true;
        } else {
            right = std::max(right, p.x + hw);
            bottom = std::min(bottom, p.y - hh);
            top = std::max(top, p.y + hh);
        }
    }
    if (!any) return false;
    // Only along the left straight, where a run can start.
    bottom = std::max(bottom, a->m_vecLeft.y);
    top = std::min(top, a->m_vecLeftTop.y);
    // The area runs from the outer edge of the airline's left straight to the right edge of the
    // widest arrow background.
    return x >= a->m_vecLeft.x - m_fAirlineHalfWidth && x <= right && y >= bottom && y <= top;
}

bool StartBelt::CheckIfPlaneOn(float x, float y, float, Main::ePosType& seg) const {
    AirlineManager* a = AirlineManager::GetInstance();
    if (!a) return false;
    // Tested first, because the lanes reach further right than the band of the left straight; a
    // point there counts as left.
    if (CheckIfOnLanes(x, y)) {
        seg = Main::ePosType::left;
        return true;
    }
    float w = m_fAirlineHalfWidth;
    // Accepts points whose distance from c is within w of the corner's radius, the distance from c
    // to k. With radius 2 and w 0.5 that is 1.5 to 2.5. The ring is a full circle, so each caller
    // adds two side tests that keep only its own quarter.
    auto ring = [&](engine::Vec3 c, engine::Vec3 k) {
        float d = std::hypot(k.x - c.x, k.y - c.y);
        float r = std::hypot(x - c.x, y - c.y);
        return r >= d - w && r <= d + w;
    };
    using P = Main::ePosType;
    // The tests follow the track round from the left straight. The ranges include their ends, so a
    // point on a shared border belongs to the segment tested first.
    if (y >= a->m_vecLeft.y && y <= a->m_vecLeftTop.y && x >= a->m_vecLeft.x - w && x <= a->m_vecLeft.x + w) {
        seg = P::left;
        return true;
    }
    if (x <= a->m_vecTop.x && y >= a->m_vecLeftTop.y && ring(a->m_vecCenterLeftTop, a->m_vecLeftTop)) {
        seg = P::left_top;
        return true;
    }
    if (x >= a->m_vecTop.x && x <= a->m_vecRightTop.x && y >= a->m_vecRightTop.y - w && y <= a->m_vecTop.y + w) {
        seg = P::top;
        return true;
    }
    if (x >= a->m_vecRightTop.x && y >= a->m_vecRight.y && ring(a->m_vecCenterRightTop, a->m_vecRightTop)) {
        seg = P::right_top;
        return true;
    }
    if (y >= a->m_vecRightBottom.y && y <= a->m_vecRight.y && x >= a->m_vecRight.x - w && x <= a->m_vecRight.x + w) {
        seg = P::right;
        return true;
    }
    if (x >= a->m_vecBottom.x && y <= a->m_vecRightBottom.y && ring(a->m_vecCenterRightBottom, a->m_vecRightBottom)) {
        seg = P::right_bottom;
        return true;
    }
    if (x >= a->m_vecLeftBottom.x && x <= a->m_vecBottom.x && y >= a->m_vecBottom.y - w &&
        y <= a->m_vecLeftBottom.y + w) {
        seg = P::bottom;
        return true;
    }
    if (x <= a->m_vecLeftBottom.x && y <= a->m_vecLeft.y && ring(a->m_vecCenterLeftBottom, a->m_vecLeftBottom)) {
        seg = P::left_bottom;
        return true;
    }
    // seg is left untouched here, so it may be read only after a true result.
    return false;
}

void StartBelt::SetArrowBgVisible(bool b) {
    for (StartRunArrow* a : m_aryStartArrows)
        if (a) a->SetBgVisible(b);
    if (_srTxtNumBg) _srTxtNumBg->m_bEnabled = b;
}

engine::Vec3 StartBelt::GetArrowContainerAbsolutePos() const {
    // Falls back to the belt's own position when no arrow container is set.
    engine::GameObject* go = _containerArrow.Get();
    return go ? go->GetTransform().Position() : GetTransform().Position();
}

}  // namespace field
