#include "core/config/InfoCfg.h"

#include "core/config/CfgUtil.h"
#include "engine/Log.h"

namespace core {

bool InfoCfg::InitWithJson(const engine::Json& doc) {
    if (!doc.is_object()) return false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        int id = 0;
        if (!cfg::ParseIntKey(it.key(), id)) {
            cfg::KeyNotFound("InfoCfg", it.key());
            continue;
        }
        if (!it.value().is_string()) {
            cfg::IllegalValue("InfoCfg", it.key());
            continue;
        }
        std::string text = it.value().get<std::string>();
        if (id == LANGUAGE_DESC_ID) languageDesc = text;
        tipInfos[id] = std::move(text);
    }
    return true;
}

const std::string* InfoCfg::Find(int id) const {
    auto it = tipInfos.find(id);
    return it == tipInfos.end() ? nullptr : &it->second;
}

}  // namespace core
