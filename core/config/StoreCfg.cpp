/*
 * Fills a shopping row by matching each JSON member to a field; unknown keys are logged and the
 * row still counts as read. Only a non-object makes it fail.
 */
#include "core/config/StoreCfg.h"

#include "core/config/CfgUtil2.h"
#include "engine/Log.h"

namespace core {

bool StoreCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "StoreCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "itemID") cfg::ReadInt(kName, key, v, itemID);
        else if (key == "cash") cfg::ReadInt(kName, key, v, cash);
        else if (key == "gold") cfg::ReadInt(kName, key, v, gold);
        else if (key == "priceAdd") {
            // Accepts integers and reals alike, unlike the int fields around it. The helper gets
            // no row name, so the failure is logged here.
            if (!engine::json::AsNumber(v, priceAdd))
                engine::Log::Error("StoreCfg => priceAdd Type Error :" + key);
        }
        else if (key == "number") cfg::ReadInt(kName, key, v, number);
        else if (key == "canSell") {
            int n = 0;
            // The flag is inverted: 0 gives true, 1 gives false. A failed read leaves the field
            // alone, which is false in a new row.
            if (cfg::ReadInt(kName, key, v, n)) canSell = (n == 0);
        }
        else if (key == "desc") {
            std::string textId;
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else if (key == "icon") cfg::ReadTextId(kName, key, v, icon);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
