/*
 * Fills the gaps of a loaded user record so that a configured planet from id 1 up has a row, and
 * the tracks its configuration lists have a row and a lock. The default save's rows are first
 * indexed by id; then the planet table drives the walk, a planet before its own tracks, so a
 * planet created here has its tracks checked in the same pass. Rows the tables do not name are
 * left alone. The number of repairs decides whether the model is marked changed.
 */
#include "core/model/SaveRepair.h"

#include <map>
#include <memory>
#include <string>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/PlanetInfo.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "engine/Log.h"

namespace core::save {

int RepairFromDefaultSave(UserInfo& user, const engine::Json& defaultSave) {
    if (Configures::planet.empty()) return 0;  // no tables to repair against
    // The default save's rows by id.
    std::map<int, const engine::Json*> defaultPlanets, defaultTracks;
    const engine::Json* defaultUser = engine::json::Find(defaultSave, ModelsDataKey::USER_INFO);
    const engine::Json* rows = defaultUser ? engine::json::Find(*defaultUser, UserInfoDataKey::PLANETS) : nullptr;
    if (rows && rows->is_array())
        for (const engine::Json& p : *rows) {
            // The maps point into `defaultSave` and copy nothing, so they are good only while that
            // document is unchanged. When an id is repeated, its last row wins.
            defaultPlanets[engine::json::GetInt(p, PlanetInfoDataKey::ID)] = &p;
            const engine::Json* tracks = engine::json::Find(p, PlanetInfoDataKey::TRACK);
            if (tracks && tracks->is_array())
                for (const engine::Json& t : *tracks) defaultTracks[engine::json::GetInt(t, TrackInfoDataKey::ID)] = &t;
        }
    auto defaultRow = [](const std::map<int, const engine::Json*>& m, int id) -> const engine::Json* {
        auto it = m.find(id);
        return it == m.end() ? nullptr : it->second;
    };

    int repairs = 0;
    auto& planets = user.GetBigMaps();
    for (const auto& [planetId, cfg] : Configures::planet) {
        if (planetId < 1) continue;
        // The row of planet p is element p - 1 of the list.
        const size_t at = (size_t)planetId - 1;
        // Growing the list leaves null elements for the planets in between: planet 3 on an empty
        // list gives three elements, all null. The reference below is taken after the resize,
        // which may move the elements.
        if (planets.size() <= at) planets.resize(at + 1);
        std::shared_ptr<PlanetInfo>& planet = planets[at];
        if (!planet) {
            planet = std::make_shared<PlanetInfo>(planetId);
            if (const engine::Json* row = defaultRow(defaultPlanets, planetId)) planet->InitWithJson(*row);
            engine::Log::Warning("Save repaired: planet " + std::to_string(planetId) +
                                 " has no saved row, taken from the default save");
            ++repairs;
        }
        for (int trackId : cfg.trackId) {
            auto* found = planet->GetTracks().Find(trackId);
            if (!found || !*found) {
                auto track = std::make_shared<TrackInfo>(trackId);
                if (const engine::Json* row = defaultRow(defaultTracks, trackId)) track->InitWithJson(*row);
                planet->GetTracks().Set(trackId, track);
                engine::Log::Warning("Save repaired: track " + std::to_string(trackId) +
                                     " has no saved row, taken from the default save");
                ++repairs;
                continue;
            }
            TrackInfo& track = **found;
            if (track.ReadLock()) continue;
            // The track the player is on is open, whatever the default says.
            const engine::Json* row = defaultRow(defaultTracks, trackId);
            // A track with no default row, or with no lock in that row, falls back to locked, so a
            // repair does not open a track by accident.
            bool lock = row ? engine::json::GetBool(*row, TrackInfoDataKey::LOCK, true) : true;
            if (trackId == user.GetCurTrackId()) lock = false;
            track.SetLockState(lock);
            engine::Log::Warning("Save repaired: track " + std::to_string(trackId) + " has no saved lock, now " +
                                 (lock ? "locked" : "open"));
            ++repairs;
        }
    }
    if (repairs > 0) ModelInfoBase::SetDirty();
    return repairs;
}

}  // namespace core::save
