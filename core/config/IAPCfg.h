#pragma once
// The store catalogue: the platform member of "config_pay.json" with its
// cash, card and gift points.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

struct IAPRewardCfg {
    int rewardId = 0;  // "r_id"
    int num = 0;       // "r_num"

    bool InitWithJson(const engine::Json& obj);
};

// Logs its unknown keys as "AdsIAPPointCfgCfg".
struct IAPPointCfg {
    int id = 0;
    std::string code;         // product id in the store
    double price = 0.0;       // "cost"
    std::string name;
    std::string description;  // "des"
    std::vector<IAPRewardCfg> rewards;  // "reward"
    std::string currencyCodeAndPrice = "\xEF\xBF\xA5";  // fullwidth yen sign

    bool InitWithJson(const engine::Json& obj);
    void SetCurrencyCode(const std::string& text) { currencyCodeAndPrice = text; }
    const std::string& GetCurrencyCode() const { return currencyCodeAndPrice; }
};

struct IAPCfg {
    // Points of each kind in file order; an id appears at most once per kind.
    std::vector<IAPPointCfg> cashPoints;
    std::vector<IAPPointCfg> cardPoints;
    std::vector<IAPPointCfg> giftPoints;

    // `obj` is the platform member ("dev" or "gp") of the file.
    bool InitWithJson(const engine::Json& obj);
    // First point with this id in cash, then card, then gift; nullptr if none.
    const IAPPointCfg* GetPoint(int id) const;
    // Every point: cash, card, then gift, each in file order.
    std::vector<const IAPPointCfg*> GetPoints() const;
};

}  // namespace core
