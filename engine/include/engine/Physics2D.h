#pragma once
// 2D picking: box and circle colliders on objects (offset and size in the
// object's local space, so they move, turn and scale with it), point tests and
// ray casts against them filtered by a layer mask (bit GameObject::Layer()).
#include <limits>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 m_vOffset{0, 0};
    bool m_bEnabled = true;
    bool m_bIsTrigger = false;

    bool IsUsable() const;  // enabled, attached and active in the hierarchy
    virtual bool OverlapPoint(Vec2 world) const = 0;
    // Distance along the normalised direction to the first crossing; false when missed.
    virtual bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) const = 0;
    // World-space axis-aligned bounds.
    virtual Rect Bounds() const = 0;

protected:
    void OnAttach() override;
    void OnDetach() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 m_vSize{1, 1};
    bool OverlapPoint(Vec2 world) const override;
    bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) const override;
    Rect Bounds() const override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<BoxCollider2D>(*this); }
};

class CircleCollider2D : public Collider2D {
public:
    float m_fRadius = 0.5f;
    Vec2 WorldCentre() const;
    float WorldRadius() const;  // radius times the larger of the x and y scales
    bool OverlapPoint(Vec2 world) const override;
    bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) const override;
    Rect Bounds() const override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<CircleCollider2D>(*this); }
};

struct RaycastHit2D {
    Collider2D* m_pCollider = nullptr;
    GameObject* m_pObject = nullptr;
    Vec2 m_vPoint{0, 0};
    Vec2 m_vNormal{0, 0};
    float m_fDistance = 0;
    explicit operator bool() const { return m_pCollider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
    // First collider (in creation order) that contains the point.
    static Collider2D* OverlapPoint(Vec2 world, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world, int layerMask = kAllLayers);
    // Every collider whose world bounds meet the area (edges touching count).
    static std::vector<Collider2D*> OverlapAreaAll(Rect area, int layerMask = kAllLayers);
    // Nearest hit along the ray (a ray starting inside a collider hits it at distance 0).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = kAllLayers);
    static size_t ColliderCount();
};

}  // namespace engine
