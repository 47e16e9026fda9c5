#pragma once
// Progress of one daily task; the user array "task" holds one per task id.
// A record read or made on a later UTC day than its last reset starts over.
#include <cstdint>

#include "core/model/ModelInfoBase.h"

namespace core {

enum class TaskStatus : int {
    Running = 1,
    Received = 2,  // reward collected
};

struct TaskInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* COUNT = "count";
    static constexpr const char* DAYS = "days";
    static constexpr const char* STATUS = "status";
};

class TaskInfo : public ModelInfoBase {
public:
    // Both run the day check (which marks the model changed on a new day).
    TaskInfo();
    explicit TaskInfo(int nId);

    // Reads the members, then runs the day check.
    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // A new UTC day since the last reset: count 0, Running, day stored,
    // model marked changed.
    void CheckReset();

    int GetId() const { return m_nId; }
    // The timestamps are accepted for the callers' sake and not read.
    int GetCount(int64_t timestamp = 0) const { return m_nCount; }
    TaskStatus GetStatus(int64_t timestamp = 0) const { return m_eState; }
    int64_t GetDays() const { return m_nDays; }
    // Store and mark the model changed when the value differs.
    void SetCount(int nCount, int64_t timestamp = 0);
    void SetStatus(TaskStatus eState);

    int m_nId = 0;
    int m_nCount = 0;
    int64_t m_nDays = -1;
    TaskStatus m_eState = TaskStatus::Running;
};

}  // namespace core
