#include "world/Planet.h"

#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "engine/Log.h"
#include "world/District.h"

namespace world {

int Planet::GetId() const { return m_modelPlanet ? m_modelPlanet->GetId() : 0; }

void Planet::SetId(int nId) {
    if (m_modelPlanet) m_modelPlanet->SetId(nId);
}

bool Planet::IsUnlocked() const { return m_modelPlanet && !m_modelPlanet->GetLockState(); }

double Planet::GetCoin() const { return m_modelPlanet ? m_modelPlanet->GetGold() : 0.0; }

void Planet::SetCoin(double nValue) {
    if (!(nValue >= 0)) {
        engine::Log::Error("illegal value");
        return;
    }
    if (!m_modelPlanet) return;
    // Store first: the coin listeners read the planet's balance.
    m_modelPlanet->SetGold(nValue);
    if (auto* accounts = core::AccountSystem::GetInstance()) accounts->OnCoinChanged(GetId(), nValue);
}

void Planet::AddTrack(District* track) {
    if (!track) return;
    if (_containerTracks && track->gameObject()) track->gameObject()->SetParent(_containerTracks, false);
    m_dicTracks.Set(track->GetId(), track);
    track->SetBoundPlanet(this);
}

District* Planet::GetTrackById(int nId) const {
    if (auto* t = m_dicTracks.Find(nId)) return *t;
    engine::Log::Error("error: GetTrackById");
    return nullptr;
}

District* Planet::GetTrackByIndex(int nIndex) const {
    for (const auto& [id, track] : m_dicTracks)
        if (track && track->GetIndex() == nIndex) return track;
    return nullptr;
}

bool Planet::IsAllTrackUnlocked() const {
    if (!m_modelPlanet) return false;
    for (const auto& [id, row] : m_modelPlanet->GetTracks())
        if (row && row->GetLockState()) return false;
    return true;
}

bool Planet::CheckIfAllDistrictsUnlocked() const {
    for (const auto& [id, track] : m_dicTracks)
        if (!track || !track->IsUnlocked()) return false;
    return true;
}

int Planet::GetUnlockedTrackNum() const {
    if (!m_modelPlanet) return 0;
    int n = 0;
    for (const auto& [id, row] : m_modelPlanet->GetTracks()) {
        if (!row || row->GetLockState()) break;
        ++n;
    }
    return n;
}

double Planet::GetUnlockCoinCost() const {
    const core::PlanetCfg* row = core::Configures::planet.Find(GetId());
    return row ? row->unlockCost : 0.0;
}

void Planet::DoUnlock() {
    if (!m_modelPlanet) return;
    m_modelPlanet->SetLockState(false);
    int first = GetId() * 10 + 1;
    if (auto* t = m_dicTracks.Find(first))
        (*t)->DoUnlock();
    else
        engine::Log::Error("DoUnlock: no first track " + std::to_string(first));
}

void Planet::AllTrackAdsLoop() {
    for (const auto& [id, track] : m_dicTracks)
        if (track) track->AdsLoop();
}

}  // namespace world
