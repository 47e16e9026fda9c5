/*
 * Restores an item's id, state and two times from the save, writes them back through two matching
 * writers, and notifies listeners when a setter changes the state or a time.
 */
#include "core/model/ItemInfo.h"
#include "core/model/SaveValue.h"

#include "core/model/VyUtils.h"

namespace core {

bool ItemInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, ItemInfoDataKey::ID, m_nId);
    int nState = 0;
    // Only the numbers of Idle and Working are cast; with another one the item keeps the state it
    // had.
    if (save::ReadInt(data, ItemInfoDataKey::STATE, nState) &&
        (nState == (int)ItemStaus::Idle || nState == (int)ItemStaus::Working))
        m_eState = static_cast<ItemStaus>(nState);
    // Both reads share this variable, so each time is assigned only when its own read succeeded.
    int64_t t = 0;
    if (save::ReadInt64(data, ItemInfoDataKey::START, t)) m_nStartTime = VyUtils::Timestamp2DateTime(t);
    if (save::ReadInt64(data, ItemInfoDataKey::END, t)) m_nEndTime = VyUtils::Timestamp2DateTime(t);
    return true;
}

engine::Json ItemInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[ItemInfoDataKey::ID] = m_nId;
    j[ItemInfoDataKey::STATE] = (int)m_eState;
    j[ItemInfoDataKey::START] = VyUtils::DateTime2Timestamp(m_nStartTime);
    j[ItemInfoDataKey::END] = VyUtils::DateTime2Timestamp(m_nEndTime);
    return j;
}

void ItemInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(ItemInfoDataKey::ID).Int(m_nId);
    w.Key(ItemInfoDataKey::STATE).Int((int)m_eState);
    w.Key(ItemInfoDataKey::START).Int(VyUtils::DateTime2Timestamp(m_nStartTime));
    w.Key(ItemInfoDataKey::END).Int(VyUtils::DateTime2Timestamp(m_nEndTime));
    w.EndObject();
}

// An equal state is ignored. Otherwise listeners run with the new state already stored, before the
// dirty flag is raised.
void ItemInfo::SetStatus(ItemStaus eState) {
    if (eState == m_eState) return;
    m_eState = eState;
    StautsUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// Notifies even when the time is unchanged, through the same event as SetEndTime.
void ItemInfo::SetStartTime(DateTime t) {
    m_nStartTime = t;
    TimeUpgradeEvent.Invoke(*this, EventData{});
    SetDirty();
}

void ItemInfo::SetEndTime(DateTime t) {
    m_nEndTime = t;
    TimeUpgradeEvent.Invoke(*this, EventData{});
    SetDirty();
}

}  // namespace core
