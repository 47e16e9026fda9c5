/*
 * Answers questions about the map's current track and drops reward boxes on it. The track is
 * looked up again on every call, so a switch of track shows at once, and without a map or a track
 * each query returns a fixed fallback.
 */
#include "progression/BonusLinks.h"

#include "core/model/AutomobileInfo.h"
#include "field/BoxManager.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace progression {

namespace {
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
}  // namespace

int BonusLinks::CurrentTrackId() {
    world::District* t = CurTrack();
    return t ? t->GetId() : 0;
}

int BonusLinks::CurrentTrackLevel() {
    world::District* t = CurTrack();
    return t ? t->GetLevel() : 0;
}

double BonusLinks::CurrentTrackCps() {
    world::District* t = CurTrack();
    return t ? t->GetCPS() : 0.0;
}

int BonusLinks::CurrentTrackDropLevel() {
    world::District* t = CurTrack();
    return t ? t->GetDropLevel() : 1;
}

bool BonusLinks::CurrentTrackIsFirstOfGame() {
    world::District* t = CurTrack();
    return t && t->IsTheFirstTrackOfGame();
}

void BonusLinks::DropRewardBoxes(int count, int level) {
    world::District* t = CurTrack();
    if (!t) return;
    for (int i = 0; i < count; ++i) t->AddBox(core::AddAutomobileSrcType::UFfo_Reward, level);
    // One placing pass runs after all boxes are queued; without a box manager the boxes have still
    // been added to the track.
    if (auto* boxes = field::BoxManager::GetInstance()) boxes->ReallyDropBoxLoop();
}

}  // namespace progression
