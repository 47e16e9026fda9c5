#pragma once
// The advertising boost of the tracks: its factor, its length per watched ad
// and its longest window (row 160101 of the ad table with the science-tree
// bonuses), the end moment of a track's window for the offline segments, the
// once-a-second expiry of every track's window, and when the three
// interstitial points (closing the vehicle shop 201, the end of the new-level
// window 202, closing the settings 203) play.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Def.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace world {
class District;
}

namespace monetization {

class AdsManager : public engine::SingletonBehaviour<AdsManager> {
public:
    static constexpr int ADS_PROMOTE_CFG_ID = 160101;  // world::Boosts::ADS_PROMOTE_CFG_ID
    static constexpr int POINT_CLOSE_VUVARIRU = 201;
    static constexpr int POINT_NEW_LEVEL = 202;
    static constexpr int POINT_SETTINGS = 203;

    void Awake() override;
    void OnDestroy() override;

    // Every track of every planet, in map order, runs its window expiry.
    void MainLoop();

    // The boost numbers are the world's (world::Boosts), which the income
    // engine reads; these name them as the ad manager's.
    // Inserts the end of the track's boost window when it is set.
    static void SelectTimeStamps(std::vector<core::Def::sTimeStamp>& list, world::District* track);
    // ("effect" + 1) x (1 + science bonus of the ad coin factor).
    static float GetAdsPromote();
    // Seconds one ad adds, and the most seconds ahead of now; cut toward zero.
    static int GetAdsEffectTime();
    static int GetAdsTimeMax();

    // Plays the interstitial of the point when it is allowed now.
    void PlayInsertScreenAds(int eId);
    bool CheckIfPlayInsertScreen_CloseVuvarIru();
    bool CheckIfPlayInsertScreen_UnockNewLevel();

    // Never raised: the collection after an ad is started by its window.
    engine::Event<core::Def::eAdsType, int> eventOnWatchAdsCompleted;

private:
    // Unix seconds of the last accepted request of point 202 (none yet).
    std::optional<int64_t> m_dtLastUnockNewLevelTime;
};

}  // namespace monetization
