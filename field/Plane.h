#pragma once
// The view of one vehicle of the current track: bound to its saved record and
// to its lot, it runs a small per-frame state machine (idle on the lot,
// dragged, flying back to a lot, merging, running the loop, or a drop box
// that falls onto its lot and opens). Views are pooled and copied from one
// template, so the view finds its parts by name when it wakes.
#include <array>
#include <memory>

#include "engine/Event.h"
#include "core/Def.h"
#include "core/model/AutomobileInfo.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "field/Main.h"

namespace core {
class BaseScale;
class BaseShake;
}  // namespace core
namespace engine {
class TrailRenderer;
}

namespace field {

class Lot;

class Plane : public engine::CloneableComponent<Plane, engine::Behaviour> {
public:
    using ePlaneStatus = Main::ePlaneStatus;
    using ePosType = Main::ePosType;
    static constexpr engine::Vec2 MERGE_EFFECT_OFFSET{0, -0.2f};
    static constexpr int HIGHEST_SORTING_ORDER = 10000;
    // Two vehicles merged into one of the next level (raised when the merge
    // animation ends). Heard by whoever counts merges (daily tasks, tools).
    static inline engine::Event<> eventOnMerged;
    static constexpr int TAIL_SLOTS = 9;  // one trail pair per track place on a planet
    // Longest part of a frame the loop advances in one call; a longer span is
    // cut into pieces of this size (bounded work after a stall).
    static constexpr float MAX_RUN_STEP = 1.0f / 3.0f;

    Plane() = default;
    Plane(const Plane& o) : engine::CloneableComponent<Plane, engine::Behaviour>(o) {}

    void Awake() override;
    void Update() override;

    void Reset();
    void SetModelInfo(std::shared_ptr<core::AutomobileInfo> info) { m_modelAutomobileInfo = std::move(info); }
    const std::shared_ptr<core::AutomobileInfo>& GetModelAutomobileInfo() const { return m_modelAutomobileInfo; }
    int GetId() const { return m_modelAutomobileInfo ? m_modelAutomobileInfo->GetId() : 0; }
    bool SetLevel(int nLevel);
    int GetLevel() const { return m_nLevel; }
    Lot* GetLot() const;
    void SetLot(Lot* lot);
    void SetPosIndex(int nIndex);
    ePlaneStatus GetPlaneStatus() const { return m_ePlaneStatus; }
    void SetPlaneStatus(ePlaneStatus eStatus);
    ePosType GetPosType() const { return m_ePosType; }
    float GetAngle() const { return m_fCurAngle; }
    engine::SpritePtr GetAvatar() const;

    void OnMouseDown();
    void BeginRunToLot(Lot* lot);
    void SwapLot(Plane* other);
    void Merge(Plane* dragged);
    bool IsMaxLevel() const;
    void SetAsBox(core::AddAutomobileSrcType eSrc);
    void BeginOpenTreasureBox();
    void SetBaseScaleParams(core::Def::eAutoBaseScaleType eType);
    void BeginScale();
    void RecycleMe();

    // Loop side.
    void BeginRun(int nLocationIndex);
    void BeginRun_RandomPos();
    void EndRunOnAirline();
    void CalculateRunningSpeed();
    void Run();
    void Run_NewVer(float t);
    void ProcessMoneyTrigger();
    void RotateByPosType();
    void SetInitPosAndRotateOfSeg();
    void SetTailStatus(int nStatus);
    double GetRealtimeGainPerRound() const;
    void SetPosType(ePosType e) { m_ePosType = e; }
    void SetAngle(float a) { m_fCurAngle = a; }
    float GetRunningSpeed() const { return m_fRunningSpeed; }
    float GetAngleSpeed() const { return fAngleSpeedOfTheTurnPerFrame; }
    bool IsMoneyTriggered() const { return m_bMoneyTriggered; }
    void SetMoneyTriggered(bool b) { m_bMoneyTriggered = b; }

    // Positions: local (x, y) with a separate z, world, rotation about z from 0.
    void SetPos(float x, float y, float z, float fZ);
    engine::Vec3 GetPos() const;
    void SetAbsolutePos(engine::Vec3 world);
    engine::Vec3 GetAbsolutePos() const;
    void Rotate(float degrees);

    int GetMergeStep() const { return m_nMergingAnimationStatus; }
    int GetTreasureBoxStatus() const { return m_nTreasureBoxStatus; }
    engine::SpriteRenderer* MainRenderer() const { return m_srMain; }
    engine::SpriteRenderer* BoxRenderer() const { return m_srBox; }

private:
    void BindParts();
    void ShowAvatar(int nStatus);
    void SetSortingOrder(int nOrder);
    void StepDragging();
    void StepRunToLot(float dt);
    void StepMerging(float dt);
    void StepBoxFall(float dt);
    void StepBoxOpening();
    void EndRunToLot();
    void EndMerge();
    void OpenTreasureBox();
    void ShowMergeEffect();

    // ---- parts (found by name) ----
    engine::GameObject* m_gocontainerMain = nullptr;
    engine::GameObject* _containerTreasureBox = nullptr;
    engine::SpriteRenderer* m_srMain = nullptr;
    engine::SpriteRenderer* m_srForMergeAnimation = nullptr;
    engine::SpriteRenderer* m_srBox = nullptr;
    core::BaseScale* _basescaleBox = nullptr;
    core::BaseScale* _BaseScale = nullptr;
    core::BaseShake* _BaseShake = nullptr;
    std::array<engine::TrailRenderer*, TAIL_SLOTS> m_aryTailSlow{}, m_aryTailFast{};
    engine::TrailRenderer* _tailSlow = nullptr;
    engine::TrailRenderer* _tailFast = nullptr;

    // ---- state ----
    ePlaneStatus m_ePlaneStatus = ePlaneStatus::idle;
    ePosType m_ePosType = ePosType::left;
    float m_fCurAngle = 0;
    float m_fRunningSpeed = 0, m_fRunningSpeedPerFrame = 0, fRunningSpeedPerFrame = 0;
    float fAngleSpeedOfTheTurnPerFrame = 0, m_fAngleSpeedOfTheTurnPerFrame = 0;
    float m_fCurSpeedPromote = -1;
    int m_nLevel = 1;
    engine::ObjectRef<Lot> m_Lot;
    engine::ObjectRef<Lot> m_LotDest;
    engine::SpritePtr m_sprParkingAvatar, m_sprRunningAvatar;
    bool m_bMoneyTriggered = true;
    std::vector<engine::ObjectRef<engine::GameObject>> m_lstBoundEffects;
    std::shared_ptr<core::AutomobileInfo> m_modelAutomobileInfo;
    engine::Vec3 m_vecOffsetWhenBeginDrag{0, 0, 0};
    engine::Vec2 m_vecRunningToLotSpeed{0, 0};
    float m_fRunToLotTime = 0;
    int m_nMergingAnimationStatus = 0;
    float m_fMergingWaitTimeElapse = 0;
    float m_fMergeEffectDelay = 0;  // seconds until the merge effect shows
    int m_nTreasureBoxStatus = 0;
    float m_fTreasureBoxDropSpeed = 0;
    float m_fWaitingTimeElapse = 0;
    bool m_bOpeningTreasureBox = false;
    bool m_bPartsBound = false;
    int m_nBinding = 0;  // bumped on every reset: timed steps of an earlier binding stop
};

}  // namespace field
