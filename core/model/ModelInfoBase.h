#pragma once
// Base of every saved record. A record reads its own JSON object
// (InitWithJson: unknown members ignored, missing ones keep their defaults,
// kinds strict) and writes it back (GetJsonData, members in a fixed order).
// One process-wide dirty flag is set by every change to saved state and
// cleared only by a successful save.
#include "engine/Json.h"

namespace core {

class ModelInfoBase {
public:
    virtual ~ModelInfoBase() = default;
    virtual bool InitWithJson(const engine::Json& data) { return true; }
    virtual engine::Json GetJsonData() const { return engine::Json::object(); }

    static bool Dirty() { return s_bDirty; }
    static void SetDirty() { s_bDirty = true; }
    // Only the save controller clears the flag, after a successful write.
    static void ClearDirty() { s_bDirty = false; }

private:
    static inline bool s_bDirty = false;
};

}  // namespace core
