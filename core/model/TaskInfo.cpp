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
    if (save::ReadInt(data, TaskInfoDataKey::STATUS, nStatus) &&
        (nStatus == (int)TaskStatus::Running || nStatus == (int)TaskStatus::Received))
        m_eState = static_cast<TaskStatus>(nStatus);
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

void TaskInfo::CheckReset() {
    int64_t d = VyUtils::GetDays(SystemTime::GetInstance()->GetTimestamp());
    if (m_nDays == d) return;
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
