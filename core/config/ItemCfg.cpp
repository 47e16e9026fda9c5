#include "core/config/ItemCfg.h"

namespace core {

bool ItemCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "ItemCfg";
    std::string nameId;
    std::string descId;
    bool hasName = false;
    bool hasDesc = false;
    std::vector<std::string> descArgs;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "icon") cfg::ReadTextId(kName, key, v, icon);
        else if (key == "name") hasName = cfg::ReadTextId(kName, key, v, nameId);
        else if (key == "itemType") cfg::ReadInt(kName, key, v, type);
        else if (key == "subType") cfg::ReadInt(kName, key, v, subType);
        else if (key == "para") cfg::ReadInt(kName, key, v, para);
        else if (key == "effectTime") cfg::ReadInt(kName, key, v, effectTime);
        else if (key == "desc") hasDesc = cfg::ReadTextId(kName, key, v, descId);
        else if (key == "descArgs") cfg::ReadTextList(kName, key, v, descArgs);
        else if (key == "child") cfg::ReadIdCountObject(kName, key, v, child);
        else cfg::KeyNotFound(kName, key);
    }
    // The description takes its arguments whatever the order of the keys.
    if (hasName) name = cfg::ResolveText(nameId);
    if (hasDesc) desc = cfg::ResolveText(descId, descArgs);
    return true;
}

bool ItemCfg::IsBagItem() const {
    switch (type) {
        case ItemType::CoinMultiplier:
        case ItemType::InstantCoins:
        case ItemType::SpeedMultiplier:
        case ItemType::CoinMultiplier2:
        case ItemType::OfflineMultiplier:
        case ItemType::NoInterstitial:
            return true;
        default:
            return false;
    }
}

}  // namespace core
