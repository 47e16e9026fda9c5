/*
 * Turns pointer input on the field into actions on lots and vehicles, and answers questions about
 * lots. Update pairs each release with a press that began on the field and passes both to
 * DoMouseDown and DoMouseUp. These find the lot that was hit and let it act; a dragged vehicle
 * dropped outside the lots is recycled, started on the loop or sent home. The dragged vehicle is
 * shared state: Lot::ProcessMouseUp reads it through GetDraggingAuto, so it is cleared only after
 * the lot has acted.
 */
#include "field/Main.h"

#include "core/anim/TweenRecycleBox.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Input.h"
#include "core/model/TrackInfo.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "field/AirlineManager.h"
#include "field/Lot.h"
#include "field/Plane.h"
#include "field/QuorvSceneManager.h"
#include "field/StartBelt.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Money.h"

namespace field {

namespace {
// A one-second toast (logged with its text id).
void ShowToast(int textId) { world::Money::ShowMsg(textId, core::Configures::GetInfo(textId)); }
}  // namespace

void Main::Awake() {
    SingletonBehaviour<Main>::Awake();
    // A distance per fixed step; the merge turns it back into a speed per
    // second so that it looks the same at any frame rate.
    m_fMergeMoveSpeed = MERGE_OFFSET / MERGE_TIME * engine::Time::FixedDeltaTime();
    // A lot's id is its index in the array; GetLotById and the layout's choice of the newest lot
    // depend on that.
    for (int i = 0; i < MAX_LOT_NUM; ++i)
        if (m_aryLots[i]) m_aryLots[i]->SetId(i);
}

void Main::Start() {
    // The rectangle is read once and the collider then switched off, so later tests compare plain
    // numbers. The y of the bounds is the lower edge: a box centred on (3.1, 4.5), 0.8 by 0.7,
    // gives left top (2.7, 4.85) and right bottom (3.5, 4.15).
    if (engine::GameObject* go = _colliderRecycleBox.Get()) {
        if (auto* c = go->GetComponent<engine::BoxCollider2D>()) {
            engine::Rect b = c->Bounds();
            m_vecRecycleBoxLeftTop = {b.x, b.y + b.h};
            m_vecRecycleBoxRightBottom = {b.x + b.w, b.y};
            c->m_bEnabled = false;
        }
    }
}

void Main::Update() {
    // At most one tick comes from a frame: a frame of 2.5 seconds still calls OneSecLoop once, and
    // frames of 0.3 seconds tick every 1.2 seconds.
    m_f10SecLoopElapse += engine::Time::DeltaTime();
    if (m_f10SecLoopElapse >= 1.0f) {
        m_f10SecLoopElapse = 0;  // the remainder is dropped
        if (auto* dm = core::DataManager::GetInstance()) dm->OneSecLoop();
    }

    // The field's click area: a press that starts on the field, and its release.
    if (engine::Input::GetMouseButtonDown(0)) {
        // Remembered until the release, so that a press begun on a button and let go over the
        // field does nothing to the lots.
        m_bPressOnField = !core::UIManager::IsPointerOverUI();
        if (m_bPressOnField) DoMouseDown(false);
    }
    if (engine::Input::GetMouseButtonUp(0) && m_bPressOnField) {
        m_bPressOnField = false;
        DoMouseUp(false);
    }

    // The bin opens while a vehicle is dragged over the field, and closes as
    // soon as no drag is under way, wherever the drag ended (over a dialog
    // too: the release there is ignored, but the drag is over).
    if (_tweenRecycleBox) {
        if (!GetDraggingAuto())
            _tweenRecycleBox->SetBoxStatus(core::TweenRecycleBox::TweenRecycleBoxStatus::Normal);
        else if (!core::UIManager::IsPointerOverUI())
            _tweenRecycleBox->SetBoxStatus(core::TweenRecycleBox::TweenRecycleBoxStatus::Bigger);
    }
}

core::DateTime Main::GetSystemTime() { return core::DateTime::Now(); }

Plane* Main::GetDraggingAuto() const { return m_CurDraggingPlane.Get(); }
void Main::SetDraggingAuto(Plane* p) { m_CurDraggingPlane = engine::ObjectRef<Plane>(p); }

engine::Vec3 Main::PointerWorldPos() {
    engine::Vec2 screen = engine::Input::MousePosition();
    if (engine::Camera* cam = engine::Camera::Main()) return cam->ScreenToWorldPoint(screen);
    // Without a camera, 100 pixels make one unit around the centre (540, 960): the pointer at
    // (640, 1160) is at world (1, 2). WorldToCanvas has the inverse as its own fallback.
    return {(screen.x - 540.0f) / 100.0f, (screen.y - 960.0f) / 100.0f, 0};
}

engine::Vec2 Main::WorldToCanvas(engine::Vec3 world) {
    if (engine::Camera* cam = engine::Camera::Main()) return cam->WorldToScreenPoint(world);
    return {world.x * 100.0f + 540.0f, world.y * 100.0f + 960.0f};
}

void Main::DoMouseDown(bool bIgnoreUI) {
    if (!bIgnoreUI && core::UIManager::IsPointerOverUI()) return;
    engine::Vec3 p = PointerWorldPos();
    for (Lot* lot : m_aryLots) {
        if (!lot || !lot->IsVisible()) continue;
        if (lot->CheckClickPosInLot(p)) {
            lot->ProcessMouseDown();
            return;
        }
    }
}

void Main::DoMouseUp(bool bIgnoreUI) {
    // Comes before the early return below, so the merge marks go out even when the release lands
    // on a dialog.
    ShowCanMergeLots(false, nullptr);
    bool isRecycle = false;
    bool overUI = core::UIManager::IsPointerOverUI(isRecycle);
    if (!bIgnoreUI && overUI && !isRecycle) return;  // the dragged vehicle goes back on its own

    Plane* d = GetDraggingAuto();
    if (!d) {
        // With no drag the pointer itself picks the lot; during a drag the vehicle's position
        // does, as it can differ from the pointer's.
        engine::Vec3 p = PointerWorldPos();
        for (Lot* lot : m_aryLots)
            if (lot && lot->IsVisible() && lot->CheckClickPosInLot(p)) {
                lot->ProcessMouseUp();
                break;
            }
        m_CurDraggingPlane = {};
        return;
    }

    engine::Vec3 dp = d->GetAbsolutePos();
    // Lots are tested before the recycle box and the belt, so a vehicle released where they
    // overlap goes to the lot.
    for (Lot* lot : m_aryLots) {
        if (lot && lot->IsVisible() && lot->CheckClickPosInLot(dp)) {
            lot->ProcessMouseUp();
            m_CurDraggingPlane = {};
            return;
        }
    }
    Main::ePosType seg = ePosType::left;
    // Either the pointer over the recycle UI or the vehicle's own position inside the rectangle is
    // enough.
    if (isRecycle || CheckIfOnRecycleBox(d)) {
        auto* map = world::MapManager::GetInstance();
        core::TrackInfo* info = map ? map->GetCurModelTrackInfo() : nullptr;
        auto record = d->GetModelAutomobileInfo();
        if (info && record) info->RemoveAutomobile(record);
        if (auto* audio = core::AudioManager::GetInstance())
            audio->PlaySE_New(core::AudioManager::eSe_New::ZaiJuShanChu);
    } else if (StartBelt* belt = StartBelt::GetInstance(); belt && belt->CheckIfPlaneOn(dp.x, dp.y, dp.z, seg)) {
        // The belt accepts the drop only if it can start a vehicle now; otherwise a message
        // appears and the vehicle returns to its lot.
        if (!CheckIfCanRun()) {
            ShowToast(10018);
            d->BeginRunToLot(d->GetLot());
        } else {
            if (auto* audio = core::AudioManager::GetInstance())
                audio->PlaySE(core::AudioManager::eSE::e_begin_run_on_airline);
            d->BeginRun(-1);
        }
    } else {
        d->BeginRunToLot(d->GetLot());
    }
    m_CurDraggingPlane = {};
}

// Showing only switches marks on, so marks for an earlier vehicle stay lit until a call with
// false, which ignores plane. A mark means equal level and idle; the lot's refusal rules are
// checked only at the release.
void Main::ShowCanMergeLots(bool bVisible, Plane* plane) {
    for (Lot* lot : m_aryLots) {
        if (!lot) continue;
        if (!bVisible) {
            lot->SetEffectCanMergeVisible(false);
            continue;
        }
        Plane* p = lot->GetPlane();
        if (p && plane && p != plane && p->GetLevel() == plane->GetLevel() &&
            p->GetPlaneStatus() == ePlaneStatus::idle)
            lot->SetEffectCanMergeVisible(true);
    }
}

bool Main::CheckIfOnRecycleBox(Plane* plane) const {
    if (!plane) return false;
    engine::Vec3 p = plane->GetAbsolutePos();
    return p.x >= m_vecRecycleBoxLeftTop.x && p.x <= m_vecRecycleBoxRightBottom.x && p.y <= m_vecRecycleBoxLeftTop.y &&
           p.y >= m_vecRecycleBoxRightBottom.y;
}

bool Main::CheckIfCanRun() const {
    StartBelt* belt = StartBelt::GetInstance();
    return belt && belt->CheckIfCanRun();
}

// The lowest free index wins, and since the layout fills from the top row down, upper lots are
// used first. Null means that no open lot is free.
Lot* Main::GetAvailableLot(bool bShowMsg) {
    int n = ParkingLotManager::GetInstance() ? ParkingLotManager::GetInstance()->GetCurLotNum() : 0;
    if (n > MAX_LOT_NUM) n = MAX_LOT_NUM;
    for (int i = 0; i < n; ++i) {
        Lot* lot = m_aryLots[i];
        if (lot && lot->IsVisible() && !lot->IsTaken()) return lot;
    }
    if (bShowMsg) ShowToast(11003);
    return nullptr;
}

Lot* Main::GetLotById(int nId) const {
    if (nId < 0 || nId >= MAX_LOT_NUM) return nullptr;
    return m_aryLots[nId];
}

// An empty lot is logged as an error here, so where a lot may well be empty, ask GetLotById and
// then the lot.
Plane* Main::GetAutoByLotId(int nId) const {
    Lot* lot = GetLotById(nId);
    if (!lot || !lot->GetPlane()) {
        engine::Log::Error("error");
        return nullptr;
    }
    return lot->GetPlane();
}

bool Main::CheckClickPosInLot(int nLotId, engine::Vec3 world) const {
    Lot* lot = GetLotById(nLotId);
    if (!lot) {
        engine::Log::Error("error");
        return false;
    }
    return lot->CheckClickPosInLot(world);
}

bool Main::CheckIfAutoOnLot(int nLotId, Plane* plane) const {
    Lot* lot = GetLotById(nLotId);
    if (!lot || !plane) {
        engine::Log::Error("error");
        return false;
    }
    return lot->CheckClickPosInLot(plane);
}

// Collects lots in index order whose vehicle is at or above the district's level, split by status;
// vehicles being dragged, merged or moved to a lot appear in neither list. Without a district the
// level is 0. Both lists are emptied first.
void Main::GetHighestLevelLots(std::vector<Lot*>& idle, std::vector<Lot*>& running) const {
    idle.clear();
    running.clear();
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    int level = d ? d->GetLevel() : 0;
    int n = ParkingLotManager::GetInstance() ? ParkingLotManager::GetInstance()->GetCurLotNum() : 0;
    for (int i = 0; i < n && i < MAX_LOT_NUM; ++i) {
        Lot* lot = m_aryLots[i];
        if (!lot || !lot->IsVisible() || !lot->GetPlane()) continue;
        Plane* p = lot->GetPlane();
        if (p->GetLevel() < level) continue;
        if (p->GetPlaneStatus() == ePlaneStatus::idle)
            idle.push_back(lot);
        else if (p->GetPlaneStatus() == ePlaneStatus::running_on_airline)
            running.push_back(lot);
    }
}

// Moves the vehicle out from under its lot while it runs; Lot::ProcessMouseUp puts it back there
// when it is called home. The lot's reference to it is not changed here.
void Main::BeginRun(Plane* plane) {
    if (plane && _containerRunningPlanes) plane->gameObject()->SetParent(_containerRunningPlanes.Get(), true);
}

void Main::AdjustSomePosition() {
    auto* qsm = QuorvSceneManager::GetInstance();
    if (!qsm) return;
    for (auto* ref : {&m_StartBelt, &_moneyTrigger, &_goMoneyTriggerCoinAnimation, &_goRecycleBox})
        if (engine::GameObject* go = ref->Get()) qsm->DoAdjust(go);
    for (Lot* lot : m_aryLots)
        if (lot) qsm->DoAdjust(lot->gameObject());
    for (auto& c : m_aryLotsPositionPointsContainers)
        if (engine::GameObject* go = c.Get())
            for (const auto& ch : go->Children()) qsm->DoAdjust(ch.get());
}

// Picks a random segment of the loop. On the four straights x and y give a point along the side;
// on a turn they stay 0 and the caller has to use the angle. The angle is drawn in each case, and
// without an AirlineManager the position is also 0.
void Main::RandomPlaneRunningPos(float& x, float& y, ePosType& posType, float& angle) {
    AirlineManager* a = AirlineManager::GetInstance();
    int seg = core::OrbelMath::GetRandomIndex(0, 8);
    posType = (ePosType)seg;
    angle = core::OrbelMath::GetRandomValue(0.0f, 90.0f);
    x = 0;
    y = 0;
    if (!a) return;
    switch (posType) {
        case ePosType::left:
            x = a->m_vecLeft.x;
            y = core::OrbelMath::GetRandomValue(a->m_vecLeft.y, a->m_vecLeftTop.y);
            break;
        case ePosType::top:
            y = a->m_vecTop.y;
            x = core::OrbelMath::GetRandomValue(a->m_vecTop.x, a->m_vecRightTop.x);
            break;
        case ePosType::right:
            x = a->m_vecRight.x;
            y = core::OrbelMath::GetRandomValue(a->m_vecRightBottom.y, a->m_vecRight.y);
            break;
        case ePosType::bottom:
            y = a->m_vecBottom.y;
            x = core::OrbelMath::GetRandomValue(a->m_vecLeftBottom.x, a->m_vecBottom.x);
            break;
        default:
            break;
    }
}

// The first tap only records its time. After that, a tap less than half a second after the one
// before shows the debug buttons and a slower one hides them: taps at 10.0 and 10.3 show them,
// another at 12.0 hides them.
void Main::OnClickButton_ShowMeTheCheat() {
    double now = engine::Time::RealtimeSinceStartup();
    if (m_bCheatFirst) {
        m_bCheatFirst = false;
    } else if (engine::GameObject* c = _containerDebugButtons.Get()) {
        c->SetActive(now - _dtLastTapTime < 0.5);
    }
    _dtLastTapTime = now;
}

void Main::OnClick_OpenActivityPanel() {
    ShowToast(11004);
    if (auto* audio = core::AudioManager::GetInstance()) audio->PlaySE_New(core::AudioManager::eSe_New::ShangChengAnNiu);
}

}  // namespace field
