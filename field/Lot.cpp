/*
 * Tracks which vehicle stands on a lot, decides what a press or release over it does, and lays the
 * open lots out in rows. A release reaches ProcessMouseUp, which asks Main for the dragged vehicle
 * and then moves, merges or swaps it. Hit tests read a rectangle cached by CalculateBounds, so a
 * lot has to be moved through SetLocalPos or SetScale for clicks to follow it. The layout hides
 * Main's lots, then shows and places the first n.
 */
#include "field/Lot.h"

#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "field/Main.h"
#include "field/Plane.h"
#include "field/QuorvSceneManager.h"
#include "field/ResearchManager.h"
#include "field/UIVuvArIruMain.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIManager.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

// ---------------------------------------------------------------- Lot

Plane* Lot::GetPlane() const { return m_Plane.Get(); }

// Links both sides: the lot keeps a reference, the vehicle gets the lot's id and pointer. Null
// clears the lot's side without touching the vehicle that stood here, and bSetPos then has no
// effect.
void Lot::SetPlane(Plane* plane, bool bSetPos) {
    if (!plane) {
        m_Plane = {};
        SetBoundPlaneAvatarVisible(false);
        SetFlyingMark(false);
        if (_srShadow) _srShadow->m_bEnabled = false;
        return;
    }
    plane->SetPosIndex(m_nId);
    m_Plane = engine::ObjectRef<Plane>(plane);
    engine::GameObject* go = plane->gameObject();
    go->SetParent(gameObject(), true);
    go->GetTransform().SetLocalScale(PlaneScaleVec);
    if (bSetPos) {
        engine::Vec3 spot = Main::GetInstance() ? Main::GetInstance()->GetLocalPosOnLot() : engine::Vec3{0, 0.12f, 0};
        plane->SetPos(spot.x, spot.y, 0, -1);
    }
    plane->SetLot(this);
    HideNewLotFlag();
    bool oceanOrAir = false;
    if (auto* qsm = QuorvSceneManager::GetInstance())
        if (auto* map = world::MapManager::GetInstance(); map && map->GetCurDistrict())
            oceanOrAir = qsm->IsOceanOrAir(QuorvSceneManager::TrackId2Index(map->GetCurDistrict()->GetId()));
    if (_srShadow) _srShadow->m_bEnabled = !oceanOrAir;
}

void Lot::ProcessMouseDown() {
    if (Plane* p = GetPlane()) p->OnMouseDown();
}

// True means the merge is refused: no vehicle, top level, a level blocked by the installed
// function, or one the research has not unlocked. The last case also opens a confirmation box, so
// this is no plain query.
bool Lot::SameLevelButCanNotMerge(Plane* dragged) {
    if (!dragged) return true;
    if (dragged->IsMaxLevel()) return true;
    if (MergeBlocked() && MergeBlocked()(dragged->GetLevel())) return true;
    ResearchManager* research = ResearchManager::GetInstance();
    if (research && research->CheckIfEnergyNotUnlock(dragged->GetLevel())) {
        int next = dragged->GetLevel() + 1;
        if (auto* ui = core::UIManager::GetInstance())
            if (auto* box = ui->GetUI<core::UICommonConfirm>(core::eUIId::common_confirm))
                box->OpenBox(core::Configures::GetInfo(10123), core::Configures::GetInfo(11026), [next] {
                    auto* mgr = core::UIManager::GetInstance();
                    if (auto* w = mgr ? mgr->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main) : nullptr) {
                        w->OpenVuvArIruMain(-1);
                        w->SetScrollPosition(next);
                    }
                });
        return true;
    }
    return false;
}

