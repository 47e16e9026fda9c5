/*
 * Reads, repairs and writes one planet's saved state and raises events when it changes.
 * InitWithJson takes the simple members in whatever order they come and leaves the track rows to
 * ReadTracks, which checks them against the planet's config row and fills the ordered map
 * m_mapTracks. Setters that raise an event store the new value first, then raise it, then set the
 * dirty flag. Ad times are held as timestamps and converted to date-times at the accessors.
 */
#include "core/model/PlanetInfo.h"
#include "core/model/SaveValue.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "engine/Log.h"

namespace core {

bool PlanetInfo::InitWithJson(const engine::Json& data) {
    if (!data.is_object()) return true;
    using K = PlanetInfoDataKey;
    const engine::Json* trackValue = nullptr;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == K::ID) {
            save::AsInt(v, key, m_nId, 0, save::kIntMax);
        } else if (key == K::GOLD) {
            // A whole number written by an older build still counts.
            save::AsNumber(v, key, m_fGold, 0.0, save::kDoubleMax);
        } else if (key == K::LOCK) {
            if (v.is_boolean()) m_bLock = v.get<bool>();
        } else if (key == K::ADS_START) {
            m_nAdsStartTimestamp = VyUtils::JsonData2Timestamp(v);
        } else if (key == K::ADS_END) {
            m_nAdsEndTimestamp = VyUtils::JsonData2Timestamp(v);
        } else if (key == K::TRACK) {
            if (v.is_array()) trackValue = &v;  // read once the planet's id is known
        }
    }
    if (trackValue) ReadTracks(*trackValue);
    return true;
}

// Works in two passes: all rows are parsed and their ids collected before any is placed, so a row
// without an id cannot take a track that a later row names. With listed tracks 11, 12, 13 and rows
// (no id), 11, (no id), row 0 is dropped because 11 is named, and row 2 becomes track 13.
void PlanetInfo::ReadTracks(const engine::Json& rows) {
    std::vector<TrackPtr> read;
    read.reserve(rows.size());
    for (const engine::Json& e : rows) {
        auto track = std::make_shared<TrackInfo>();
        track->InitWithJson(e);
        read.push_back(std::move(track));
    }
    // Without a config row for the planet nothing can be checked: no id is repaired and no row is
    // dropped as unlisted.
    const PlanetCfg* cfg = Configures::planet.Find(m_nId);
    std::unordered_set<int> namedIds;
    for (const TrackPtr& t : read)
        if (t->ReadId()) namedIds.insert(t->GetId());
    auto named = [&](int id) { return namedIds.count(id) > 0; };
    // Dereferences cfg, so it may be called only after cfg has been tested.
    auto listed = [&](int id) { return std::find(cfg->trackId.begin(), cfg->trackId.end(), id) != cfg->trackId.end(); };
    const std::string planet = "planet " + std::to_string(m_nId) + ": ";
    std::vector<int> unknown;
    OrderedMap<int, int> repeated;  // id -> rows, in the order found
    size_t droppedWithoutId = 0, firstWithoutId = 0;
    for (size_t i = 0; i < read.size(); ++i) {
        const TrackPtr& track = read[i];
        if (cfg && (!track->ReadId() || track->GetId() == 0)) {
            // A row without its id takes the planet's track of its place, when
            // no other row names that one.
            const int candidate = i < cfg->trackId.size() ? cfg->trackId[i] : 0;
            // Candidate 0 stands for a place past the end of the table's list. The map is checked
            // as well, since it can already hold the track from an earlier load into this object.
            if (candidate <= 0 || named(candidate) || m_mapTracks.Contains(candidate)) {
                if (droppedWithoutId++ == 0) firstWithoutId = i;
                continue;
            }
            engine::Log::Warning(planet + "track row " + std::to_string(i) + " has no id, taken as track " +
                                 std::to_string(candidate));
            track->SetRepairedId(candidate);
        }
        // A row of a track the planet's table does not list belongs to no
        // track of the game: it is dropped (one warning for all of them).
        if (cfg && !listed(track->GetId())) {
            unknown.push_back(track->GetId());
            continue;
        }
        if (m_mapTracks.Contains(track->GetId())) {
            const int* seen = repeated.Find(track->GetId());
            // The first repeat counts as 2 because the row already in the map is included; three
            // rows of track 7 end with 3.
            repeated.Set(track->GetId(), seen ? *seen + 1 : 2);
        }
        // A second row with the same id replaces the first in place.
        m_mapTracks.Set(track->GetId(), track);
    }
    if (droppedWithoutId == 1)
        engine::Log::Warning(planet + "track row " + std::to_string(firstWithoutId) + " has no id, dropped");
    else if (droppedWithoutId > 1)
        engine::Log::Warning(planet + std::to_string(droppedWithoutId) + " track rows from row " +
                             std::to_string(firstWithoutId) + " on have no id, dropped");
    for (const auto& [id, rows] : repeated)
        engine::Log::Warning(planet + (rows == 2 ? std::string("two") : std::to_string(rows)) + " rows of track " +
                             std::to_string(id) + (rows == 2 ? ", the later one kept" : ", the last one kept"));
    if (!unknown.empty()) {
        std::string ids;
        // The list is cut after five ids, so seven dropped rows show five ids and then the dots.
        for (size_t k = 0; k < unknown.size() && k < 5; ++k) ids += (k ? ", " : "") + std::to_string(unknown[k]);
        if (unknown.size() > 5) ids += ", ...";
        engine::Log::Warning(planet + std::to_string(unknown.size()) + " rows of tracks its table does not list dropped (" +
                             ids + ")");
        // The loaded data still contains the dropped rows, so the model counts as changed and the
        // next save leaves them out.
        SetDirty();
    }
}

