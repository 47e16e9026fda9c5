#pragma once
// Base of every saved record. A record reads its own JSON object
// (InitWithJson: unknown members ignored, missing ones keep their defaults,
// kinds strict) and writes it back, either as a document (GetJsonData,
// members in a fixed order) or straight as text (WriteJson: the same members
// in the same order with the same values, byte for byte what dumping
// GetJsonData gives; the save uses the text).
// One process-wide dirty flag is set by every change to saved state and
// cleared only by a successful save.
#include "engine/Json.h"
#include "engine/JsonWriter.h"

namespace core {

class ModelInfoBase {
public:
    virtual ~ModelInfoBase() = default;
    virtual bool InitWithJson(const engine::Json& data) { return true; }
    virtual engine::Json GetJsonData() const { return engine::Json::object(); }
    // A record without a writer of its own writes its document.
    virtual void WriteJson(engine::JsonWriter& w) const { w.Value(GetJsonData()); }

    static bool Dirty() { return s_bDirty; }
    static void SetDirty() { s_bDirty = true; }
    // Only the save controller clears the flag, after a successful write.
    static void ClearDirty() { s_bDirty = false; }

private:
    static inline bool s_bDirty = false;
};

}  // namespace core