void Lot::ProcessMouseUp() {
    Main* main = Main::GetInstance();
    Plane* d = main ? main->GetDraggingAuto() : nullptr;
    if (d) {
        Lot* s = d->GetLot();
        Plane* t = GetPlane();
        if (!t) {
            if (s) s->SetPlane(nullptr, true);
            SetPlane(d, false);
            d->BeginRunToLot(this);
            return;
        }
        if (this == s) {
            d->BeginRunToLot(s);
            return;
        }
        // The refusal check comes last because it can open a box, so it runs only for an idle
        // vehicle of equal level. When it refuses, control falls to the swap below and the two
        // vehicles trade places.
        if (t->GetLevel() == d->GetLevel() && t->GetPlaneStatus() == Main::ePlaneStatus::idle &&
            !SameLevelButCanNotMerge(d)) {
            if (s) s->SetPlane(nullptr, true);
            t->Merge(d);
            return;
        }
        if (t->GetPlaneStatus() == Main::ePlaneStatus::idle) {
            d->SwapLot(t);
            return;
        }
        d->BeginRunToLot(s);
        return;
    }
    Plane* p = GetPlane();
    // No drag is under way here: a release on the lot of a vehicle that is out on the loop calls
    // it back. The lot keeps its reference during the run, which is how the vehicle is found.
    if (p && p->GetPlaneStatus() == Main::ePlaneStatus::running_on_airline) {
        p->Rotate(0);
        p->gameObject()->SetParent(gameObject(), true);
        p->BeginRunToLot(this);
        p->EndRunOnAirline();
    }
}

bool Lot::CheckClickPosInLot(engine::Vec3 world) const {
    return world.x >= m_vecBoundCenter.x - m_vecBoundSize.x / 2 && world.x <= m_vecBoundCenter.x + m_vecBoundSize.x / 2 &&
           world.y >= m_vecBoundCenter.y - m_vecBoundSize.y / 2 && world.y <= m_vecBoundCenter.y + m_vecBoundSize.y / 2;
}

bool Lot::CheckClickPosInLot(const Plane* plane) const {
    return plane && CheckClickPosInLot(plane->GetAbsolutePos());
}

// Caches the click rectangle as centre and size. The collider is on just while it is read and
// stays off afterwards, so hit tests rely on this cache. A corner at (0.75, 1.25) with size 1.5 by
// 1.5 becomes centre (1.5, 2).
void Lot::CalculateBounds() {
    if (!_colliderForClick) return;
    _colliderForClick->m_bEnabled = true;
    engine::Rect b = _colliderForClick->Bounds();
    m_vecBoundSize = {b.w, b.h, 0};
    m_vecBoundCenter = {b.x + b.w / 2, b.y + b.h / 2, 0};
    _colliderForClick->m_bEnabled = false;
}

void Lot::SetLocalPos(float x, float y, float z) {
    GetTransform().SetLocalPosition({x, y, z});
    CalculateBounds();
}

engine::Vec3 Lot::GetLocalPos() const { return GetTransform().LocalPosition(); }

void Lot::SetScale(float s) {
    GetTransform().SetLocalScale({s, s, 1});
    CalculateBounds();
}

void Lot::SetVisible(bool bVisible) {
    m_bVisible = bVisible;
    gameObject()->SetActive(bVisible);
}

// Shows a faint copy of the lot's vehicle at the offset and scale that SetPlane uses. The picture
// is taken during the call, so the vehicle must be set on the lot first.
void Lot::SetBoundPlaneAvatarVisible(bool bVisible) {
    if (!m_srBoundPlaneAvatar) return;
    Main* main = Main::GetInstance();
    if (bVisible) {
        Plane* p = GetPlane();
        m_srBoundPlaneAvatar->m_pSprite = p ? p->GetAvatar() : nullptr;
        engine::Vec3 spot = main ? main->GetLocalPosOnLot() : engine::Vec3{0, 0.12f, 0};
        engine::Transform& t = m_srBoundPlaneAvatar->gameObject()->GetTransform();
        t.SetLocalPosition(spot);
        t.SetLocalScale(PlaneScaleVec);
        m_srBoundPlaneAvatar->m_color = {1, 1, 1, main ? main->m_fRunningAutoLotAvatarAlpha : 0.4f};
        m_srBoundPlaneAvatar->m_bEnabled = true;
    } else {
        m_srBoundPlaneAvatar->m_pSprite = nullptr;
        m_srBoundPlaneAvatar->m_color = engine::Color::White();
        m_srBoundPlaneAvatar->m_bEnabled = false;
    }
}

void Lot::SetFlyingMark(bool bVisible) {
    if (m_srFlyingMark) m_srFlyingMark->gameObject()->SetActive(bVisible);
}

