/*
 * Carries calls from the core and the world over to the field's scene objects. Most operations
 * look up a single instance and skip the call when it is absent; several also need
 * FieldWiring::Active(). The larger part is the life of a vehicle view: AddAutomobileView takes a
 * plane, ties it to record, lot and track, and RecycleView undoes those ties before giving the
 * plane back.
 */
#include "field/Seams.h"

#include "core/services/ResourceManager.h"
#include "engine/Log.h"
#include "field/FieldScene.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/MoneyTrigger.h"
#include "field/Plane.h"
#include "field/QuorvSceneManager.h"
#include "field/StartBelt.h"
#include "field/VuvArIru.h"
#include "world/District.h"

namespace field {

// A record's position index from the track is used below as a lot id in Main, so both sides must
// have the same number of lots; a mismatch stops the build.
static_assert(Main::MAX_LOT_NUM == world::District::MAX_LOT_NUM, "the track and the field count the same lots");

// ---- core::FieldSeam ----

void SceneForCore::LoadSceneResources() {
    if (auto* q = QuorvSceneManager::GetInstance()) q->LoadResources();
}

engine::GameObject* SceneForCore::LoopObject() { return field::LoopObject(); }

void SceneForCore::TriggerCoinSpecialScale() {
    if (MoneyTrigger* m = MoneyTrigger::GetInstance()) m->TriggerSpecailScale();
}

// ---- world::ViewSeam ----

void ViewsForWorld::ChangeScene(int planetId, int trackId) {
    if (!FieldWiring::Active()) return;
    if (auto* q = QuorvSceneManager::GetInstance()) q->ChangeScene(planetId, trackId);
}

void ViewsForWorld::ClearAllViewContent(world::District& track) {
    if (FieldWiring::Active()) track.ClearAllViewContent();
}

void ViewsForWorld::AddAllAutomobileViews(world::District& track) {
    if (FieldWiring::Active()) track.AddAllAutomobileViews();
}

void ViewsForWorld::UpdateRunningPlaneNum() {
    if (!FieldWiring::Active()) return;
    if (auto* b = StartBelt::GetInstance()) b->UpdateRunningPlaneNum();
}

void ViewsForWorld::AddAutomobileView(world::District& track, const std::shared_ptr<core::AutomobileInfo>& info,
                                      core::AddAutomobileSrcType eSrc, bool bLoadData) {
    // The lot is found before a plane is requested, so a bad position index does not leave a plane
    // without a place.
    Main* main = Main::GetInstance();
    Lot* lot = main ? main->GetLotById(info->GetPosIndex()) : nullptr;
    if (!lot) {
        engine::Log::Error("lot not found!");
        return;
    }
    auto* rm = core::ResourceManager::GetInstance();
    engine::GameObject* go = rm ? rm->NewPlane() : nullptr;
    Plane* plane = go ? go->GetComponent<Plane>() : nullptr;
    if (!plane) {
        engine::Log::Error("AddAutomobile: no vehicle view");
        return;
    }
    plane->SetModelInfo(info);
    // The last two digits of the id are the level: 307 gives level 7.
    plane->SetLevel(info->GetId() % 100);
    lot->SetPlane(plane, true);
    info->SetPosIndex(lot->GetId());
    // Tied to the track before the status is applied, so that ViewOf can already find the plane
    // from here on.
    track.SetAutomobileModel2View(info, plane);
    switch (info->GetStatus()) {
        case core::AutomobileStatus::Box:
            plane->SetAsBox(eSrc);
            break;
        case core::AutomobileStatus::Running:
            plane->BeginRun_RandomPos();
            break;
        default:
            plane->SetPlaneStatus(Main::ePlaneStatus::idle);
            // Vehicles restored from saved data appear without the scale effect; only newly added
            // ones play it.
            if (!bLoadData) {
                plane->SetBaseScaleParams(core::Def::eAutoBaseScaleType::recommend_buy);
                plane->BeginScale();
            }
            break;
    }
}

void ViewsForWorld::RecycleView(world::District& track, engine::Behaviour& view) {
    auto* plane = dynamic_cast<Plane*>(&view);
    // A view that is not a Plane has no lot or pool to return to, so the track just drops it.
    if (!plane) {
        track.ForgetAutomobileView(&view);
        return;
    }
    plane->RecycleMe();
    track.ForgetAutomobileView(plane);
    // A plane being dragged must be let go before it is handed back, or Main would go on moving a
    // plane that may serve another vehicle.
    if (auto* main = Main::GetInstance(); main && main->GetDraggingAuto() == plane) main->SetDraggingAuto(nullptr);
    plane->Reset();
    // Without a resource manager to take the plane back, it is only hidden.
    if (auto* rm = core::ResourceManager::GetInstance())
        rm->DeletePlane(plane->gameObject());
    else
        plane->gameObject()->SetActive(false);
}

void ViewsForWorld::ResetLotsAndBelt() {
    if (auto* belt = StartBelt::GetInstance()) belt->Reset();
    if (auto* lots = ParkingLotManager::GetInstance()) lots->Reset();
}

void ViewsForWorld::ReArrangeLotsAndBelt() {
    // For the belt, 0 means that the count is taken from the configuration of the current track.
    if (auto* lots = ParkingLotManager::GetInstance()) lots->ReArrangeLots(0);
    if (auto* belt = StartBelt::GetInstance()) belt->ReArrangeArrow(0);
}

void ViewsForWorld::SmartRecommend() {
    if (VuvArIru* shop = VuvArIru::GetInstance()) shop->SmartRecommend();
}

Plane* ViewOf(const world::District& track, const std::shared_ptr<core::AutomobileInfo>& info) {
    // Null both when the record has no view and when its view is not a Plane.
    return dynamic_cast<Plane*>(track.GetAutomobileViewByInfo(info));
}

}  // namespace field
