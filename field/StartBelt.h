#pragma once
// The start belt beside the loop: how many vehicles may run at once (lanes),
// the lane arrows with the counter of running vehicles, and the hit test of a
// drop on the loop band.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "field/Main.h"

namespace engine {
class TextMesh;
}

namespace field {

class StartRunArrow : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_srMain = nullptr;
    engine::SpriteRenderer* m_srBg = nullptr;
    void SetStatus(int n);
    void TurnOnOrOff(bool b);
    void SetBgVisible(bool b);
    void SetLocalPos(float x, float y, float z);
    engine::Vec3 GetLocalPos() const;
    int GetStatus() const { return m_nStatus; }
    bool IsLit() const;

private:
    int m_nStatus = 0;
};

class StartBelt : public engine::SingletonBehaviour<StartBelt> {
public:
    static constexpr int MAX_START_ARROW_NUM = 14;
    float m_fGap = 0.7f;
    float m_fGapBetweenArrowAndText = 0.8f;
    // The lowest world y the counter may take; below it the counter goes
    // above the top arrow instead (a long column would push it onto the
    // buttons under the field).
    float m_fTextFloorY = -1e9f;
    engine::ObjectRef<engine::GameObject> _containerArrow;
    engine::ObjectRef<engine::GameObject> _collider;  // holds the band's collider
    engine::TextMesh* _txtNumOfRunningPlane = nullptr;
    engine::SpriteRenderer* _srTxtNumBg = nullptr;
    std::array<StartRunArrow*, MAX_START_ARROW_NUM> m_aryStartArrows{};
    bool m_bHasNewAirline = false;

    void Awake() override;
    // Reads the band's size from its collider and switches it off.
    void MeasureBand();
    void ReArrangeArrow(int n);
    void Reset() { m_nStartArraowNum = 0; }
    void UpdateRunningPlaneNum();
    void SetRunningPlanesNum(int k);
    bool CheckIfCanRun() const { return m_nCurNum < m_nStartArraowNum; }
    // Whether a drop at a world point lands on the loop (seg: the side). The
    // start belt counts as the left side: its band on the road and the lane
    // slots beside it, which a player sees as one belt.
    bool CheckIfPlaneOn(float x, float y, float z, Main::ePosType& seg) const;
    // The lane slots beside the band and the strip between them and the
    // band, as far as the shown slots reach along the left straight.
    bool CheckIfOnLanes(float x, float y) const;
    void SetArrowBgVisible(bool b);
    engine::Vec3 GetArrowContainerAbsolutePos() const;
    int GetCapacity() const { return m_nStartArraowNum; }
    // How many lanes the last layout added (0 when none).
    int GetNewAirlineNum() const { return m_nNewAirlineNum; }
    int GetCurNum() const { return m_nCurNum; }
    float GetAirlineHalfWidth() const { return m_fAirlineHalfWidth; }
    void SetAirlineHalfWidth(float w) { m_fAirlineHalfWidth = w; }

private:
    int m_nCurNum = 0;
    engine::Vec3 m_vecBoundSize{0, 0, 0};
    float m_fAirlineHalfWidth = 0.5f;
    int m_nStartArraowNum = 0;
    int m_nNewAirlineNum = 0;
};

}  // namespace field
