#pragma once
// The saved row of one planet: lock flag, coins, its track rows and a
// planet-wide advertising window.
#include <cstdint>
#include <memory>

#include "core/model/ModelInfoBase.h"
#include "core/model/OrderedMap.h"
#include "core/model/TrackInfo.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

struct PlanetInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* LOCK = "lock";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* TRACK = "track";
    static constexpr const char* ADS_START = "ads_start";
    static constexpr const char* ADS_END = "ads_end";
};

class PlanetInfo : public ModelInfoBase {
public:
    struct EventData {
        double goldOffset = 0.0;
    };
    using PlanetEvent = engine::Event<PlanetInfo&, const EventData&>;
    using TrackPtr = std::shared_ptr<TrackInfo>;

    PlanetInfo() = default;
    explicit PlanetInfo(int nId) : m_nId(nId) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    void SetId(int nId);
    bool GetLockState() const { return m_bLock; }
    void SetLockState(bool bLock);
    double GetGold() const { return m_fGold; }
    void SetGold(double fGold);  // always stores and raises; no sign check here

    OrderedMap<int, TrackPtr>& GetTracks() { return m_mapTracks; }
    const OrderedMap<int, TrackPtr>& GetTracks() const { return m_mapTracks; }
    // The row of a track of this planet; nullptr when the planet has none.
    TrackInfo* GetTrackWithId(int nTrackId) const;

    DateTime GetAdsStartTime() const;
    void SetAdsStartTime(const DateTime& t);
    DateTime GetAdsEndTime() const;
    void SetAdsEndTime(const DateTime& t);
    int64_t GetAdsStartTimeStamp() const { return m_nAdsStartTimestamp; }
    int64_t GetAdsEndTimeStamp() const { return m_nAdsEndTimestamp; }
    bool IsAdsEndTimeStampValid() const { return m_nAdsEndTimestamp > 1; }

    PlanetEvent GoldUpdateEvent;
    PlanetEvent LockUpdateEvent;
    PlanetEvent AdsTimeUpdateEvent;

private:
    // The "track" rows: each under its own id; a row without one takes the
    // planet's track of its place (from the tables) or is dropped, with a warning.
    void ReadTracks(const engine::Json& rows);
    int m_nId = 0;
    bool m_bLock = true;
    double m_fGold = 0.0;
    OrderedMap<int, TrackPtr> m_mapTracks;
    int64_t m_nAdsStartTimestamp = 0;
    int64_t m_nAdsEndTimestamp = 0;
};

}  // namespace core
