/*
 * Gathers in one struct, Def, fixed numbers, enumerations and a few plain records, so that they
 * are reached as Def::name and need no source file. The enumerators have their numbers written
 * out, so moving a line changes nothing, while changing a number changes what a cast to or from
 * int gives. Some names occur in several enumerations with different numbers, so a value must not
 * be cast from one enumeration to another. The records hold data only and rely on their member
 * defaults.
 */
#pragma once
// Shared constants, enumerations and small records of the game.
#include <string>

#include "core/services/DateTime.h"

namespace core {

struct Def {
    static constexpr int Pre_Group_Item_Number = 3;
    static constexpr int SMART_RECOMMEND_LOW_LEVEL_OFFSET = 1;
    static constexpr int SMART_RECOMMEND_ODD_COUNT = 3;
    static constexpr int SMART_RECOMMEND_EVEN_COUNT = 4;
    static constexpr int SEC_OF_ONE_DAY = 86400;
    static constexpr int MAX_NOTIFY_ONE_DAY = 2;
    static constexpr int INTERVAL_BETWEEN_NOTIFY = 28800;
    // Each bound is split into an hour and a minute, to be changed together: 8:30 to 22:30, a span
    // of 14 hours.
    static constexpr int START_TIME_HOUR = 8;
    static constexpr int START_TIME_MIN = 30;
    static constexpr int END_TIME_HOUR = 22;
    static constexpr int END_TIME_MIN = 30;
    static constexpr int INVALID_POPO_VALUE = -1;
    static constexpr int INVALID_INFO_ID = 0;

    // Strictly above INVALID_INFO_ID, so negative ids are rejected as well as 0: -5 and 0 give
    // false, 1 gives true.
    static constexpr bool IsInfoIdValid(int nId) { return nId > INVALID_INFO_ID; }

    // The numbers form two blocks, 101 to 111 and 201 to 203, the second for the insert_screen
    // entries.
    enum class eAdsPointId : int {
        collect_offline = 101,
        ads_main = 102,
        free_auto = 103,
        free_upgrade = 104,
        ufo = 105,
        research = 106,
        sell_admin = 107,
        bat_promote = 108,
        bat_collect = 109,
        adventure = 110,
        daily_task = 111,
        insert_screen_close_vuvariru = 201,
        insert_screen_new_level = 202,
        insert_screen_settings = 203,
    };

    enum class ePromoteType : int {
        none = 0,
        item_coin = 1,
        item_speed = 2,
        ads = 3,
        track = 4,
        science = 5,
        admin_coin = 6,
        admin_speed = 7,
    };

    // There is no "none" entry here: 0 is a real choice, so a zero-initialised value means
    // promote_one_planet.
    enum class eAdsType : int {
        promote_one_planet = 0,
        promote_all_planets = 1,
        collect_cur_track_offline = 2,
        collect_all_tracks_offline = 3,
        reduce_adventure_time = 4,
    };

    // collect_cur_track_offline is 1 here but 2 in eAdsType, so the two must be matched by name
    // and not by number.
    enum class eUseCashType : int {
        none = 0,
        collect_cur_track_offline = 1,
        buy_talent_point = 2,
    };

    enum class eScaleEndType : int {
        none = 0,
        adventure_reward_show = 1,
        common_reward = 2,
        fresh_guide_finger_click = 3,
        special_scale = 4,
    };

    enum class eBigMapTrackStatus : int {
        locked = 0,
        unocked = 1,
        cur = 2,
    };

    // The kinds run from 0 without gaps, so count equals their number, 3. A new kind goes before
    // count, which then has to be raised by hand.
    enum class eBoxType : int {
        drop_box = 0,
        buy_box = 1,
        diamond_box = 2,
        count = 3,
    };

    enum class eBuffType : int {
        coin = 0,
        speed = 1,
        off = 2,
    };

    enum class eCoinFlyType : int {
        admin_interval_gain_coin = 0,
        collect_offline_profit = 1,
    };

    enum class eTaskId : int {
        merge_auto = 101,
        watch_ads = 102,
        finish_adventure = 103,
        use_admin_skill = 104,
    };

    enum class eUIEffectType : int {
        none = 0,
        speed_up = 1,
        collect_coins = 2,
        ufo_gain = 3,
    };

    enum class eNotifyType : int {
        energy_completed = 0,
        adventure_completed = 1,
        mainland_ads_end = 2,
        long_time_no_login = 3,
    };

    enum class eGuideId : int {
        none = 0,
        first_in = 101,
        merge_to_new_level = 201,
        free_auto = 401,
        ufo = 601,
        merge_and_drag = 1501,
        energy_unlock = 1801,
    };

    // As in eBoxType, count is the number of kinds, 4, and no kind itself. INVALID_POPO_VALUE (-1)
    // lies outside the valid range 0 to 3.
    enum class ePopoType : int {
        energy_unlock_can_operate = 0,
        energy_unlock_can_complete = 1,
        free_auto = 2,
        discount = 3,
        count = 4,
    };

    enum class eAutoBaseScaleType : int {
        recommend_buy = 0,
        merge_succeeded = 1,
    };

    enum class eUfoStatus : int {
        none = 0,
        appear = 1,
        move = 2,
        leave = 3,
    };

    // Shifted by one against eBuffType, where coin is 0 and speed is 1: casting eBuffType::speed
    // to this type would give coin.
    enum class eTrackEffectType : int {
        none = 0,
        coin = 1,
        speed = 2,
    };

    // A moment at which a track multiplier starts or ends.
    struct sTimeStamp {
        ePromoteType type = ePromoteType::none;
        int id = 0;
        DateTime dt;
        std::string desc;
    };

    // A running boost of a track.
    struct PromoteBuffDetail {
        ePromoteType eType = ePromoteType::none;
        float fPromote = 0.0f;
        double dLeftTime = 0.0;  // seconds
    };

    // Summed multiplier of one source type and the ids that make it.
    struct sPromoteDetail {
        float fPromote = 0.0f;
        std::string szIdList;
    };

    // A candidate of the vehicle recommendation.
    struct sSmartRecommendNode {
        int nAutoId = 0;
        double dCostForUpgradeToTheHighLevel = 0.0;
        int nLevel = 0;
        double dCurPrice = 0.0;
    };

    // One planned local notification.
    struct NotifyNode {
        // eNotifyType has no empty value, so a fresh node already reads as energy_completed until
        // the type is set.
        eNotifyType type = eNotifyType::energy_completed;
        DateTime time;
        int nParam = 0;
    };

    // The amount of cash a spending takes.
    struct UseCashData {
        int num = 0;
    };
};

}  // namespace core