void Lot::SetEffectCanMergeVisible(bool bVisible) {
    engine::GameObject* go = m_goEffectCanMerge.Get();
    if (!go) return;
    if (go->ActiveSelf() == bVisible) return;
    go->SetActive(bVisible);
    if (bVisible)
        if (auto* bs = go->GetComponent<core::BaseScale>()) bs->DoBeginScale(false);
}

bool Lot::IsEffectCanMergeVisible() const {
    engine::GameObject* go = m_goEffectCanMerge.Get();
    return go && go->ActiveSelf();
}

void Lot::SetId(int nId) {
    m_nId = nId;
    if (_txtDebugInfo) _txtDebugInfo->m_strText = std::to_string(nId);
}

void Lot::SetMainSpr(engine::SpritePtr spr) {
    // Without a picture of its own the lot shows its drawn bay lines.
    if (spr && spr->IsPlaceholder()) spr = nullptr;
    if (m_srMain) m_srMain->m_pSprite = std::move(spr);
}

void Lot::Reset() {
    if (_basescaleForNewLotAnimation) _basescaleForNewLotAnimation->m_nCount = 2;
}

// The lot's own animation plays even when the lot is taken; the flag goes only to a free lot.
// There is one flag, so giving it a new parent takes it from its previous lot.
void Lot::ShowNewLotAnimation(LotFlag* flag) {
    if (_basescaleForNewLotAnimation) _basescaleForNewLotAnimation->DoBeginScale(false);
    if (!flag || IsTaken()) return;  // a lot already in use needs no flag
    engine::GameObject* fg = flag->gameObject();
    fg->SetParent(m_goMain ? m_goMain.Get() : gameObject(), false);
    fg->GetTransform().SetLocalPosition({0, 0, 0});
    fg->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    fg->SetActive(true);
    if (flag->_basescale && flag->_basescale->IsEnd()) flag->_basescale->BeginScale(true, 1.0f);
}

// The new-lot flag marks a lot until it is used: a vehicle (or a box) that
// takes the lot sends it away, so it never stands on a parked vehicle.
void Lot::HideNewLotFlag() {
    ParkingLotManager* mgr = ParkingLotManager::GetInstance();
    LotFlag* flag = mgr ? mgr->_LotFlag : nullptr;
    if (!flag) return;
    engine::GameObject* fg = flag->gameObject();
    // Must be the same host that ShowNewLotAnimation chooses. Comparing it with the flag's parent
    // keeps this lot from hiding a flag that stands on another.
    engine::GameObject* host = m_goMain ? m_goMain.Get() : gameObject();
    if (fg->Parent() == host && fg->ActiveSelf()) fg->SetActive(false);
}

bool Lot::HasNewLotFlag() const {
    ParkingLotManager* mgr = ParkingLotManager::GetInstance();
    LotFlag* flag = mgr ? mgr->_LotFlag : nullptr;
    if (!flag) return false;
    engine::GameObject* fg = flag->gameObject();
    engine::GameObject* host = m_goMain ? m_goMain.Get() : gameObject();
    return fg->Parent() == host && fg->ActiveInHierarchy();
}

engine::Vec3 Lot::SpotWorldPos() const {
    Main* main = Main::GetInstance();
    engine::Vec3 spot = main ? main->GetLocalPosOnLot() : engine::Vec3{0, 0.12f, 0};
    return GetTransform().TransformPoint(spot);
}

// ---------------------------------------------------------------- ParkingLotManager

int ParkingLotManager::GetRowNumByLotNum(int n) {
    switch (n) {
        case 4: return 2;
        case 5:
        case 6: return 3;
        case 7:
        case 8: return 4;
        default: return 5;
    }
}

int ParkingLotManager::GetLotNumOfOneRowByRowIndex(int nRowIndex, int nLotNum) {
    // Above 10 lots the extra ones go to the first rows, one each. For 13, rows 0 to 2 hold 3 and
    // the other two hold 2: 9 + 4 = 13.
    return (nLotNum > 10 && nRowIndex < nLotNum - 10) ? 3 : 2;
}

float ParkingLotManager::GetYGapByRowNum(int r) const {
    // Falls evenly from the maximum at 2 rows to the minimum at 5. With 4 and 2, the gaps are 4,
    // 3.33, 2.67 and 2.
    return m_fLotYGap_Max - (float)(r - 2) / 3.0f * (m_fLotYGap_Max - m_fLotYGap_Min);
}

