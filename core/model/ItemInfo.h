#pragma once
// One owned item instance: idle in the bag, or a running boost with its
// start and end. The player's instances are the user array "item".
#include "core/model/ModelInfoBase.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

// State of an item instance (the name is the save's own).
enum class ItemStaus : int {
    Idle = 0,     // owned, not used
    Working = 1,  // boost running
};

struct ItemInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* STATE = "state";
    static constexpr const char* START = "start";
    static constexpr const char* END = "end";
};

class ItemInfo : public ModelInfoBase {
public:
    struct EventData {};
    using ItemEvent = engine::Event<ItemInfo&, const EventData&>;

    ItemInfo() = default;
    explicit ItemInfo(int nId) : m_nId(nId) {}

    // "start" and "end" are Unix seconds (32- or 64-bit integers), turned
    // into local date-times; other kinds keep the defaults.
    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }
    ItemStaus GetStatus() const { return m_eState; }
    // Stores, raises StautsUpdateEvent and marks the model changed when the
    // state differs.
    void SetStatus(ItemStaus eState);
    DateTime GetStartTime() const { return m_nStartTime; }
    DateTime GetEndTime() const { return m_nEndTime; }
    // Always store, raise TimeUpgradeEvent and mark the model changed.
    void SetStartTime(DateTime t);
    void SetEndTime(DateTime t);

    ItemEvent StautsUpdateEvent;
    ItemEvent TimeUpgradeEvent;

    int m_nId = 0;
    ItemStaus m_eState = ItemStaus::Idle;
    // Never used: the earliest date-time (saved as negative Unix seconds).
    DateTime m_nStartTime = DateTime::MinValue();
    DateTime m_nEndTime = DateTime::MinValue();
};

}  // namespace core
