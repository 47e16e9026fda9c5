#pragma once
// One planet of the map over its saved row: id, lock flag, the planet's own
// coins and its tracks in play order.
#include <memory>

#include "core/model/OrderedMap.h"
#include "core/model/PlanetInfo.h"
#include "engine/Behaviour.h"

namespace world {

class District;

class Planet : public engine::Behaviour {
public:
    void SetModelPlanet(std::shared_ptr<core::PlanetInfo> info) { m_modelPlanet = std::move(info); }
    core::PlanetInfo* GetModelPlanet() const { return m_modelPlanet.get(); }

    int GetId() const;
    void SetId(int nId);
    bool IsUnlocked() const;
    double GetCoin() const;
    // Refuses a negative (or not-a-number) value with "illegal value"; else
    // stores the coins and then raises the money accounts' coin event, so a
    // listener reads the new balance.
    void SetCoin(double nValue);

    core::OrderedMap<int, District*>& GetTrackDic() { return m_dicTracks; }
    const core::OrderedMap<int, District*>& GetTrackDic() const { return m_dicTracks; }
    void AddTrack(District* track);
    District* GetTrackById(int nId) const;
    District* GetTrackByIndex(int nIndex) const;

    bool IsAllTrackUnlocked() const;
    bool CheckIfAllDistrictsUnlocked() const;
    int GetUnlockedTrackNum() const;
    double GetUnlockCoinCost() const;
    void DoUnlock();
    void AllTrackAdsLoop();

    engine::GameObject* _containerTracks = nullptr;

private:
    core::OrderedMap<int, District*> m_dicTracks;
    std::shared_ptr<core::PlanetInfo> m_modelPlanet;
};

}  // namespace world
