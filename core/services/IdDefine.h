#pragma once
// Currency and cost ids used as keys of price and reward tables, and the kinds
// of money the counters show.
namespace core {

struct ID_DEFINE {
    static constexpr int RMB = 0;
    static constexpr int CASH = 110101;
    static constexpr int COINS_1 = 120101;
    static constexpr int COINS_2 = 120201;
    static constexpr int COINS_3 = 120301;
    static constexpr int SKILL_POINT_1 = 130101;
    static constexpr int SKILL_POINT_2 = 130201;
    static constexpr int SKILL_POINT_3 = 130301;

    static constexpr bool IsCoins(int id) { return id == COINS_1 || id == COINS_2 || id == COINS_3; }
    static constexpr bool IsSkillPoint(int id) {
        return id == SKILL_POINT_1 || id == SKILL_POINT_2 || id == SKILL_POINT_3;
    }
    // The planet of a coin or talent-point id (120201 -> 2); 0 for others.
    static constexpr int PlanetOf(int id) { return (IsCoins(id) || IsSkillPoint(id)) ? id / 100 % 100 : 0; }
};

// Kinds of money and costs (the counters' kind, the cash event's kind).
enum class eCostType : int {
    coin = 0,
    cash = 1,
    ads = 2,
    talent_point = 3,
};

}  // namespace core
