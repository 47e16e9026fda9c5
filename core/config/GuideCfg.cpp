#include "core/config/GuideCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

namespace {
constexpr std::string_view kName = "GuideCfg";
}

bool GuideStepCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "cfgId") cfg::ReadInt(kName, key, v, cfgId);
        else if (key == "text") cfg::ReadTextId(kName, key, v, text);
        else if (key == "force") cfg::ReadBool(kName, key, v, force);
        else if (key == "black") cfg::ReadBool(kName, key, v, black);
        else if (key == "needLevel") cfg::ReadInt(kName, key, v, needLevel);
        // Other keys are skipped without a log: nothing reads this table.
    }
    return true;
}

bool GuideCfg::InitWithJson(int nId, const engine::Json& value) {
    id = nId;
    if (!value.is_array()) return false;
    std::vector<GuideStepCfg> list;
    for (const auto& e : value) {
        GuideStepCfg step;
        if (step.InitWithJson(e)) list.push_back(step);
        else cfg::IllegalValue(kName, std::to_string(nId));
    }
    steps = std::move(list);
    return true;
}

}  // namespace core
