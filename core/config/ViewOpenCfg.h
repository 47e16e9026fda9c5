#pragma once
// Row of "config_viewOpen.json": when a gated button may be shown. Keyed by
// "cfgId". Unknown keys are skipped quietly.
#include <string>

#include "engine/Json.h"

namespace core {

struct ViewOpenCfg {
    int id = 0;  // "cfgId"; also names the announcement icon
    // Predicate key -> argument, in file order (every member is a predicate).
    engine::Json condition = engine::Json::object();
    std::string functionBtn;
    bool showUnlock = false;  // true only when the value is 1

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
