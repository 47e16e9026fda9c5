#pragma once
// Row of "config_item.json": an item, a currency or a package.
#include <string>

#include "core/config/CfgUtil2.h"
#include "engine/Json.h"

namespace core {

// Item types ("itemType"). The numbers are the table's contract.
namespace ItemType {
constexpr int Cash = 1;               // cash, never an instance
constexpr int Coins = 2;              // coins of planet subType
constexpr int TalentPoint = 3;        // talent points of link subType
constexpr int CoinMultiplier = 4;     // adds para + 1 to the coin multiplier
constexpr int InstantCoins = 5;       // pays para seconds of income at once
constexpr int SpeedMultiplier = 6;    // adds para + 1 to the speed multiplier
constexpr int CoinMultiplier2 = 9;    // same effect as CoinMultiplier
constexpr int OfflineMultiplier = 10; // adds para + 1 to the offline multiplier
constexpr int NoInterstitial = 11;    // removes interstitial ads
}  // namespace ItemType

struct ItemCfg {
    int id = 0;
    std::string icon;        // sprite name under "Res/ItemIcon/"; "0" means the item id
    std::string name;        // text of the name
    int type = 0;            // "itemType"
    int subType = 0;
    int para = 0;
    int effectTime = 0;      // seconds; 0 or less is permanent
    std::string desc;        // text of the description, formatted with "descArgs"
    cfg::IdCountList child;  // package contents (item id, count), in file order

    bool InitWithJson(const engine::Json& obj);
    // Types 4, 5, 6, 9, 10 and 11 go to the item bag.
    bool IsBagItem() const;
};

}  // namespace core
