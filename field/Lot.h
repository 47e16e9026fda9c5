#pragma once
// A parking lot of the field (its vehicle, click area, marks and the rule
// applied when a vehicle is released over it), the manager that opens and
// lays out the lots in rows, and the flag shown on a newly opened lot.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace core {
class BaseScale;
}
namespace engine {
class BoxCollider2D;
class TextMesh;
}  // namespace engine

namespace field {

class Plane;

class LotFlag : public engine::Behaviour {
public:
    core::BaseScale* _basescale = nullptr;
};

class Lot : public engine::Behaviour {
public:
    static constexpr engine::Vec3 PlaneScaleVec{1.1f, 1.1f, 1.1f};

    // ---- scene values ----
    engine::ObjectRef<engine::GameObject> m_goMain;
    core::BaseScale* _basescaleForNewLotAnimation = nullptr;
    engine::SpriteRenderer* m_srMain = nullptr;
    engine::SpriteRenderer* m_srBoundPlaneAvatar = nullptr;
    engine::SpriteRenderer* m_srFlyingMark = nullptr;
    engine::ObjectRef<engine::GameObject> m_goEffectCanMerge;
    engine::BoxCollider2D* _colliderForClick = nullptr;
    engine::SpriteRenderer* _srShadow = nullptr;
    engine::TextMesh* _txtDebugInfo = nullptr;

    // The energy locks' merge block for a level (true: blocked; the lock
    // shows its own confirmation). Empty until the locks exist.
    using MergeBlockFn = std::function<bool(int level)>;
    static MergeBlockFn& MergeBlocked() { return s_fnMergeBlocked; }

    void SetPlane(Plane* plane, bool bSetPos);
    Plane* GetPlane() const;
    bool IsTaken() const { return GetPlane() != nullptr; }
    void ProcessMouseDown();
    void ProcessMouseUp();
    bool SameLevelButCanNotMerge(Plane* dragged);
    bool CheckClickPosInLot(engine::Vec3 world) const;
    bool CheckClickPosInLot(const Plane* plane) const;
    void CalculateBounds();
    void SetLocalPos(float x, float y, float z);
    engine::Vec3 GetLocalPos() const;
    void SetScale(float s);
    engine::Vec2 GetBoundSize() const { return m_vecBoundSize.XY(); }
    engine::Vec2 GetBoundCenter() const { return m_vecBoundCenter.XY(); }
    void SetVisible(bool bVisible);
    bool IsVisible() const { return m_bVisible; }
    void SetBoundPlaneAvatarVisible(bool bVisible);
    void SetFlyingMark(bool bVisible);
    void SetEffectCanMergeVisible(bool bVisible);
    bool IsEffectCanMergeVisible() const;
    void SetId(int nId);
    int GetId() const { return m_nId; }
    void SetMainSpr(engine::SpritePtr spr);
    void Reset();
    void ShowNewLotAnimation(LotFlag* flag);
    // Whether the new-lot flag stands on this lot (shown), and sending it away.
    bool HasNewLotFlag() const;
    void HideNewLotFlag();
    // The world point of the lot spot where its vehicle stands.
    engine::Vec3 SpotWorldPos() const;

private:
    engine::ObjectRef<Plane> m_Plane;
    int m_nId = 0;
    engine::Vec3 m_vecBoundSize{0, 0, 0}, m_vecBoundCenter{0, 0, 0};
    bool m_bVisible = false;
    static inline MergeBlockFn s_fnMergeBlocked;
};

class ParkingLotManager : public engine::SingletonBehaviour<ParkingLotManager> {
public:
    static constexpr int MAX_LOT_NUM = 14;
    static constexpr int MAX_ROW_NUM = 5;
    static constexpr int MIN_ROW_NUM = 2;

    LotFlag* _LotFlag = nullptr;
    float m_fLotXGap = 1;
    float m_fLotYGap_Max = 4;
    float m_fLotYGap_Min = 2;
    // Index: lots in one row; value: distance from the row's centre to its outer lots.
    std::vector<float> m_aryXGapByOneRowLotNum{0, 0, 1.5f, 2.4f};

    void ReArrangeLots(int nLotNum);
    void ShowNewLotAnimation();
    bool CheckIfHasNewLot() const { return m_bHasNewLot; }
    // How many lots the last layout opened beyond the one before (0 when none).
    int GetNewLotNum() const { return m_nNewLotNum; }
    int GetCurLotNum() const { return m_nCurLotNum; }
    void Reset() { m_nCurLotNum = 0; }
    static int GetRowNumByLotNum(int nLotNum);
    static int GetLotNumOfOneRowByRowIndex(int nRowIndex, int nLotNum);
    float GetYGapByRowNum(int nRowNum) const;
    float GetXGapByOneRowLotNum(int n) const;
    void InsertSortRowId(int nId);
    const std::vector<int>& GetRowIds() const { return m_lstRowId; }

    bool m_bHasNewLot = false;

private:
    int m_nCurLotNum = 0;
    int m_nNewLotNum = 0;
    std::vector<int> m_lstRowId;
};

}  // namespace field