float ParkingLotManager::GetXGapByOneRowLotNum(int n) const {
    if (n < 0 || n >= (int)m_aryXGapByOneRowLotNum.size()) return 0;
    return m_aryXGapByOneRowLotNum[n];
}

void ParkingLotManager::InsertSortRowId(int nId) {
    auto it = m_lstRowId.begin();
    while (it != m_lstRowId.end() && *it >= nId) ++it;
    m_lstRowId.insert(it, nId);
}

// Zero asks for the count set for the current district and level. The count and the new-lot marks
// are updated even when there is no Main to place the lots.
void ParkingLotManager::ReArrangeLots(int n) {
    if (n == 0) {
        auto* map = world::MapManager::GetInstance();
        world::District* d = map ? map->GetCurDistrict() : nullptr;
        const core::AutomobileCfg* row =
            d ? core::Configures::automobile.Find(d->GetId() * 100 + d->GetLevel()) : nullptr;
        n = row ? row->maxPlace : 4;
    }
    if (n > MAX_LOT_NUM) n = MAX_LOT_NUM;
    if (n < 0) n = 0;
    // Compared before the count is overwritten, so laying out the same number again clears the
    // mark. Going from 8 to 10 gives two new lots; after Reset, every open lot counts as new.
    m_bHasNewLot = m_nCurLotNum < n;
    m_nNewLotNum = m_bHasNewLot ? n - m_nCurLotNum : 0;
    m_nCurLotNum = n;
    Main* main = Main::GetInstance();
    if (!main) return;
    const auto& lots = main->GetLots();
    for (Lot* lot : lots)
        if (lot) lot->SetVisible(false);

    int rows = GetRowNumByLotNum(n);
    m_lstRowId.clear();
    float gap = GetYGapByRowNum(rows);
    int half = rows / 2;
    bool even = rows % 2 == 0;
    int placed = 0, rowUsed = 0;
    int bottomRowCount = 0;
    Lot* bottomRowLast = nullptr;
    for (int k = half; k >= -half && placed < n; --k) {
        if (even && k == 0) continue;
        // k runs from the top row down. An even number of rows has no middle one, so 0 is skipped
        // and the others move half a step inwards: 4 rows give 1.5, 0.5, -0.5 and -1.5.
        float vf = even ? (k >= 1 ? k - 0.5f : k + 0.5f) : (float)k;
        int m = GetLotNumOfOneRowByRowIndex(rowUsed, n);
        ++rowUsed;
        for (int c = 0; c < m && placed < n; ++c) {
            float cf = m == 2 ? (c == 0 ? -1.0f : 1.0f) : (float)(c - 1);
            Lot* lot = lots[placed];
            // Counted before the null check, so a missing lot leaves its place empty and the
            // others keep theirs.
            ++placed;
            if (!lot) continue;
            lot->SetVisible(true);
            lot->Reset();
            lot->GetTransform().SetLocalScale({1, 1, 1});
            // Follows the scale because SetLocalPos also caches the click rectangle, which must
            // have the final size.
            lot->SetLocalPos(cf * GetXGapByOneRowLotNum(m), vf * gap, 0);
            if (k == -half) {
                ++bottomRowCount;
                bottomRowLast = lot;
            }
        }
    }
    // A single lot in the bottom row, as with 5, 7 or 9 lots, would stand on the left, so it moves
    // to the middle. SetLocalPos refreshes its click rectangle as well.
    if (bottomRowCount == 1 && bottomRowLast) {
        engine::Vec3 p = bottomRowLast->GetLocalPos();
        bottomRowLast->SetLocalPos(0, p.y, p.z);
    }
}

void ParkingLotManager::ShowNewLotAnimation() {
    if (!m_bHasNewLot) return;
    Main* main = Main::GetInstance();
    if (!main) return;
    // Ids start at 0, so the last open lot is the count minus one. When several lots open at once,
    // only that one is animated.
    if (Lot* lot = main->GetLotById(m_nCurLotNum - 1)) lot->ShowNewLotAnimation(_LotFlag);
}

}  // namespace field
