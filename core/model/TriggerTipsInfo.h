#pragma once
// How often each hint tip was followed (user key "trigger"): per tip its
// total count and last follow; the per-run count and the activation are not
// saved.
#include <cstdint>
#include <list>
#include <utility>

#include "core/config/TriggerTipsCfg.h"
#include "core/model/ModelInfoBase.h"
#include "engine/Event.h"

namespace core {

struct TriggerTipsInfoDataKey {
    static constexpr const char* STEP = "step";
};

struct TriggerTipsStepInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* COUNT = "count";
    static constexpr const char* LAST_TIMESTAMP = "last";
};

class TriggerTipsStepInfo : public ModelInfoBase {
public:
    struct EventData {};
    using StepEvent = engine::Event<TriggerTipsStepInfo&, const EventData&>;

    TriggerTipsStepInfo() = default;
    // An id of 0 or below leaves the id 0.
    explicit TriggerTipsStepInfo(int nId);

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Binds the tip row of the id again (a row missing from the table gives none).
    void InitCfg();
    // One follow at `now` (Unix seconds): last = now, both counts + 1,
    // CountUpdateEvent. The model is not marked changed (the controller that
    // counts the follow does that).
    void IncCount(int64_t now);
    // Changes the flag and raises StateUpgradeEvent only on a change.
    void SetActivated(bool bActivated);

    int GetId() const { return m_nId; }
    bool GetActivated() const { return m_bActivated; }
    // The tip row of the id, or nullptr. Looked up in the table on every
    // call, so a reloaded table never leaves a stale row behind.
    const TriggerTipsCfg* GetConfigure() const;
    int GetCount() const { return m_nCount; }
    int GetCurGameCount() const { return m_nCountCurGame; }
    int64_t GetLastTimestamp() const { return m_nLastTimestamp; }
    // A state is written to the save once it was read from it or followed: the
    // states that evaluating the tips makes along the way are not saved.
    bool IsSaved() const { return m_bSaved; }

    StepEvent CountUpdateEvent;
    StepEvent StateUpgradeEvent;

private:
    int m_nId = 0;
    bool m_bActivated = false;
    int m_nCount = 0;
    int64_t m_nLastTimestamp = 0;
    int m_nCountCurGame = 0;
    bool m_bSaved = false;
};

class TriggerTipsInfo : public ModelInfoBase {
public:
    // Tip id -> state, in insertion order; list nodes keep their addresses.
    using StepMap = std::list<std::pair<int, TriggerTipsStepInfo>>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // The state of the id, appended (count 0, last 0) when missing. Creating
    // a state does not mark the model changed, and the new state is written
    // only once it is followed.
    TriggerTipsStepInfo& GetStep(int nId);
    // The state of the id, or nullptr.
    const TriggerTipsStepInfo* FindStep(int nId) const;
    StepMap& GetSteps() { return m_dicSteps; }
    const StepMap& GetSteps() const { return m_dicSteps; }

private:
    StepMap m_dicSteps;
};

}  // namespace core
