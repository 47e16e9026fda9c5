/*
 * Turns one JSON object into a TrackCfg by walking its members and choosing a reader by key. A
 * member that does not fit goes to the cfg helpers and the walk continues, so one bad member does
 * not cost the rest of the row. InitWithJson fails only when the row itself is not an object.
 */
#include "core/config/TrackCfg.h"

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"

namespace core {

namespace {
constexpr const char* ROW = "TrackCfg";

void ReadRebuild(const engine::Json& v, std::map<int, TrackRebuildCfg>& out) {
    if (!v.is_object()) {
        cfg::IllegalValue(ROW, "rebuildInfo");
        return;
    }
    // Cleared only after the object check, so a value of the wrong kind leaves the earlier steps
    // in place.
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        int step = 0;
        if (!cfg::ParseIntKey(it.key(), step) || !it.value().is_object()) {
            cfg::IllegalValue(ROW, "rebuildInfo." + it.key());
            continue;
        }
        TrackRebuildCfg cfgStep;
        for (auto m = it.value().begin(); m != it.value().end(); ++m) {
            if (m.key() == "cost")
                cfg::ReadDecimalText(ROW, "rebuildInfo.cost", m.value(), cfgStep.cost);
            else if (m.key() == "multiple")
                cfg::ReadInt(ROW, "rebuildInfo.multiple", m.value(), cfgStep.multiple);
            else
                cfg::KeyNotFound(ROW, m.key());
        }
        // A step is stored even when members are missing: {"2": {"multiple": 3}} gives out[2] with
        // cost 0.0 and multiple 3.
        out[step] = cfgStep;
    }
}
}  // namespace

bool TrackCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") {
            cfg::ReadInt(ROW, key, v, id);
        } else if (key == "name") {
            std::string textId;
            // The text is looked up once, while the row is read, and kept as a string; the id
            // itself is not stored.
            if (cfg::ReadString(ROW, key, v, textId)) name = Configures::GetInfo(textId);
        } else if (key == "planet") {
            cfg::ReadInt(ROW, key, v, planet);
        } else if (key == "unlockCost") {
            cfg::ReadDecimalText(ROW, key, v, unlockCost);
        } else if (key == "multiple") {
            cfg::ReadInt(ROW, key, v, multiple);
        } else if (key == "hireCost") {
            cfg::ReadInt(ROW, key, v, hireCost);
        } else if (key == "rebuildInfo") {
            ReadRebuild(v, rebuild);
        } else {
            cfg::KeyNotFound(ROW, key);
        }
    }
    return true;
}

}  // namespace core
