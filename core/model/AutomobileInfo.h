#pragma once
// A vehicle of a track: its id (track id x 100 + level), its lot and its state.
#include "core/model/ModelInfoBase.h"
#include "engine/Event.h"

namespace core {

enum class AutomobileStatus : int {
    Box = 0,      // just created; shown as a drop box first
    Idle = 1,     // stands on its lot
    Running = 2,  // runs on the loop, keeps its lot
};

// Where a new vehicle comes from; sources up to UFfo_Reward arrive in a box.
enum class AddAutomobileSrcType : int {
    Factory_Common = 0,
    Factory_Cash = 1,
    Drop = 2,
    Watch_Ads_Free = 3,
    UFfo_Reward = 4,
    Count = 5,
};

struct AutomobileInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* INDEX = "index";
    static constexpr const char* STATUS = "status";
};

class AutomobileInfo : public ModelInfoBase {
public:
    struct EventData {};
    using AutomobileEvent = engine::Event<AutomobileInfo&, const EventData&>;

    AutomobileInfo() = default;
    AutomobileInfo(int nId, int nIndex, AutomobileStatus eState) : m_nId(nId), m_nIndex(nIndex), m_eState(eState) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    // Always marks the model changed (a merge writes the new id this way).
    void SetId(int nId);
    int GetPosIndex() const { return m_nIndex; }
    void SetPosIndex(int nIndex);
    AutomobileStatus GetStatus() const { return m_eState; }
    void SetStatus(AutomobileStatus eState);

    // The status a vehicle from this source starts with.
    static AutomobileStatus InitialStatus(AddAutomobileSrcType eSrc) {
        return (int)eSrc <= (int)AddAutomobileSrcType::UFfo_Reward ? AutomobileStatus::Box : AutomobileStatus::Idle;
    }

    AutomobileEvent PosUpdateEvent;
    AutomobileEvent StatusUpdateEvent;

private:
    int m_nId = 0;
    int m_nIndex = 0;
    AutomobileStatus m_eState = AutomobileStatus::Idle;
};

// A reward box waiting for a free lot; lives in memory only.
class RewardBoxInfo : public ModelInfoBase {
public:
    RewardBoxInfo() = default;
    RewardBoxInfo(AddAutomobileSrcType eType, int nId, int nNum) : Type(eType), Id(nId), Num(nNum) {}

    AddAutomobileSrcType GetType() const { return Type; }
    void SetType(AddAutomobileSrcType eType) { Type = eType; }
    int GetId() const { return Id; }
    void SetId(int nId) { Id = nId; }
    int GetNum() const { return Num; }
    void SetNum(int nNum) { Num = nNum; }

    AddAutomobileSrcType Type = AddAutomobileSrcType::Factory_Common;
    int Id = 0;   // vehicle level inside the box
    int Num = 0;  // number of vehicles
};

}  // namespace core
