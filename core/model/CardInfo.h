#pragma once
// A card of the player: a record without fields, kept so that the "card"
// array keeps its length when read and written back.
#include "core/model/ModelInfoBase.h"

namespace core {

class CardInfo : public ModelInfoBase {
public:
    bool InitWithJson(const engine::Json& data) override { return true; }
    engine::Json GetJsonData() const override { return engine::Json::object(); }
    void WriteJson(engine::JsonWriter& w) const override { w.BeginObject().EndObject(); }
};

}  // namespace core
