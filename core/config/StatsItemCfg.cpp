#include "core/config/StatsItemCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool StatsItemCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "StatsItemCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "eventId") cfg::ReadString(kName, key, v, eventId);
        else if (key == "infocId") {
            // A text; kept only when the whole text is a number.
            std::string text;
            if (cfg::ReadString(kName, key, v, text) && !cfg::ParseIntKey(text, infocId)) infocId = 0;
        }
        // Other keys are skipped without a log.
    }
    return true;
}

}  // namespace core
