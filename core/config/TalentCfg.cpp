/*
 * Fills a science-tree leaf from one JSON object, choosing the field by key. Unknown keys are
 * logged, and only a non-object makes the row fail.
 */
#include "core/config/TalentCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool TalentCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "TalentCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "type") cfg::ReadInt(kName, key, v, type);
        else if (key == "desc") {
            std::string textId;
            // The id goes to a local first, so desc only ever receives resolved text; if the id
            // can't be read, desc stays as it was.
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else if (key == "function") cfg::ReadEnum(kName, key, v, skillType);
        else if (key == "prop") cfg::ReadInt(kName, key, v, prop);
        else if (key == "upgrade") cfg::ReadInt(kName, key, v, upgrade);
        else if (key == "maxLevel") cfg::ReadInt(kName, key, v, maxLevel);
        else if (key == "para") cfg::ReadInt(kName, key, v, para);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
