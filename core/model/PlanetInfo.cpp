#include "core/model/PlanetInfo.h"
#include "core/model/SaveValue.h"

#include <cmath>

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

void PlanetInfo::ReadTracks(const engine::Json& rows) {
    std::vector<TrackPtr> read;
    read.reserve(rows.size());
    for (const engine::Json& e : rows) {
        auto track = std::make_shared<TrackInfo>();
        track->InitWithJson(e);
        read.push_back(std::move(track));
    }
    const PlanetCfg* cfg = Configures::planet.Find(m_nId);
    auto named = [&](int id) {
        for (const TrackPtr& t : read)
            if (t->ReadId() && t->GetId() == id) return true;
        return false;
    };
    const std::string planet = "planet " + std::to_string(m_nId) + ": ";
    for (size_t i = 0; i < read.size(); ++i) {
        const TrackPtr& track = read[i];
        if (cfg && (!track->ReadId() || track->GetId() == 0)) {
            // A row without its id takes the planet's track of its place, when
            // no other row names that one.
            const int candidate = i < cfg->trackId.size() ? cfg->trackId[i] : 0;
            if (candidate <= 0 || named(candidate) || m_mapTracks.Contains(candidate)) {
                engine::Log::Warning(planet + "track row " + std::to_string(i) + " has no id, dropped");
                continue;
            }
            engine::Log::Warning(planet + "track row " + std::to_string(i) + " has no id, taken as track " +
                                 std::to_string(candidate));
            track->SetRepairedId(candidate);
        }
        if (m_mapTracks.Contains(track->GetId()))
            engine::Log::Warning(planet + "two rows of track " + std::to_string(track->GetId()) +
                                 ", the later one kept");
        // A second row with the same id replaces the first in place.
        m_mapTracks.Set(track->GetId(), track);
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

void PlanetInfo::SetGold(double fGold) {
    double old = m_fGold;
    m_fGold = fGold;
    EventData e;
    e.goldOffset = fGold - old;
    GoldUpdateEvent.Invoke(*this, e);
    SetDirty();
}

TrackInfo* PlanetInfo::GetTrackWithId(int nTrackId) const {
    const TrackPtr* t = m_mapTracks.Find(nTrackId);
    return t ? t->get() : nullptr;
}

DateTime PlanetInfo::GetAdsStartTime() const { return VyUtils::Timestamp2DateTime(m_nAdsStartTimestamp); }

void PlanetInfo::SetAdsStartTime(const DateTime& t) {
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
