#pragma once
// The playfield's root: owns the 14 lots, turns a press and a release of the
// pointer into vehicle actions (drag, move, merge, swap, recycle, run), finds
// free lots, lights the lots a dragged vehicle can merge with, keeps the
// recycle rectangle and runs the save tick.
#include <array>
#include <vector>

#include "core/services/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace core {
class TweenRecycleBox;
}

namespace field {

class Lot;
class Plane;

class Main : public engine::SingletonBehaviour<Main> {
public:
    static constexpr int MAX_LOT_NUM = 14;

    enum class ePlaneStatus : int {
        idle = 0,
        running_on_airline = 1,
        dragging = 2,
        running_to_lot = 3,
        merging = 4,
        treasure_box = 5,
    };
    enum class ePosType : int {
        left = 0,
        left_top = 1,
        top = 2,
        right_top = 3,
        right = 4,
        right_bottom = 5,
        bottom = 6,
        left_bottom = 7,
        count = 8,
    };

    // ---- scene values (set by the field's builder) ----
    engine::ObjectRef<engine::GameObject> _colliderRecycleBox;  // object holding the recycle box's collider
    core::TweenRecycleBox* _tweenRecycleBox = nullptr;
    engine::ObjectRef<engine::GameObject> _containerDebugButtons;
    engine::ObjectRef<engine::GameObject> _moneyTrigger, _goMoneyTriggerCoinAnimation, _goRecycleBox, m_StartBelt;
    engine::ObjectRef<engine::GameObject> _containerRunningPlanes;
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryLotsPositionPointsContainers;
    std::array<Lot*, MAX_LOT_NUM> m_aryLots{};

    engine::Vec3 m_vecLocalPosOnLot{0, 0.12f, 0};
    float m_fRunningAutoLotAvatarAlpha = 0.4f;
    float MERGE_OFFSET = 0.5f;
    float MERGE_TIME = 0.2f;
    float MERGE_WAIT_TIME = 0.2f;
    float m_fMergeMoveSpeed = 0;  // distance per fixed step (converted to per second by the merge)

    // Loop geometry, written by AirlineManager.
    float TURN_RADIUS = 0, LENGTH_OF_TURN = 0, PERIMETER = 0;

    engine::Vec2 m_vecRecycleBoxLeftTop{0, 0}, m_vecRecycleBoxRightBottom{0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;

    static core::DateTime GetSystemTime();

    // Press and release of the pointer on the field.
    void DoMouseDown(bool bIgnoreUI);
    void DoMouseUp(bool bIgnoreUI);
    void ShowCanMergeLots(bool bVisible, Plane* plane);
    bool CheckIfOnRecycleBox(Plane* plane) const;
    bool CheckIfCanRun() const;
    Lot* GetAvailableLot(bool bShowMsg);
    Lot* GetLotById(int nId) const;
    Plane* GetAutoByLotId(int nId) const;
    const std::array<Lot*, MAX_LOT_NUM>& GetLots() const { return m_aryLots; }
    Plane* GetDraggingAuto() const;
    void SetDraggingAuto(Plane* p);
    engine::Vec3 GetLocalPosOnLot() const { return m_vecLocalPosOnLot; }
    bool CheckClickPosInLot(int nLotId, engine::Vec3 world) const;
    bool CheckIfAutoOnLot(int nLotId, Plane* plane) const;
    void GetHighestLevelLots(std::vector<Lot*>& idle, std::vector<Lot*>& running) const;
    void BeginRun(Plane* plane);
    void AdjustSomePosition();
    void RandomPlaneRunningPos(float& x, float& y, ePosType& posType, float& angle);
    void OnClickButton_ShowMeTheCheat();
    void OnClick_OpenActivityPanel();

    // The pointer's position in world space, through the main camera.
    static engine::Vec3 PointerWorldPos();
    // The canvas point (design pixels, origin lower left) of a world point.
    static engine::Vec2 WorldToCanvas(engine::Vec3 world);

private:
    bool m_bCheatFirst = true;
    double _dtLastTapTime = 0;
    float m_f10SecLoopElapse = 0;
    engine::ObjectRef<Plane> m_CurDraggingPlane;
    bool m_bPressOnField = false;
};

}  // namespace field
