/*
 * Queues drop boxes on the current district over time and turns queued boxes into vehicles on free
 * lots. Update drives the timer that fills the queue, and the callback registered in Awake empties
 * it on the main controller's tick. The two sides meet in the district's box list, where a box
 * waits while no lot is free.
 */
#include "field/BoxManager.h"

#include <vector>

#include "core/boot/MainController.h"
#include "core/services/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/VuvArIru.h"
#include "world/District.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

namespace {
world::District* CurDistrict() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
}  // namespace

void BoxManager::Awake() {
    SingletonBehaviour<BoxManager>::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::BoxManager, [this] { MainLoop(); });
}

void BoxManager::OnDestroy() {
    // The registered callback captures this, so it has to go before the object does. The instance
    // test keeps a second manager from clearing the slot when it is destroyed.
    if (GetInstance() == this) core::MainController::RegisterTick(core::MainController::eTickSlot::BoxManager, nullptr);
    SingletonBehaviour<BoxManager>::OnDestroy();
}

void BoxManager::Start() {
    for (int i = 0; i < BOX_KINDS; ++i) m_aryBoxSpr[i] = core::ResourceManager::GetBoxSpr(i);
}

engine::SpritePtr BoxManager::GetBoxSpr(int nKind) const {
    if (nKind >= 0 && nKind < BOX_KINDS && m_aryBoxSpr[nKind]) return m_aryBoxSpr[nKind];
    return core::ResourceManager::GetBoxSpr(nKind < 0 || nKind >= BOX_KINDS ? 0 : nKind);
}

void BoxManager::Update() { GenerateLoop(engine::Time::DeltaTime()); }

void BoxManager::GenerateLoop(float dt) {
    if (!m_bDropEnabled) return;
    world::District* d = CurDistrict();
    if (!d) return;
    m_fTimeElapse += dt;
    int interval = d->GetDropInterval();
    if (interval > 0 && m_fTimeElapse >= (float)interval) {
        // The timer restarts even when no lot is free, so that drop is skipped, not postponed.
        m_fTimeElapse = 0;
        Main* m = Main::GetInstance();
        if (m && m->GetAvailableLot(false)) d->AddBox(core::AddAutomobileSrcType::Drop, d->GetDropLevel());
    }
}

void BoxManager::ReallyDropBoxLoop() {
    world::District* d = CurDistrict();
    Main* m = Main::GetInstance();
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!d || !m || !shop) return;
    // Walks a local copy, because RemoveBox changes the district's list during the loop.
    std::vector<core::TrackInfo::BoxPtr> queue = d->GetBoxesToDrop();
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        const auto& box = *it;
        if (!box) continue;
        Lot* lot = m->GetAvailableLot(false);
        if (!lot) break;
        // Packs district and level into one id: district 2 with box id 7 gives 207, which
        // FieldWiring splits again with % 100.
        int id = d->GetId() * 100 + box->GetId();
        if (!shop->AddNewAutomobile(id, box->GetType(), lot->GetId())) {
            engine::Log::Error("Oops! Fatal error!!  ");
            break;
        }
        // Removed only after the vehicle was added, so a box that fails stays queued for a later
        // tick.
        d->RemoveBox(box);
    }
}

void BoxManager::DoDrop(bool bImmediately, int nLotId, int nLevel) {
    world::District* d = CurDistrict();
    Main* m = Main::GetInstance();
    if (!d || !m) return;
    Lot* lot = nLotId == -1 ? m->GetAvailableLot(false) : m->GetLotById(nLotId);
    if (!lot) {
        engine::Log::Error("lot == null");
        return;
    }
    // -1 asks for the district's drop level. It is replaced before the check below, which would
    // otherwise reject it.
    if (nLevel == -1) nLevel = d->GetDropLevel();
    if (nLevel <= 0) {
        engine::Log::Error("nDropLevel <= 0");
        return;
    }
    if (d->GetModelTrackInfo() && d->GetModelTrackInfo()->CheckIfAutoExistAtPos(lot->GetId())) {
        engine::Log::Error("red alert !!! DoDrop: automobile exists at the lot!");
        return;
    }
    if (bImmediately) {
        if (VuvArIru* shop = VuvArIru::GetInstance())
            shop->AddNewAutomobile(d->GetId() * 100 + nLevel, core::AddAutomobileSrcType::Drop, lot->GetId());
    } else {
        d->AddBox(core::AddAutomobileSrcType::Drop, nLevel);
    }
}

}  // namespace field
