#pragma once
// World-space drawers that sort with the sprites: texts in the world, a
// stand-in for skeletal animations and a trail ribbon.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Render.h"
#include "engine/TextRender.h"

namespace engine {

// Registers the world drawers below (done when the first one is enabled).
void EnsureEffectDrawing();

// Text drawn in the world pass. The line height is m_fCharacterSize world
// units times the object's scale; alignment is around the object's position.
class TextMesh : public CloneableComponent<TextMesh, Behaviour> {
public:
    std::string m_strText;
    float m_fCharacterSize = 0.4f;
    Color m_color = Color::White();
    bool m_bBold = false;
    bool m_bRichText = true;
    TextAnchor m_eAnchor = TextAnchor::MiddleCenter;
    int m_nSortingLayer = 0, m_nSortingOrder = 0;
    std::vector<TextEffect> m_lstEffects;
    TextDrawParams Params() const;  // canvas pixels through the main camera
    void OnEnable() override { EnsureEffectDrawing(); }
};

// Skeletal animation stand-in: named animations with durations (1 s unless
// set), played once or looped at a time scale; raises eventOnComplete with the
// animation's name at the end of each play (each loop for looped ones). Drawn
// as its placeholder sprite (or swapped texture) with the animation's name.
class SkeletonAnimation : public CloneableComponent<SkeletonAnimation, Behaviour> {
public:
    SpritePtr m_pSprite;  // the texture; null draws a placeholder for the object's name
    Vec2 m_vSize{1, 1};   // world units
    Color m_color = Color::White();
    float m_fTimeScale = 1;
    int m_nSortingLayer = 0, m_nSortingOrder = 0;
    bool m_bVisible = true;
    Event<const std::string&> eventOnComplete;

    void SetAnimationDuration(const std::string& name, float seconds);
    float AnimationDuration(const std::string& name) const;
    void PlayAnimation(const std::string& name, bool loop);
    void Stop();
    void SetTexture(SpritePtr sprite) { m_pSprite = std::move(sprite); }
    const std::string& CurrentAnimation() const { return m_strAnimation; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsLooping() const { return m_bLoop; }
    float AnimationTime() const { return m_fTime; }
    int CompletedPlays() const { return m_nCompleted; }
    void Update() override;
    void OnEnable() override { EnsureEffectDrawing(); }

private:
    std::map<std::string, float> m_dicDurations;
    std::string m_strAnimation;
    bool m_bPlaying = false, m_bLoop = false;
    float m_fTime = 0;
    int m_nCompleted = 0;
};

// A ribbon through the object's recent positions: points older than m_fTime
// seconds drop off; width and colour fade from start (newest) to end (oldest).
class TrailRenderer : public CloneableComponent<TrailRenderer, Behaviour> {
public:
    float m_fTime = 0.5f;
    float m_fStartWidth = 0.2f, m_fEndWidth = 0;
    Color m_startColor = Color::White();
    Color m_endColor{1, 1, 1, 0};
    float m_fMinVertexDistance = 0.05f;
    bool m_bEmitting = true;
    int m_nSortingLayer = 0, m_nSortingOrder = 0;

    void Clear() { m_lstPoints.clear(); }
    size_t PointCount() const { return m_lstPoints.size(); }
    struct Point {
        Vec2 m_vPos;
        double m_dTime;
    };
    const std::deque<Point>& Points() const { return m_lstPoints; }
    void LateUpdate() override;
    void OnEnable() override;
    void Draw(IRenderBackend& be) const;

private:
    std::deque<Point> m_lstPoints;
};

// A fixed ribbon through points in the object's local space (a path drawn in
// the world: roads, loops, guides), optionally closed; drawn as quads of the
// given width in world units, overlapping at the joins.
class LineRenderer : public CloneableComponent<LineRenderer, Behaviour> {
public:
    std::vector<Vec2> m_lstPoints;
    float m_fWidth = 0.1f;
    Color m_color = Color::White();
    bool m_bLoop = false;
    int m_nSortingLayer = 0, m_nSortingOrder = 0;
    void OnEnable() override { EnsureEffectDrawing(); }
    void Draw(IRenderBackend& be) const;
};

}  // namespace engine
