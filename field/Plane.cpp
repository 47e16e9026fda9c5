/*
 * Moves one vehicle view through its whole life: parked on a lot, dragged, flying to a lot,
 * merging, dropping in as a box, and running the loop. Update picks the step to run from
 * m_ePlaneStatus and the box counters, and changes of state go through SetPlaneStatus, which also
 * keeps sorting, tails, the bound record and the belt's count in line. On the loop,
 * CalculateRunningSpeed sets the speeds, Run_NewVer spends the frame's time segment by segment,
 * and m_bMoneyTriggered allows one payment per lap. Reset returns the view to a blank state before
 * it is used again.
 */
#include "field/Plane.h"

#include <algorithm>

#include "core/anim/BaseScale.h"
#include "core/anim/BaseShake.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/services/AudioManager.h"
#include "core/services/EffectManager.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "engine/Effects.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "field/AirlineManager.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/MoneyTrigger.h"
#include "field/StartBelt.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

namespace {
world::District* CurDistrict() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
// The resting place of a vehicle, local to its parent, so it is the same value for every lot.
engine::Vec3 LotSpot() {
    Main* m = Main::GetInstance();
    return m ? m->GetLocalPosOnLot() : engine::Vec3{0, 0.12f, 0};
}
// The flight speed is set to cover the distance in 0.2 s, while the time limit is 0.25 s. The
// flight normally ends by reaching the spot, and the limit is there to end it in any case.
constexpr float kRunToLotSeconds = 0.25f;
constexpr float kRunToLotVelocityTime = 0.2f;
constexpr float kBoxWaitSeconds = 5.0f;
constexpr float kMergeEffectDelay = 0.2f;
}  // namespace

void Plane::Awake() { BindParts(); }

// Looks up the child parts by name, once. Both Awake and Reset call it, so the parts are bound
// whichever of them runs first.
void Plane::BindParts() {
    if (m_bPartsBound) return;
    m_bPartsBound = true;
    engine::GameObject* go = gameObject();
    m_gocontainerMain = go->Find("Main");
    _containerTreasureBox = go->Find("TreasureBox");
    if (m_gocontainerMain) {
        if (auto* a = m_gocontainerMain->Find("Avatar")) m_srMain = a->GetComponent<engine::SpriteRenderer>();
        if (auto* a = m_gocontainerMain->Find("AvatarMerge"))
            m_srForMergeAnimation = a->GetComponent<engine::SpriteRenderer>();
    }
    if (_containerTreasureBox) {
        m_srBox = _containerTreasureBox->GetComponent<engine::SpriteRenderer>();
        _basescaleBox = _containerTreasureBox->GetComponent<core::BaseScale>();
        _BaseShake = _containerTreasureBox->GetComponent<core::BaseShake>();
    }
    _BaseScale = go->GetComponent<core::BaseScale>();
    // One slow and one fast tail per slot; SetTailStatus chooses the slot by the district's index.
    // Slots without a child stay null.
    for (int i = 0; i < TAIL_SLOTS; ++i) {
        if (auto* t = go->Find("TailSlow" + std::to_string(i))) m_aryTailSlow[i] = t->GetComponent<engine::TrailRenderer>();
        if (auto* t = go->Find("TailFast" + std::to_string(i))) m_aryTailFast[i] = t->GetComponent<engine::TrailRenderer>();
    }
}

