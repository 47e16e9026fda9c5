#pragma once
// The tutorial overlay (window 124, template "UI_FreshGuide_Main"): a dimming
// mask with a round spotlight hole, the finger (or an arrow) that points at
// what to touch, a second "local" finger that can be pinned inside a
// scrolling list, and the group under which every guide object sits.
//
// While the mask is shown it takes every touch; the guide that is doing
// forwards a release inside the legal rectangle to its target itself.
//
// Positions are canvas pixels with the origin at the lower left (the
// pointer's and the main camera's screen points). The mask is a square as
// large as the larger side of the screen, centred on it, so it covers the
// whole window whatever its shape; "_X", "_Y" and "_Radius" are in units of
// that side from the square's lower-left corner.
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class MaskHoleMaterial;
}  // namespace engine

namespace core {
class BaseScale;
class CFrameAnimationEffect;
}  // namespace core

namespace field {
class Lot;
}

namespace tutorial {

class UIGuideBase;

// The pointing finger of the overlay, with its arrow, pulse and click ripple.
class UIFinger : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgMain;
    engine::ObjectRef<engine::GameObject> _Arrow;
    engine::ObjectRef<core::BaseScale> _basescaleMain;
    engine::ObjectRef<core::CFrameAnimationEffect> _frameaniClickEffect;
    float m_fMoveTime = 1.0f;
    float m_fFadeTime = 0.25f;

    bool m_bMoving = false;
    engine::Vec2 m_vecMoveStartPos, m_vecMoveEndPos, m_vecMoveSpeed;
    float m_fFadeSpeed = 1;
    int m_nType = 1;  // 1 finger with its ripple, 3 the arrow

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void SetVisible(bool visible, bool reverse);
    bool IsVisible() const { return m_bVisible; }
    void SetReverse(bool reverse);
    bool IsReversed() const { return m_bReverse; }
    void SetPos(engine::Vec2 screen);
    engine::Vec2 GetPos() const;
    void BeginClick();
    void BeginMoveBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b);
    void EndMoveBetweenTwoPoints();
    void SetAlpha(float a);
    float GetAlpha() const;
    void SetType(int kind) { m_nType = kind; }
    void SetBaseScaleEnabled(bool b);
    void EndTapStatus() {}

private:
    void PlayRipple();
    bool m_bVisible = false;
    bool m_bReverse = false;
    bool m_bFading = false;
};

class UIFreshGuideMain : public core::UIBase {
public:
    // ---- template settings ----------------------------------------------------
    float m_fSpotLightRadiusChangeTime = 0.5f;
    engine::ObjectRef<engine::Image> _imgBgMask;
    engine::ObjectRef<engine::MaskHoleMaterial> _matBgMask;
    engine::ObjectRef<UIFinger> _Finger;
    engine::ObjectRef<engine::GameObject> _groupGuide;
    // The mask, the finger and its ripple: what the player sees.
    engine::ObjectRef<engine::GameObject> _groupShown;

    // ---- run-time state ---------------------------------------------------------
    float m_fScale = 1.44f;
    float m_fMaskSize = 0;
    float m_fCirclePosOffset = 0;    // horizontal offset of the screen in the mask
    float m_fCirclePosOffsetY = 0;   // vertical offset (a landscape window)
    engine::Vec2 m_vecThingPos, m_vecThingSize;
    float m_fSpotLightStartRadius = 0, m_fSpotLightEndRadius = 0, m_fRadius = 0;
    float m_fSpotLightRadiusChangeSpeed = 0;
    bool m_bSpotLightAnimating = false;
    bool m_bIsUI = false;
    engine::Vec2 m_vecLegalUIClickAreaLeftTop, m_vecLegalUIClickAreaRightBottom;
    std::vector<engine::ObjectRef<UIGuideBase>> m_aryGuides;
    engine::ObjectRef<UIGuideBase> _curDoingGuide;
    engine::ObjectRef<engine::GameObject> m_Go;
    int m_nBigStep = 0;
    // The hole as last written to the mask (canvas pixels), for the report.
    engine::Vec2 m_vecHoleCentre;
    float m_fHoleRadius = 0;

