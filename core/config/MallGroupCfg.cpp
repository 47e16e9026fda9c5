#include "core/config/MallGroupCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool MallRewardCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "MallRewardCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "itemID") cfg::ReadInt(kName, key, v, id);
        else if (key == "itemNumber") cfg::ReadInt(kName, key, v, count);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

bool MallItemCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "MallItemCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "title") cfg::ReadTextId(kName, key, v, title);
        else if (key == "payID") cfg::ReadInt(kName, key, v, payID);
        else if (key == "count") cfg::ReadInt(kName, key, v, count);
        else if (key == "type") cfg::ReadEnum(kName, key, v, type);
        else if (key == "group") cfg::ReadInt(kName, key, v, group);
        else if (key == "time") cfg::ReadInt(kName, key, v, time);
        else if (key == "sellOutStatus") cfg::ReadEnum(kName, key, v, sellOutStatus);
        else if (key == "cost") cfg::ReadIdCountObject(kName, key, v, cost);
        else if (key == "reward") {
            if (!v.is_array()) {
                cfg::IllegalValue(kName, key);
                continue;
            }
            std::vector<MallRewardCfg> list;
            for (const auto& e : v) {
                MallRewardCfg r;
                if (r.InitWithJson(e)) list.push_back(r);
                else cfg::IllegalValue(kName, key);
            }
            reward = std::move(list);
        }
        else if (key == "priceAdd") cfg::ReadInt(kName, key, v, priceAdd);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

bool MallGroupCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "MallGroupCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "title") cfg::ReadTextId(kName, key, v, title);
        else if (key == "sequence") cfg::ReadInt(kName, key, v, sequence);
        else if (key == "content") {
            if (!v.is_array()) {
                cfg::IllegalValue(kName, key);
                continue;
            }
            std::vector<MallItemCfg> list;
            for (const auto& e : v) {
                MallItemCfg item;
                if (item.InitWithJson(e)) list.push_back(std::move(item));
                else cfg::IllegalValue(kName, key);
            }
            content = std::move(list);
        }
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

int MallGroupComparer::Compare(const MallGroupCfg& x, const MallGroupCfg& y) {
    // Compared rather than subtracted, so extreme sequences cannot overflow.
    if (x.sequence < y.sequence) return -1;
    if (x.sequence > y.sequence) return 1;
    return 0;
}

}  // namespace core
