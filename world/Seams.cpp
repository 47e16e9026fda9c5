#include "world/Seams.h"

#include "engine/Log.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/WorldTime.h"

namespace world {

namespace {
MapManager* Map() { return MapManager::GetInstance(); }
District* Cur() {
    MapManager* m = Map();
    return m ? m->GetCurDistrict() : nullptr;
}
}  // namespace

bool MapForCore::InitPlanetsAndTracks() {
    MapManager* m = Map();
    if (!m) return false;
    m->InitPlanetsAndTracks();
    return true;
}

bool MapForCore::HasCurrentTrack() { return Cur() != nullptr; }

void MapForCore::RecordHardOfflineStartTime() {
    if (MapManager* m = Map()) m->RecordHardOfflineStartTime();
}

void MapForCore::CurrentTrackOffline() {
    if (District* d = Cur()) d->DoOffLine();
}

double MapForCore::CurrentTrackOfflineSeconds() {
    District* d = Cur();
    if (!d) return 0.0;
    const core::DateTime now = GetSystemTime(), left = d->GetLastTime();
    if (!core::GameClock::MeasurableSpan(left.ToUnixSeconds(), now.ToUnixSeconds())) return 0.0;
    double s = (now - left).TotalSeconds();
    return s > 0 ? s : 0.0;
}

void MapForCore::CalculateHardOfflineGain() {
    if (MapManager* m = Map()) m->CalculateHardOfflineGain();
}

double MapForCore::CurrentTrackGainToCollect() {
    District* d = Cur();
    return d ? d->GetCurGainToCollect() : 0.0;
}

void MapForCore::CurrentTrackOnline(bool trigger, double offlineSeconds, float closeDelay) {
    if (District* d = Cur()) d->DoOnLine(trigger, offlineSeconds, closeDelay);
}

void MapForCore::RefreshLastCalculateTime() {
    if (MapManager* m = Map()) m->RefreshLastCalculateTime();
}

bool MapForCore::GetTrackPrestigeCount(int trackId, int& prestigeCount) {
    MapManager* m = Map();
    District* const* t = m ? m->GetTrackDic().Find(trackId) : nullptr;
    if (!t) return false;
    prestigeCount = (*t)->GetPrestigeTimes();
    return true;
}

bool MapForCore::GetTrackLevelAndPrestige(int trackId, int& level, int& prestigeCount) {
    MapManager* m = Map();
    District* const* t = m ? m->GetTrackDic().Find(trackId) : nullptr;
    if (!t) return false;
    level = (*t)->GetLevel();
    prestigeCount = (*t)->GetPrestigeTimes();
    return true;
}

int MapForCore::CurrentPlanetId() {
    MapManager* m = Map();
    Planet* p = m ? m->GetCurPlanet() : nullptr;
    return p ? p->GetId() : -1;
}

int MapForCore::CurrentTrackId() {
    District* d = Cur();
    return d ? d->GetId() : 0;
}

int MapForCore::CurrentTrackPrestigeCount() {
    District* d = Cur();
    return d ? d->GetPrestigeTimes() : 0;
}

double MapForCore::CurrentTrackCps() {
    District* d = Cur();
    return d ? d->GetCPS() : 0.0;
}

bool MapForCore::GetPlanetCoins(int planetId, double& coins) {
    MapManager* m = Map();
    if (!m) return false;
    Planet* const* p = m->GetPlanetDic().Find(planetId);
    coins = p ? (*p)->GetCoin() : 0.0;
    return true;
}

bool MapForCore::SetPlanetCoins(int planetId, double coins) {
    MapManager* m = Map();
    if (!m) return false;
    Planet* const* p = m->GetPlanetDic().Find(planetId);
    if (!p) {
        engine::Log::Error("GetPlanetById() error!!");
        return true;
    }
    (*p)->SetCoin(coins);
    return true;
}

engine::Event<int>* MapForCore::EnterPlanetEvent() {
    MapManager* m = Map();
    return m ? &m->eventOnEnterPlanet : nullptr;
}

engine::Event<double>* MapForCore::DpsChangedEvent() {
    MapManager* m = Map();
    return m ? &m->eventOnDpsChanged : nullptr;
}

}  // namespace world
