#include "core/config/IAPCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool IAPRewardCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "IAPRewardCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "r_id") cfg::ReadInt(kName, key, v, rewardId);
        else if (key == "r_num") cfg::ReadInt(kName, key, v, num);
        // Other keys are ignored without a log.
    }
    return true;
}

bool IAPPointCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    // The store point row has always logged under this name.
    constexpr std::string_view kName = "AdsIAPPointCfgCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "code") cfg::ReadTextId(kName, key, v, code);
        else if (key == "cost") cfg::ReadNumber(kName, key, v, price);  // an integer, widened
        else if (key == "name") cfg::ReadTextId(kName, key, v, name);
        else if (key == "des") cfg::ReadTextId(kName, key, v, description);
        else if (key == "reward") {
            if (!v.is_array()) {
                cfg::IllegalValue(kName, key);
                continue;
            }
            std::vector<IAPRewardCfg> list;
            for (const auto& e : v) {
                IAPRewardCfg r;
                if (r.InitWithJson(e)) list.push_back(r);
                else cfg::IllegalValue(kName, key);
            }
            rewards = std::move(list);
        }
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

namespace {

// One of "cash", "card", "gift": an object whose members are points (their
// names are not read). A point whose id is already listed is logged and left
// out, so lookups by id stay unambiguous.
void ReadPoints(std::string_view key, const engine::Json& v, std::vector<IAPPointCfg>& out) {
    constexpr std::string_view kName = "IAPCfg";
    if (!v.is_object()) {
        cfg::IllegalValue(kName, key);
        return;
    }
    std::vector<IAPPointCfg> list;
    for (auto it = v.begin(); it != v.end(); ++it) {
        IAPPointCfg point;
        if (!point.InitWithJson(it.value())) {
            cfg::IllegalValue(kName, std::string(key) + "." + it.key());
            continue;
        }
        bool repeated = false;
        for (const auto& p : list) repeated = repeated || p.id == point.id;
        if (repeated) {
            cfg::IllegalValue(kName, std::string(key) + "." + it.key());
            continue;
        }
        list.push_back(std::move(point));
    }
    out = std::move(list);
}

}  // namespace

bool IAPCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "IAPCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "cash") ReadPoints(key, it.value(), cashPoints);
        else if (key == "card") ReadPoints(key, it.value(), cardPoints);
        else if (key == "gift") ReadPoints(key, it.value(), giftPoints);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

const IAPPointCfg* IAPCfg::GetPoint(int id) const {
    for (const auto* list : {&cashPoints, &cardPoints, &giftPoints})
        for (const auto& p : *list)
            if (p.id == id) return &p;
    return nullptr;
}

std::vector<const IAPPointCfg*> IAPCfg::GetPoints() const {
    std::vector<const IAPPointCfg*> all;
    for (const auto* list : {&cashPoints, &cardPoints, &giftPoints})
        for (const auto& p : *list) all.push_back(&p);
    return all;
}

}  // namespace core
