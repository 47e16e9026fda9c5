#pragma once
// The texts of one language ("info/<code>.json"): text id -> text.
#include <string>
#include <unordered_map>

#include "engine/Json.h"

namespace core {

struct InfoCfg {
    static constexpr int LANGUAGE_DESC_ID = 99999;

    std::unordered_map<int, std::string> tipInfos;
    std::string languageDesc;  // the language's own name (text 99999)

    // Every member whose name is an integer and whose value is a text is kept;
    // other members are logged and skipped. False when doc is no object.
    bool InitWithJson(const engine::Json& doc);
    // The text of an id; nullptr when the language has none.
    const std::string* Find(int id) const;
};

}  // namespace core
