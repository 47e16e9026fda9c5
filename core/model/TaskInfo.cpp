/*
 * Keeps one task's progress for a single day: a count, a status and the day number they belong to.
 * CheckReset compares that day with the current one and starts the progress afresh when a later
 * day has come; the constructors and loading run it. The setters do not look at the day
 * themselves.
 */
#include "core/model/TaskInfo.h"
#include "core/model/SaveValue.h"

#include "core/model/VyUtils.h"
#include "core/services/SystemTime.h"

namespace core {

TaskInfo::TaskInfo() { CheckReset(); }

TaskInfo::TaskInfo(int nId) {
    CheckReset();
    m_nId = nId;
}

bool TaskInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, TaskInfoDataKey::ID, m_nId);
    save::ReadInt(data, TaskInfoDataKey::COUNT, m_nCount);
    save::ReadInt64(data, TaskInfoDataKey::DAYS, m_nDays);
    int nStatus = 0;
    // Another number is not cast into the enum; the status then stays as it was before loading.
    if (save::ReadInt(data, TaskInfoDataKey::STATUS, nStatus) &&
        (nStatus == (int)TaskStatus::Running || nStatus == (int)TaskStatus::Received))
        m_eState = static_cast<TaskStatus>(nStatus);
    // Must follow the reads: run earlier, its reset would be overwritten by the saved count and
    // status of a past day.
    CheckReset();
    return true;
}

engine::Json TaskInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[TaskInfoDataKey::ID] = m_nId;
    j[TaskInfoDataKey::COUNT] = m_nCount;
    j[TaskInfoDataKey::DAYS] = m_nDays;
    j[TaskInfoDataKey::STATUS] = (int)m_eState;
    return j;
}

void TaskInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(TaskInfoDataKey::ID).Int(m_nId);
    w.Key(TaskInfoDataKey::COUNT).Int(m_nCount);
    w.Key(TaskInfoDataKey::DAYS).Int(m_nDays);
    w.Key(TaskInfoDataKey::STATUS).Int((int)m_eState);
    w.EndObject();
}

void TaskInfo::CheckReset() {
    // The day's progress starts again on a later day only: a clock set back
    // keeps the saved day and what was done on it.
    int64_t d = VyUtils::GetDays(SystemTime::GetInstance()->GetTimestamp());
    // With day 100 saved, day 101 resets, while 100 and 99 keep the count and status.
    if (d <= m_nDays) return;
    m_nCount = 0;
    m_eState = TaskStatus::Running;
    m_nDays = d;
    SetDirty();
}

void TaskInfo::SetCount(int nCount, int64_t timestamp) {
    if (nCount == m_nCount) return;
    m_nCount = nCount;
    SetDirty();
}

void TaskInfo::SetStatus(TaskStatus eState) {
    if (eState == m_eState) return;
    m_eState = eState;
    SetDirty();
}

}  // namespace core