engine::Json PlanetInfo::GetJsonData() const {
    using K = PlanetInfoDataKey;
    engine::Json j = engine::Json::object();
    j[K::ID] = m_nId;
    j[K::LOCK] = m_bLock;
    j[K::GOLD] = m_fGold;
    engine::Json tracks = engine::Json::array();
    for (const auto& [id, track] : m_mapTracks)
        if (track) tracks.push_back(track->GetJsonData());
    j[K::TRACK] = std::move(tracks);
    j[K::ADS_START] = m_nAdsStartTimestamp;
    j[K::ADS_END] = m_nAdsEndTimestamp;
    return j;
}

void PlanetInfo::WriteJson(engine::JsonWriter& w) const {
    using K = PlanetInfoDataKey;
    w.BeginObject();
    w.Key(K::ID).Int(m_nId);
    w.Key(K::LOCK).Bool(m_bLock);
    w.Key(K::GOLD).Double(m_fGold);
    w.Key(K::TRACK).BeginArray();
    for (const auto& [id, track] : m_mapTracks)
        if (track) track->WriteJson(w);
    w.EndArray();
    w.Key(K::ADS_START).Int(m_nAdsStartTimestamp);
    w.Key(K::ADS_END).Int(m_nAdsEndTimestamp);
    w.EndObject();
}

void PlanetInfo::SetId(int nId) {
    m_nId = nId;
    SetDirty();
}

void PlanetInfo::SetLockState(bool bLock) {
    if (m_bLock == bLock) return;
    m_bLock = bLock;
    LockUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// Raises the event even when the amount is unchanged, with an offset of 0. Going from 100 to 75
// gives a goldOffset of -25.
void PlanetInfo::SetGold(double fGold) {
    double old = m_fGold;
    m_fGold = fGold;
    EventData e;
    e.goldOffset = fGold - old;
    GoldUpdateEvent.Invoke(*this, e);
    SetDirty();
}

// The map keeps ownership. Do not hold the pointer across a load, where a row with the same id
// replaces the track.
TrackInfo* PlanetInfo::GetTrackWithId(int nTrackId) const {
    const TrackPtr* t = m_mapTracks.Find(nTrackId);
    return t ? t->get() : nullptr;
}

DateTime PlanetInfo::GetAdsStartTime() const { return VyUtils::Timestamp2DateTime(m_nAdsStartTimestamp); }

void PlanetInfo::SetAdsStartTime(const DateTime& t) {
    // Compared after conversion, so date-times that give the same timestamp raise no event and
    // leave the dirty flag alone.
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nAdsStartTimestamp) return;
    m_nAdsStartTimestamp = s;
    AdsTimeUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

DateTime PlanetInfo::GetAdsEndTime() const { return VyUtils::Timestamp2DateTime(m_nAdsEndTimestamp); }

void PlanetInfo::SetAdsEndTime(const DateTime& t) {
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nAdsEndTimestamp) return;
    m_nAdsEndTimestamp = s;
    AdsTimeUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

}  // namespace core
