#pragma once
// Rows of "config_shopAll.json": the shop's groups and their items.
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace core {

// How a catalogue item is shown and bought.
enum class MallCfgViewType : int {
    NeedOpen = 0,    // a pack, opens the pack popup
    Normal = 1,      // priced in cash
    SkillPoint = 2,  // talent points, priced in cash and in coins
    Cash = 3,        // cash recharge sold in the store
};

// Whether a catalogue item is offered.
enum class MallItemState : int {
    Hide = 0,
    Disabled = 1,
    Normal = 2,
};

struct MallRewardCfg {
    int id = 0;     // "itemID"
    int count = 0;  // "itemNumber"

    bool InitWithJson(const engine::Json& obj);
};

struct MallItemCfg {
    int id = 0;
    std::string title;   // text id
    int payID = 0;       // above 0: the store point that sells it
    int count = 0;       // purchase limit; -1 none
    MallCfgViewType type = MallCfgViewType::NeedOpen;
    int group = 0;
    int time = 0;
    MallItemState sellOutStatus = MallItemState::Hide;
    std::vector<std::pair<int, int>> cost;  // currency id -> base price, in file order
    std::vector<MallRewardCfg> reward;      // the first one is the main reward
    int priceAdd = 0;    // percent of price growth per unit bought

    bool InitWithJson(const engine::Json& obj);
};

struct MallGroupCfg {
    int id = 0;
    std::string title;   // text id
    int sequence = 0;    // display order, ascending
    std::vector<MallItemCfg> content;

    bool InitWithJson(const engine::Json& obj);
};

// Orders groups by ascending `sequence`.
struct MallGroupComparer {
    // Negative, zero or positive as x comes before, with or after y.
    static int Compare(const MallGroupCfg& x, const MallGroupCfg& y);
    bool operator()(const MallGroupCfg& x, const MallGroupCfg& y) const { return Compare(x, y) < 0; }
};

}  // namespace core