    static UIFreshGuideMain* GetInstance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // ---- guides -------------------------------------------------------------
    bool IsDoing(int guideId) const;
    bool CheckIsGuideDoing() const;
    bool CheckIfOtherGuideDoing(const UIGuideBase* g) const;
    void SetCurDoing(UIGuideBase* g);
    UIGuideBase* CurDoingGuide() const;
    // The guides under the group (inactive ones included), in object order.
    void CollectGuides();

    // ---- spotlight ----------------------------------------------------------
    void BeginSpotlightCircle(engine::Vec2 centre, float r0, float r1, int bigStep, engine::GameObject* target,
                              int fingerStatus, engine::Vec2 fingerStart, engine::Vec2 fingerEnd);
    void BeginSpotlightCircle(bool isUI);
    void ShowSpotLightOnLot(field::Lot* lot);
    void ShowSpotLightBetweenTwoThings(engine::Vec3 p1, engine::Vec3 p2, bool isUI);
    void UpdateSpotlightCircle(float x, float y, float r);
    void ClearSpotLightCircle() { UpdateSpotlightCircle(0, 0, 0); }
    void HideBgMask() { UpdateSpotlightCircle(0, 0, 10000); }
    void Test_UpdateSpotLightCircle(float r) { UpdateSpotlightCircle(m_vecThingPos.x, m_vecThingPos.y, r); }
    void SetBgMaskEnable(bool b);
    bool IsBgMaskEnabled() const;
    bool IfPauseSpotlightCircleLoop() const;
    // A window that is drawn over the overlay shows (the level-up panel, the
    // loading window): the overlay is put away meanwhile.
    bool IsCoveredByWindow() const;
    // Whether the player sees the overlay (mask and finger) at all.
    bool IsShown() const;
    void EndSpotlightCircle();

    // ---- legal tap area -------------------------------------------------------
    // Measures a target (a rect of the interface, or a world object through
    // the main camera) and makes its rectangle the legal one. False when the
    // target has no size or its centre lies off the screen.
    bool CalculateUILegalClickArea(engine::GameObject* target, engine::Vec2& centre, engine::Vec2& size,
                                   bool alreadyScreen);
    void SetLegalClickArea(engine::Vec2 leftTop, engine::Vec2 rightBottom);
    bool CheckIfMouseInLegalUIClickArea() const;
    bool CheckIfPointInLegalUIClickArea(engine::Vec2 p) const;
    // Whether the mask itself took the pointer (not a window drawn above it):
    // a guide forwards only touches the mask took.
    bool MaskTookPointer() const;

    // ---- finger -------------------------------------------------------------
    void ShowFinger(int fingerStatus, engine::Vec2 a, engine::Vec2 b);
    void SetFingerVisible(bool b);
    UIFinger* GetFinger() const { return _Finger.Get(); }
    void SetLocalFingerVisible(bool b);
    engine::GameObject* GetGroupLocalFinger();
    void PutLocalFingerOn(engine::GameObject* obj);
    void RecycleLocalFiinger();
    engine::GameObject* LocalFingerTarget() const { return m_localFingerOn.Get(); }

    void ClearAll();
    void ClearBoundObj();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    // The hole closes from 4 x r1 to r1 round c.
    void StartShrinkingHole(engine::Vec2 c, float r1, bool isUI);
    engine::ObjectRef<engine::GameObject> _groupLocalFinger;
    engine::ObjectRef<engine::GameObject> m_localFingerOn;
    bool m_bStarted = false;
};

// Screen point (canvas pixels, origin lower left) of a world point.
engine::Vec2 ScreenOf(engine::Vec3 world);

}  // namespace tutorial