// Clears everything that belongs to the last use: lots, box, merge, tails, pulse and record. The
// record is only let go here, not removed from the track.
void Plane::Reset() {
    BindParts();
    ++m_nBinding;
    for (auto& e : m_lstBoundEffects)
        if (engine::GameObject* g = e.Get()) g->SetActive(false);
    m_lstBoundEffects.clear();
    // Starts disarmed, so nothing is paid until the vehicle has been on the left straight.
    m_bMoneyTriggered = true;
    // No real multiplier equals -1, so the comparison in Run fails and the speeds are computed
    // afresh.
    m_fCurSpeedPromote = -1;
    m_fRunToLotTime = 0;
    m_Lot = {};
    m_LotDest = {};
    if (_containerTreasureBox) _containerTreasureBox->SetActive(false);
    if (m_gocontainerMain) m_gocontainerMain->SetActive(true);
    if (_BaseShake) _BaseShake->SetStatus(0);
    m_bOpeningTreasureBox = false;
    m_nTreasureBoxStatus = 0;
    Rotate(0);
    m_fWaitingTimeElapse = 0;
    // A view taken back mid-merge or mid-flight starts clean.
    m_nMergingAnimationStatus = 0;
    m_fMergingWaitTimeElapse = 0;
    m_fMergeEffectDelay = 0;
    if (m_srForMergeAnimation) {
        m_srForMergeAnimation->gameObject()->SetActive(false);
        m_srForMergeAnimation->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (m_srMain) {
        m_srMain->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
        m_srMain->m_color = engine::Color::White();
    }
    // Written directly instead of through SetPlaneStatus, which would mark the still bound record
    // as idle and make the belt recount.
    m_ePlaneStatus = ePlaneStatus::idle;
    m_ePosType = ePosType::left;
    m_fCurAngle = 0;
    SetTailStatus(0);
    m_modelAutomobileInfo.reset();
    if (_BaseScale) {
        // The pulse is ended before the resting scale is written, so that it cannot go on changing
        // the scale afterwards.
        _BaseScale->LetEnd();
        gameObject()->GetTransform().SetLocalScale(Lot::PlaneScaleVec);
    }
}

// ---------------------------------------------------------------- level and pictures

bool Plane::SetLevel(int nLevel) {
    SetSortingOrder(nLevel * 10);
    m_nLevel = nLevel;
    world::District* d = CurDistrict();
    // An id is the track number times 100 plus the level, so 307 / 100 gives track 3 when no
    // district can be asked.
    int track = d ? d->GetId() : GetId() / 100;
    int id = GetId();
    if (auto* rm = core::ResourceManager::GetInstance()) {
        m_sprParkingAvatar = rm->GetAutomobileSprite(track, id, 0);
        m_sprRunningAvatar = rm->GetAutomobileSprite(track, id, 1);
    } else {
        m_sprParkingAvatar = engine::Resources::LoadSprite(core::ResourceManager::AutomobileSpritePath(track, id, 0));
        m_sprRunningAvatar = engine::Resources::LoadSprite(core::ResourceManager::AutomobileSpritePath(track, id, 1));
    }
    ShowAvatar(0);
    return d ? d->UpdateTrackLevel(nLevel, false) : false;
}

// Status 1 shows the running picture and any other value the parked one.
void Plane::ShowAvatar(int nStatus) {
    if (!m_srMain) return;
    m_srMain->m_pSprite = nStatus == 1 ? m_sprRunningAvatar : m_sprParkingAvatar;
}

engine::SpritePtr Plane::GetAvatar() const { return m_srMain ? m_srMain->m_pSprite : nullptr; }

void Plane::SetSortingOrder(int nOrder) {
    if (m_srMain) m_srMain->m_nSortingOrder = nOrder;
    if (m_srForMergeAnimation) m_srForMergeAnimation->m_nSortingOrder = nOrder;
}

Lot* Plane::GetLot() const { return m_Lot.Get(); }

// Binds the lot and notes its id in the record. A null lot unbinds the view but leaves the last
// position in the record.
void Plane::SetLot(Lot* lot) {
    m_Lot = engine::ObjectRef<Lot>(lot);
    if (lot) SetPosIndex(lot->GetId());
}

void Plane::SetPosIndex(int nIndex) {
    if (m_modelAutomobileInfo) m_modelAutomobileInfo->SetPosIndex(nIndex);
}

// The common way from one state to another. It restores the white colour, sets the sorting order,
// and ends any box or tail display that does not fit the new state.
void Plane::SetPlaneStatus(ePlaneStatus e) {
    if (m_srMain) m_srMain->m_color = engine::Color::White();
    m_ePlaneStatus = e;
    // These three states cross other vehicles on screen, so they are drawn on top. The others sort
    // by level, level 7 at 70.
    bool top = e == ePlaneStatus::dragging || e == ePlaneStatus::running_to_lot || e == ePlaneStatus::merging;
    SetSortingOrder(top ? HIGHEST_SORTING_ORDER : m_nLevel * 10);
    if (e == ePlaneStatus::treasure_box) {
        SetTailStatus(0);
    } else {
        // Leaving the box state stops the shake and clears the counters, otherwise Update would go
        // on with the fall or the opening of a box that is no longer there.
        if (_BaseShake) _BaseShake->SetStatus(0);
        m_bOpeningTreasureBox = false;
        m_nTreasureBoxStatus = 0;
        // The running state keeps its tail, because BeginRun switches it on before it sets the
        // status.
        if (e != ePlaneStatus::running_on_airline) SetTailStatus(0);
    }
    // The record knows two states: a vehicle that is dragged, flying, merging or boxed is stored
    // as idle.
    if (m_modelAutomobileInfo)
        m_modelAutomobileInfo->SetStatus(e == ePlaneStatus::running_on_airline ? core::AutomobileStatus::Running
                                                                                 : core::AutomobileStatus::Idle);
    if (StartBelt* belt = StartBelt::GetInstance()) belt->UpdateRunningPlaneNum();
}

// ---------------------------------------------------------------- per frame

void Plane::Update() {
    float dt = engine::Time::DeltaTime();
    if (m_nTreasureBoxStatus == 2) {
        m_fWaitingTimeElapse += dt;
        if (m_fWaitingTimeElapse >= kBoxWaitSeconds) {
            // Moving on to 3 stops the wait timer, so the box opens itself only once.
            m_nTreasureBoxStatus = 3;
            BeginOpenTreasureBox();
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && m_ePlaneStatus == ePlaneStatus::dragging) {
        // The shared drag entry is cleared only while it still names this vehicle, so another
        // vehicle's drag is not cut off.
        if (Main* m = Main::GetInstance(); m && m->GetDraggingAuto() == this) m->SetDraggingAuto(nullptr);
        BeginRunToLot(GetLot());
    }
    if (m_ePlaneStatus == ePlaneStatus::dragging) StepDragging();
    if (m_ePlaneStatus == ePlaneStatus::running_on_airline) Run();
    if (m_ePlaneStatus == ePlaneStatus::running_to_lot) StepRunToLot(dt);
    if (m_ePlaneStatus == ePlaneStatus::merging) StepMerging(dt);
    if (m_nTreasureBoxStatus == 1) StepBoxFall(dt);
    StepBoxOpening();
    // A merge effect that has played goes away.
    for (size_t i = 0; i < m_lstBoundEffects.size();) {
        engine::GameObject* fx = m_lstBoundEffects[i].Get();
        auto* ske = fx ? fx->GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (fx && ske && ske->IsPlaying()) {
            ++i;
            continue;
        }
        if (fx) fx->SetActive(false);
        m_lstBoundEffects.erase(m_lstBoundEffects.begin() + (long)i);
    }
}

// ---------------------------------------------------------------- press and drag

void Plane::OnMouseDown() {
    if (m_ePlaneStatus == ePlaneStatus::idle) {
        engine::Vec3 p = Main::PointerWorldPos();
        if (Lot* lot = GetLot()) lot->SetBoundPlaneAvatarVisible(true);
        engine::Vec3 me = GetAbsolutePos();
        // Remembers where the vehicle was gripped, so it does not jump to the pointer: with the
        // pointer at x = 5 and the vehicle at 4.5, the offset of 0.5 is subtracted on each drag
        // step.
        m_vecOffsetWhenBeginDrag = {p.x - me.x, p.y - me.y, 0};
        SetPlaneStatus(ePlaneStatus::dragging);
        if (Main* m = Main::GetInstance()) {
            m->SetDraggingAuto(this);
            m->ShowCanMergeLots(true, this);
        }
    } else if (m_ePlaneStatus == ePlaneStatus::treasure_box) {
        BeginOpenTreasureBox();
    }
}

void Plane::StepDragging() {
    engine::Vec3 p = Main::PointerWorldPos();
    SetAbsolutePos({p.x - m_vecOffsetWhenBeginDrag.x, p.y - m_vecOffsetWhenBeginDrag.y, -100});
}

// ---------------------------------------------------------------- flight to a lot

void Plane::BeginRunToLot(Lot* lot) {
    if (!lot) {
        SetPlaneStatus(ePlaneStatus::idle);
        return;
    }
    m_LotDest = engine::ObjectRef<Lot>(lot);
    SetPlaneStatus(ePlaneStatus::running_to_lot);
    engine::Vec3 spot = LotSpot();
    engine::Vec3 cur = GetPos();
    m_vecRunningToLotSpeed = {(spot.x - cur.x) / kRunToLotVelocityTime, (spot.y - cur.y) / kRunToLotVelocityTime};
    ShowAvatar(0);
    m_fRunToLotTime = kRunToLotSeconds;
}

void Plane::StepRunToLot(float dt) {
    m_fRunToLotTime -= dt;
    engine::Vec3 spot = LotSpot();
    bool arrived = false;
    if (m_fRunToLotTime > 0) {
        SetSortingOrder(HIGHEST_SORTING_ORDER);
        engine::Vec3 p = GetPos();
        float x = p.x + m_vecRunningToLotSpeed.x * dt;
        float y = p.y + m_vecRunningToLotSpeed.y * dt;
        SetPos(x, y, 0, -100);
        // A coordinate has arrived when it meets or passes its target in the direction of travel,
        // so a long step that overshoots still counts.
        auto axis = [](float v, float pos, float target) {
            return v == 0 || (v > 0 && pos >= target) || (v < 0 && pos <= target);
        };
        arrived = axis(m_vecRunningToLotSpeed.x, x, spot.x) || axis(m_vecRunningToLotSpeed.y, y, spot.y);
    } else {
        arrived = true;
    }
    if (arrived) EndRunToLot();
}

// Parks the vehicle exactly on the spot, which takes out any overshoot of the last step, hides the
// lot's own avatar, and stores the lot's id in the record.
void Plane::EndRunToLot() {
    SetSortingOrder(m_nLevel * 10);
    SetPlaneStatus(ePlaneStatus::idle);
    Lot* lot = m_LotDest.Get();
    // If the destination no longer exists, the lot the vehicle is bound to takes its place.
    if (!lot) lot = GetLot();
    if (lot) {
        lot->SetBoundPlaneAvatarVisible(false);
        lot->SetFlyingMark(false);
    }
    engine::Vec3 spot = LotSpot();
    SetPos(spot.x, spot.y, 0, -1);
    gameObject()->GetTransform().SetLocalScale(Lot::PlaneScaleVec);
    if (lot) SetPosIndex(lot->GetId());
}

// Exchanges the lots of two vehicles and lets both fly to their new place. Without a lot of its
// own, this vehicle sends the other one to idle instead.
void Plane::SwapLot(Plane* t) {
    if (!t) return;
    // Both lots are read before the first SetPlane, because after that GetLot may already give the
    // new one.
    Lot* sLot = GetLot();
    Lot* tLot = t->GetLot();
    // The lot takes the vehicle before the flight begins, since BeginRunToLot measures the
    // distance from the vehicle's local position at that moment.
    if (sLot) sLot->SetPlane(t, false);
    t->BeginRunToLot(sLot);
    t->SetBaseScaleParams(core::Def::eAutoBaseScaleType::recommend_buy);
    t->BeginScale();
    SetBaseScaleParams(core::Def::eAutoBaseScaleType::recommend_buy);
    BeginScale();
    SetPlaneStatus(ePlaneStatus::idle);
    if (tLot) tLot->SetPlane(this, false);
    BeginRunToLot(tLot);
}

// ---------------------------------------------------------------- merge

void Plane::Merge(Plane* d) {
    world::District* dist = CurDistrict();
    core::TrackInfo* info = dist ? dist->GetModelTrackInfo() : nullptr;
    if (d && info && d->GetModelAutomobileInfo()) {
        auto rec = d->GetModelAutomobileInfo();
        info->RemoveAutomobile(rec);
    }
    // The record gets its new id before the animation: track 3 at level 7 becomes 3 * 100 + 7 + 1
    // = 308.
    if (m_modelAutomobileInfo && dist) m_modelAutomobileInfo->SetId(dist->GetId() * 100 + m_nLevel + 1);
    SetPlaneStatus(ePlaneStatus::merging);
    if (m_srForMergeAnimation) {
        // The second sprite copies the picture of the first, so two equal vehicles seem to slide
        // apart and together again.
        m_srForMergeAnimation->m_pSprite = m_srMain ? m_srMain->m_pSprite : nullptr;
        m_srForMergeAnimation->gameObject()->SetActive(true);
        m_srForMergeAnimation->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (m_srMain) m_srMain->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
    m_nMergingAnimationStatus = 1;
    m_fMergingWaitTimeElapse = 0;
    m_fMergeEffectDelay = kMergeEffectDelay;
}

// Plays the merge in three phases: the two pictures slide apart, wait, and slide back, after which
// EndMerge takes over. With the fallback values they move 0.5 / 0.2 = 2.5 units per second, so a
// frame of 0.02 s moves each by 0.05. The flash has its own delay and does not depend on the
// phase.
void Plane::StepMerging(float dt) {
    Main* m = Main::GetInstance();
    float offset = m ? m->MERGE_OFFSET : 0.5f;
    float mergeTime = m ? m->MERGE_TIME : 0.2f;
    float waitTime = m ? m->MERGE_WAIT_TIME : 0.2f;
    // A speed per second: the same look at any frame rate.
    float s = (mergeTime > 0 ? offset / mergeTime : offset) * dt;
    if (m_fMergeEffectDelay > 0) {
        m_fMergeEffectDelay -= dt;
        if (m_fMergeEffectDelay <= 0) ShowMergeEffect();
    }
    engine::Transform* a = m_srMain ? &m_srMain->gameObject()->GetTransform() : nullptr;
    engine::Transform* b = m_srForMergeAnimation ? &m_srForMergeAnimation->gameObject()->GetTransform() : nullptr;
    float ax = a ? a->LocalPosition().x : 0, bx = b ? b->LocalPosition().x : 0;
    if (m_nMergingAnimationStatus == 1) {
        ax -= s;
        bx += s;
        if (a) a->SetLocalPosition({ax, 0, 0});
        if (b) b->SetLocalPosition({bx, 0, 0});
        if (ax <= -offset || bx >= offset) m_nMergingAnimationStatus = 2;
    } else if (m_nMergingAnimationStatus == 2) {
        m_fMergingWaitTimeElapse += dt;
        if (m_fMergingWaitTimeElapse >= waitTime) m_nMergingAnimationStatus = 3;
    } else if (m_nMergingAnimationStatus == 3) {
        ax += s;
        bx -= s;
        // Either picture reaching the middle brings both there, so an overshoot does not leave
        // them apart.
        if (ax >= 0 || bx <= 0) {
            ax = 0;
            bx = 0;
        }
        if (a) a->SetLocalPosition({ax, 0, 0});
        if (b) b->SetLocalPosition({bx, 0, 0});
        if (ax >= 0 || bx <= 0) EndMerge();
    }
}

// Puts the flash of a merge on the vehicle. It gives up quietly when there is no effect manager,
// no effect or no skeleton to play, and in those cases the sound is not played either.
void Plane::ShowMergeEffect() {
    auto* em = core::EffectManager::GetInstance();
    if (!em) return;
    engine::GameObject* fx = em->NewEffect(core::EffectManager::eEffectType::merge_succeed);
    if (!fx) return;
    auto* ske = fx->GetComponent<engine::SkeletonAnimation>();
    if (!ske) ske = fx->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!ske) return;
    fx->SetParent(gameObject(), false);
    fx->GetTransform().SetLocalPosition({MERGE_EFFECT_OFFSET.x, MERGE_EFFECT_OFFSET.y, 0});
    fx->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ske->m_fTimeScale = 2.5f;
    ske->PlayAnimation("hc", false);
    fx->SetActive(true);
    ske->m_nSortingOrder = 5;
    // Update retires the flash from this list after it has played, and Reset hides whatever is
    // left in it.
    m_lstBoundEffects.push_back(engine::ObjectRef<engine::GameObject>(fx));
    // The flash's own sound: merges in quick succession each get theirs.
    core::AudioManager::Play(core::AudioManager::eSE::e_merge_succeed);
}

void Plane::EndMerge() {
    m_nMergingAnimationStatus = 0;
    // The status comes first because it sorts by the old level; SetLevel then sorts by the new
    // one, so a merge from level 7 ends at 80.
    SetPlaneStatus(ePlaneStatus::idle);
    if (m_srForMergeAnimation) m_srForMergeAnimation->gameObject()->SetActive(false);
    SetLevel(m_nLevel + 1);
    SetBaseScaleParams(core::Def::eAutoBaseScaleType::merge_succeeded);
    BeginScale();
    if (Lot* lot = GetLot()) lot->SetBoundPlaneAvatarVisible(false);
    if (auto* audio = core::AudioManager::GetInstance()) audio->PlaySE_New(core::AudioManager::eSe_New::saichehecheng);
    // Raised last, when level, pulse and lot are already in their final state for the listeners.
    eventOnMerged.Invoke();
}

bool Plane::IsMaxLevel() const {
    world::District* d = CurDistrict();
    int track = d ? d->GetId() : GetId() / 100;
    return m_nLevel >= core::DataManager::GetMaxAutomobileLevel(track);
}

// ---------------------------------------------------------------- drop box

void Plane::SetAsBox(core::AddAutomobileSrcType eSrc) {
    BoxManager* bm = BoxManager::GetInstance();
    float startY = bm ? bm->m_fDropStartPosY : 10.0f;
    float dropTime = bm ? bm->m_fDropTime : 1.0f;
    SetAbsolutePos({0, startY, 0});
    float localY = GetPos().y;
    engine::GameObject* parent = gameObject()->Parent();
    // The fall runs in local coordinates: under an unscaled parent at world y = -2, a start height
    // of 10 becomes a local 12, and with a drop time of 1 s the box falls at 12 per second.
    if (parent) localY = parent->GetTransform().InverseTransformPoint({0, startY, 0}).y;
    SetPos(0, localY, 0, -1);
    if (_containerTreasureBox) _containerTreasureBox->SetActive(true);
    if (m_gocontainerMain) m_gocontainerMain->SetActive(false);
    float dist = localY;
    m_fTreasureBoxDropSpeed = dropTime > 0 ? dist / dropTime : dist;
    // A lot at or above the start height would give a speed that never brings the box down, so a
    // plain downward speed is used instead.
    if (m_fTreasureBoxDropSpeed <= 0) m_fTreasureBoxDropSpeed = 10.0f;
    SetPlaneStatus(ePlaneStatus::treasure_box);
    m_nTreasureBoxStatus = 1;
    m_fWaitingTimeElapse = 0;
    if (m_srBox) {
        m_srBox->m_pSprite = bm ? bm->GetBoxSpr((int)eSrc) : core::ResourceManager::GetBoxSpr((int)eSrc);
        // The box has its own renderer, which SetSortingOrder does not cover, so it is raised here
        // and lowered on landing.
        m_srBox->m_nSortingOrder = HIGHEST_SORTING_ORDER;
    }
}

void Plane::StepBoxFall(float dt) {
    if (m_srBox) m_srBox->m_nSortingOrder = HIGHEST_SORTING_ORDER;
    engine::Vec3 p = GetPos();
    float y = p.y - m_fTreasureBoxDropSpeed * dt;
    engine::Vec3 spot = LotSpot();
    if (y <= spot.y) {
        // Landing starts the wait that Update counts, and the box is put on the spot so the last
        // step cannot carry it below.
        m_nTreasureBoxStatus = 2;
        SetPos(spot.x, spot.y, 0, -1);
        if (_basescaleBox) _basescaleBox->DoBeginScale(false);
        if (m_srBox) m_srBox->m_nSortingOrder = m_nLevel * 10;
    } else {
        SetPos(p.x, y, 0, -1);
    }
}

void Plane::BeginOpenTreasureBox() {
    // A second press, or the wait running out during the shake, must not start the shake again.
    if (m_bOpeningTreasureBox) return;
    if (_BaseShake) _BaseShake->BeginShake();
    m_bOpeningTreasureBox = true;
}

// Holds the opening back until the shake reports status 2. A box without a shake component opens
// on the first check.
void Plane::StepBoxOpening() {
    if (!m_bOpeningTreasureBox) return;
    if (_BaseShake && _BaseShake->GetStatus() != 2) return;
    m_bOpeningTreasureBox = false;
    OpenTreasureBox();
}

void Plane::OpenTreasureBox() {
    // Going to idle also clears the box counters and the shake, so the steps in Update stop for
    // this box.
    SetPlaneStatus(ePlaneStatus::idle);
    if (m_gocontainerMain) m_gocontainerMain->SetActive(true);
    if (_containerTreasureBox) _containerTreasureBox->SetActive(false);
    engine::Vec3 spot = LotSpot();
    SetPos(spot.x, spot.y, 0, spot.z);
    gameObject()->GetTransform().SetLocalScale(Lot::PlaneScaleVec);
    if (auto* audio = core::AudioManager::GetInstance()) audio->PlaySE_New(core::AudioManager::eSe_New::DaKaiBaoXiang);
}

// ---------------------------------------------------------------- pulses

void Plane::SetBaseScaleParams(core::Def::eAutoBaseScaleType eType) {
    if (!_BaseScale) return;
    _BaseScale->m_fInitScale = 1.1f;
    if (eType == core::Def::eAutoBaseScaleType::recommend_buy) {
        _BaseScale->m_fForceStartScale = 0.01f;
        _BaseScale->m_fStartAlpha = 0;
        _BaseScale->m_fMaxScale = 1.2f;
        _BaseScale->m_fScaletime_Second = 0.05f;
        _BaseScale->m_fWaitTime = 0;
    } else {
        _BaseScale->m_fForceStartScale = -1;
        _BaseScale->m_fStartAlpha = 1;
        _BaseScale->m_fMaxScale = 1.6f;
        _BaseScale->m_fScaletime_Second = -1;
        _BaseScale->m_fWaitTime = 0.01f;
    }
}

void Plane::BeginScale() {
    if (!_BaseScale) return;
    _BaseScale->m_fInitScale = 1.1f;
    _BaseScale->DoBeginScale(false);
}

// Asks the lot to let go, but only if it still holds this vehicle; otherwise it would throw out
// another one that has taken the place.
void Plane::RecycleMe() {
    if (Lot* lot = GetLot())
        if (lot->GetPlane() == this) lot->SetPlane(nullptr, true);
}

// ---------------------------------------------------------------- positions

void Plane::SetPos(float x, float y, float, float fZ) { gameObject()->GetTransform().SetLocalPosition({x, y, fZ}); }
engine::Vec3 Plane::GetPos() const { return gameObject()->GetTransform().LocalPosition(); }
void Plane::SetAbsolutePos(engine::Vec3 world) { gameObject()->GetTransform().SetPosition(world); }
engine::Vec3 Plane::GetAbsolutePos() const { return gameObject()->GetTransform().Position(); }
void Plane::Rotate(float degrees) { gameObject()->GetTransform().SetLocalEulerZ(degrees); }

// ---------------------------------------------------------------- loop

void Plane::BeginRun(int nLocationIndex) {
    // Disarmed at the start, so a vehicle that joins on the right straight is not paid for a lap
    // it has not run.
    m_bMoneyTriggered = true;
    if (Lot* lot = GetLot()) lot->SetBoundPlaneAvatarVisible(true);
    SetTailStatus(1);
    if (Main* m = Main::GetInstance()) m->BeginRun(this);
    if (nLocationIndex == -1) {
        if (AirlineManager* a = AirlineManager::GetInstance()) {
            engine::Vec3 p = GetPos();
            ePosType seg = a->CheckPosTypeByRealtimePos(p.x, p.y, p.z);
            a->CalculateAndSetStartMoveStatus(this, p.x, p.y, p.z, seg);
        }
    }
    SetPlaneStatus(ePlaneStatus::running_on_airline);
    // Follows the status change and replaces the slow tail by the fast one when a speed boost is
    // active.
    CalculateRunningSpeed();
    if (Lot* lot = GetLot()) lot->SetFlyingMark(true);
    ShowAvatar(1);
}

void Plane::BeginRun_RandomPos() {
    float x = 0, y = 0, angle = 0;
    ePosType seg = ePosType::left;
    if (Main* m = Main::GetInstance()) m->RandomPlaneRunningPos(x, y, seg, angle);
    // Called with 0 so that the start is not derived from the position; the random segment and
    // angle are then set over whatever BeginRun left.
    BeginRun(0);
    m_fCurAngle = angle;
    m_ePosType = seg;
    // A corner needs no position here, because the next step computes it from m_fCurAngle.
    if (seg == ePosType::left || seg == ePosType::top || seg == ePosType::right || seg == ePosType::bottom) {
        SetPos(x, y, 0, -1);
        RotateByPosType();
    }
}

// Switches off the tails and nothing else: the vehicle goes on moving until SetPlaneStatus takes
// it out of the running state.
void Plane::EndRunOnAirline() { SetTailStatus(0); }

// Derives the speeds from the configured lap time in seconds. A perimeter of 20 and a lap of 5 s
// give 4 units per second, and a multiplier of 2 makes it 8. In spite of the names the results are
// per second, since Run_NewVer multiplies them by a time. A lap time of zero gives zero speeds,
// and the vehicle stands still.
void Plane::CalculateRunningSpeed() {
    Main* m = Main::GetInstance();
    float perimeter = m ? m->PERIMETER : 0;
    float lengthOfTurn = m ? m->LENGTH_OF_TURN : 0;
    double lap = core::DataManager::GetAutoBaseSpeed(GetId());
    float v = lap > 0 ? (float)(perimeter / lap) : 0.0f;
    world::District* d = CurDistrict();
    float promote = d ? d->GetRealtimeSpeedPromote() : 1.0f;
    // A multiplier of 1 or less changes nothing: the vehicle is not slowed down and keeps the slow
    // tail.
    if (promote > 1.0f) {
        SetTailStatus(2);
        v *= promote;
    } else {
        SetTailStatus(1);
    }
    m_fCurSpeedPromote = promote;
    m_fRunningSpeed = m_fRunningSpeedPerFrame = fRunningSpeedPerFrame = v;
    // Turns the speed into degrees so that a corner takes as long as its length demands: a turn of
    // 1.6 units at speed 4 lasts 0.4 s, which is 225 degrees per second.
    float w = (lengthOfTurn > 0 && v > 0) ? 90.0f / (lengthOfTurn / v) : 0.0f;
    fAngleSpeedOfTheTurnPerFrame = m_fAngleSpeedOfTheTurnPerFrame = w;
}

void Plane::Run() {
    world::District* d = CurDistrict();
    float promote = d ? d->GetRealtimeSpeedPromote() : 1.0f;
    // A boost that starts or ends changes the speed in the same frame, before the vehicle moves.
    if (m_fCurSpeedPromote != promote) CalculateRunningSpeed();
    ProcessMoneyTrigger();
    Run_NewVer(0);
}

// Pays an armed vehicle that is already below the pay point at the start of the frame. A step that
// crosses the point is paid in Run_NewVer, and the shared flag keeps the two from paying the same
// lap twice.
void Plane::ProcessMoneyTrigger() {
    if (m_bMoneyTriggered || m_ePosType != ePosType::right) return;
    MoneyTrigger* mt = MoneyTrigger::GetInstance();
    if (!mt) return;
    if (GetAbsolutePos().y < mt->GetTriggerPointAbsolutePos().y) {
        mt->TriggerMoney(this);
        m_bMoneyTriggered = true;
    }
}

// Moves the vehicle clockwise around the loop for t seconds, or for the frame time when t is 0,
// capped at MAX_RUN_STEP. Each pass either ends inside the current segment and returns, or takes
// off the time needed to reach its end and carries the rest into the next one, so no distance is
// lost at a border.
void Plane::Run_NewVer(float t) {
    AirlineManager* a = AirlineManager::GetInstance();
    Main* m = Main::GetInstance();
    if (!a || !m) return;
    if (t == 0) t = engine::Time::DeltaTime();
    if (t > MAX_RUN_STEP) t = MAX_RUN_STEP;
    float v = fRunningSpeedPerFrame, w = fAngleSpeedOfTheTurnPerFrame, r = m->TURN_RADIUS;
    // Both speeds are divided by below, and the negated test also stops on NaN.
    if (!(v > 0) || !(w > 0)) return;
    MoneyTrigger* mt = MoneyTrigger::GetInstance();
    // At most a few laps of segment changes per call: bounded work whatever
    // the time given.
    for (int guard = 0; guard < 64 && t > 0; ++guard) {
        engine::Vec3 p = GetPos();
        switch (m_ePosType) {
            case ePosType::left: {
                // The left straight arms the payment again, so every further payment needs another
                // trip round the loop.
                m_bMoneyTriggered = false;
                float y = p.y + t * v;
                if (y >= a->m_vecLeftTop.y) {
                    // From y = 1 to a corner at y = 2 with speed 4 takes 0.25 s, so a step of 0.5
                    // s leaves 0.25 s for the corner. The position is not written here, because
                    // corners are computed from the angle.
                    t -= (a->m_vecLeftTop.y - p.y) / v;
                    m_ePosType = ePosType::left_top;
                    m_fCurAngle = 0;
                    continue;
                }
                SetPos(p.x, y, 0, -1);
                return;
            }
            case ePosType::top: {
                float x = p.x + t * v;
                if (x >= a->m_vecRightTop.x) {
                    t -= (a->m_vecRightTop.x - p.x) / v;
                    m_ePosType = ePosType::right_top;
                    m_fCurAngle = 0;
                    continue;
                }
                SetPos(x, p.y, 0, -1);
                return;
            }
            case ePosType::right: {
                float y = p.y - t * v;
                bool leaves = y <= a->m_vecRightBottom.y;
                // A step that carries an armed vehicle past the pay point pays
                // its lap, however long the step.
                if (!m_bMoneyTriggered && mt) {
                    float payY = mt->GetTriggerPointAbsolutePos().y;
                    // When the step goes beyond this straight, only the part up to its end is
                    // compared with the pay point.
                    float endY = leaves ? a->m_vecRightBottom.y : y;
                    if (endY < payY) {
                        mt->TriggerMoney(this);
                        m_bMoneyTriggered = true;
                    }
                }
                if (leaves) {
                    t -= (p.y - a->m_vecRightBottom.y) / v;
                    m_ePosType = ePosType::right_bottom;
                    m_fCurAngle = 0;
                    continue;
                }
                SetPos(p.x, y, 0, -1);
                return;
            }
            case ePosType::bottom: {
                float x = p.x - t * v;
                if (x <= a->m_vecLeftBottom.x) {
                    t -= (p.x - a->m_vecLeftBottom.x) / v;
                    m_ePosType = ePosType::left_bottom;
                    m_fCurAngle = 0;
                    continue;
                }
                SetPos(x, p.y, 0, -1);
                return;
            }
            case ePosType::left_top:
            case ePosType::right_top:
            case ePosType::right_bottom:
            case ePosType::left_bottom: {
                if (m_fCurAngle + t * w >= 90.0f) {
                    // At 80 degrees and 225 degrees per second, the last 10 degrees use about
                    // 0.044 s, and the rest of the step goes to the following straight.
                    t -= (90.0f - m_fCurAngle) / w;
                    m_ePosType = m_ePosType == ePosType::left_top    ? ePosType::top
                                 : m_ePosType == ePosType::right_top ? ePosType::right
                                 : m_ePosType == ePosType::right_bottom ? ePosType::bottom
                                                                        : ePosType::left;
                    m_fCurAngle = 0;
                    // The straights continue from the stored position, so it has to be moved to
                    // the start of the new segment before the next pass reads it.
                    SetInitPosAndRotateOfSeg();
                    continue;
                }
                m_fCurAngle += t * w;
                float ang = m_fCurAngle;
                float base = 0;
                engine::Vec3 c;
                float x = 0, y = 0;
                float cs = core::OrbelMath::Cos(ang), sn = core::OrbelMath::Sin(ang);
                switch (m_ePosType) {
                    case ePosType::left_top:
                        c = a->m_vecCenterLeftTop;
                        // Every corner runs from 0 to 90 degrees and differs only in its start
                        // side. Here 0 is the point left of the centre and 90 the point above it,
                        // and the heading turns from 0 to -90, which is the heading of the top
                        // straight.
                        x = c.x - r * cs;
                        y = c.y + r * sn;
                        base = 0;
                        break;
                    case ePosType::right_top:
                        c = a->m_vecCenterRightTop;
                        x = c.x + r * sn;
                        y = c.y + r * cs;
                        base = -90;
                        break;
                    case ePosType::right_bottom:
                        c = a->m_vecCenterRightBottom;
                        x = c.x + r * cs;
                        y = c.y - r * sn;
                        base = -180;
                        break;
                    default:
                        c = a->m_vecCenterLeftBottom;
                        x = c.x - r * sn;
                        y = c.y - r * cs;
                        base = -270;
                        break;
                }
                Rotate(base - ang);
                SetPos(x, y, 0, -1);
                return;
            }
            default:
                return;
        }
    }
}

// A heading of 0 points up along the left straight and clockwise turns are negative. Corners are
// left out, since their heading changes with the angle.
void Plane::RotateByPosType() {
    switch (m_ePosType) {
        case ePosType::left: Rotate(0); break;
        case ePosType::top: Rotate(-90); break;
        case ePosType::right: Rotate(180); break;
        case ePosType::bottom: Rotate(90); break;
        default: break;
    }
}

void Plane::SetInitPosAndRotateOfSeg() {
    RotateByPosType();
    AirlineManager* a = AirlineManager::GetInstance();
    if (!a) return;
    engine::Vec3 p = a->GetStartPosOfSeg(m_ePosType);
    SetPos(p.x, p.y, 0, -1);
}

// Shows the slow tail for 1, the fast one for 2 and none for other values. All tails are switched
// off first, so a change of district cannot leave one from another slot on.
void Plane::SetTailStatus(int nStatus) {
    for (auto* t : m_aryTailSlow)
        if (t && t->gameObject()->ActiveSelf()) {
            // Emptied before it is hidden, otherwise the old trail could appear again when the
            // tail is next switched on.
            t->Clear();
            t->gameObject()->SetActive(false);
        }
    for (auto* t : m_aryTailFast)
        if (t && t->gameObject()->ActiveSelf()) {
            t->Clear();
            t->gameObject()->SetActive(false);
        }
    world::District* d = CurDistrict();
    int idx = d ? d->GetIndex() : 0;
    // An index without a slot falls back to the first pair, which keeps the array access in range.
    if (idx < 0 || idx >= TAIL_SLOTS) idx = 0;
    _tailSlow = m_aryTailSlow[idx];
    _tailFast = m_aryTailFast[idx];
    if (nStatus == 1 && _tailSlow) _tailSlow->gameObject()->SetActive(true);
    if (nStatus == 2 && _tailFast) _tailFast->gameObject()->SetActive(true);
}

// The coins of one lap at this moment: a profit of 50 with a multiplier of 2 gives 100. Without a
// configuration row the result is 0, and MoneyTrigger then credits nothing.
double Plane::GetRealtimeGainPerRound() const {
    const core::AutomobileCfg* row = core::DataManager::GetAutomobileConfigure(GetId());
    world::District* d = CurDistrict();
    double promote = d ? (double)d->GetRealtimeCoinPromote() : 1.0;
    return row ? row->profit * promote : 0.0;
}

}  // namespace field
