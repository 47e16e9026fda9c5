#pragma once
// What the player sees of the UFO over the playfield.
//
// The controller (one per scene, created by UfoManager from its template
// under the loop object) shows, flies and hides the UFO: it flies in from
// the right edge to the first patrol point, patrols back and forth along a
// row of points below the top bar, one pass after the other, and when asked
// to leave flies out at the end of its current pass; the end of the flight
// out ends the offer as declined. A tap on the UFO (or on the top bar's UFO
// button) opens the offer.
//
// Developer keys (only in builds with LOOPLINE_DEV_TOOLS, and only while
// the developer setting is on): C shows the UFO, P pauses and S resumes its
// flight.
#include <string>
#include <vector>

#include "core/Def.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace progression {

// The behaviour on the UFO object: its tap square and its two glows.
class Ufo : public engine::Behaviour {
public:
    engine::ObjectRef<engine::BoxCollider2D> _collider;
    engine::ObjectRef<engine::SpriteRenderer> _srMain;
    engine::Vec2 m_vecLeftTop{0, 0}, m_vecRightBottom{0, 0};
    float m_fGlow1BaseScale = 1.3f;
    float m_fGlow2BaseScale = 1.2f;
    engine::ObjectRef<engine::GameObject> _goGlow1, _goGlow2;

    void Update() override;
    // The tap square: the collider's width on both axes about its centre.
    void CalculateMyClickArea();
    // The pointer's world point lies in the square (edges included).
    bool CheckIfClickOnMe() const;
    bool CheckIfClickOnMe(engine::Vec2 world) const;
    void OnClickUfo();
    // Width of the main picture's bounds.
    float GetBoundSize() const;
    void AdjustGlowScale(float f);
    void ReverseGlow(bool bPositive);
};

class UfoAnimaitonController : public engine::SingletonBehaviour<UfoAnimaitonController> {
public:
    static constexpr const char* CONTROLLER_TEMPLATE = "Prefabs/UfoPrefabs/UfoAnimationController";
    static constexpr const char* UFO_TEMPLATE = "Prefabs/UfoPrefabs/preUfo";
    // Seconds of the flights in and out.
    static constexpr float APPEAR_SECONDS = 1.2f;
    static constexpr float LEAVE_SECONDS = 1.2f;

    float m_fOffsetToScreenTop = 200;
    // Percent of shown UFOs that open their offer by themselves 2 s later.
    int m_nAutoOpenPercent = 30;
    float m_fWaitTime = 0.75f;
    engine::ObjectRef<engine::GameObject> _ufo;
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryAnchors;
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryAnchors_Appear, m_aryAnchors_Leave_Right,
        m_aryAnchors_Leave_Left;
    engine::ObjectRef<engine::GameObject> m_groupAnchorsMain;
    bool m_bLeave = false;
    bool m_bIsFromRight = true;
    std::vector<engine::TweenPtr> m_lstTweens;
    engine::TweenPtr m_curRunningTween;
    core::Def::eUfoStatus m_eStatus = core::Def::eUfoStatus::none;
    bool m_bAdjusted = false;

    // Registers the controller's and the UFO's templates.
    static void RegisterTemplates();

    void Update() override;

    // Shows the UFO and flies it in; 30 % of shown UFOs open their offer by
    // themselves 2 s later.
    void Appear();
    // Status none, flights stopped, the UFO hidden.
    void EndAnimation();
    // The UFO was tapped: opens the offer, hides the UFO.
    void OnClickUfo();
    // Ends any offer, then hides the UFO (entering a track, a prestige).
    // Works before the controller exists: only the offer ends then.
    static void ClearUfo();
    // Asks the UFO to leave at the end of its current patrol pass.
    void Leave() { m_bLeave = true; }
    void ClearTweens();
    void PauseTween();
    void StartTween();
    // One patrol pass, then TurnRound.
    void Move();
    // At the end of a pass: leaves when asked to, else the next pass.
    void TurnRound();
    // The flight out; its end ends the offer and hides the UFO.
    void DoLeave();

    void HoriMirror(int nOp);
    void SetUfoScale(engine::Vec3 scale);
    engine::Vec3 GetUfoScale() const;
    void SetUfoVisible(bool bVisible);
    engine::Vec3 GetUfoPos() const;
    engine::Vec3 GetAbsoluteUfoPos() const { return GetUfoPos(); }
    float GetUfoSize() const;
    void SetUfoPos(engine::Vec3 pos);
    engine::GameObject* GetUfo() const { return _ufo.Get(); }
    core::Def::eUfoStatus GetStatus() const { return m_eStatus; }
    void SetStatus(core::Def::eUfoStatus s) { m_eStatus = s; }
    bool IsFromRight() const { return true; }
    bool IsOnScreen() const;
    engine::Vec3 GetAnchorPos(int nIndex) const;
    engine::Vec3 GetAppearAnchorPos(int nIndex) const;
    engine::Vec3 GetLeaveAnchorPos(int nIndex, bool bLeft) const;
    // Places the anchor group below the top bar's UFO location; true once done.
    bool Adjust();

private:
    // Chains position tweens through the given world points; the last calls done.
    void Fly(const std::vector<engine::Vec3>& points, const std::vector<float>& seconds,
             const std::vector<engine::Ease>& eases, const std::string& key, std::function<void()> done);
    float FitFactor() const;
};

}  // namespace progression
