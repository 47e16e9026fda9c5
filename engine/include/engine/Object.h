#pragma once
// Scene objects, transforms and components.
//
// Ownership: a scene owns its root objects, an object owns its children and
// its components. Destroy() is deferred to the end of the frame, so objects
// and behaviours can be destroyed while the frame loop walks them. ObjectRef
// is a weak handle that turns null once its target is gone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Scene;

// Weak handle to a GameObject or Component.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* p);  // defined after GameObject/Component
    T* Get() const { return m_token.expired() ? nullptr : m_pTarget; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }

private:
    T* m_pTarget = nullptr;
    std::weak_ptr<int> m_token;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : m_pOwner(owner) {}

    Vec3 LocalPosition() const { return m_vLocalPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return m_vLocalScale; }
    void SetLocalScale(Vec3 s);
    float LocalEulerZ() const { return m_fLocalEulerZ; }  // degrees, counter-clockwise
    void SetLocalEulerZ(float degrees);

    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    float EulerZ() const;  // world rotation in degrees
    void SetEulerZ(float degrees);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;         // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;  // world -> local
    Vec3 TransformVector(Vec3 v) const;            // direction and scale, no translation

    GameObject* Owner() const { return m_pOwner; }
    // Raised after this transform's local values changed (not on parent moves).
    std::function<void()> m_fnOnChanged;

    // Marks this object and its parents as holding interface elements: their
    // moves then count in GameObject::UiChangeCount. Rect transforms,
    // canvases and cameras mark their objects; the mark is never removed.
    void MarkUiRelevant();
    bool IsUiRelevant() const { return m_bUiRelevant; }

private:
    // 2D affine (a c tx / b d ty) plus z translation.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    static Affine Mul(const Affine& p, const Affine& l);
    static Affine Inverse(const Affine& m);
    static Vec3 Apply(const Affine& m, Vec3 v);

    GameObject* m_pOwner;
    Vec3 m_vLocalPosition{};
    Vec3 m_vLocalScale{1, 1, 1};
    float m_fLocalEulerZ = 0;
    // The cosine and sine of the last local rotation worked out (the world
    // matrix is made from its parents' again and again while they stand still).
    mutable float m_fTrigDegrees = 0, m_fCos = 1, m_fSin = 0;
    bool m_bUiRelevant = false;
    void Changed();
    friend class GameObject;
};

class Component {
public:
    Component() = default;
    // Copies carry no identity: a copy belongs to no object until attached.
    Component(const Component&) : m_pGameObject(nullptr), m_bDestroyed(false), m_pAlive(std::make_shared<int>(0)) {}
    Component& operator=(const Component&) { return *this; }
    virtual ~Component() = default;
    GameObject* Owner() const { return m_pGameObject; }
    GameObject* gameObject() const { return m_pGameObject; }
    Transform& GetTransform() const;
    bool IsAlive() const { return m_pGameObject != nullptr && !m_bDestroyed; }
    const std::shared_ptr<int>& AliveToken() const { return m_pAlive; }
    // Dense number of this component's concrete class, given when it is
    // attached (ComponentCast keys its cache on it).
    uint32_t TypeIndex() const { return m_nTypeIndex; }

    // Copy of this component for GameObject::Clone; components that cannot be
    // copied return nullptr and are left out of the clone.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

protected:
    friend class GameObject;
    friend class Runtime;
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    // Active-in-hierarchy changed for the owner.
    virtual void OnOwnerActiveChanged(bool active) {}
    GameObject* m_pGameObject = nullptr;
    bool m_bDestroyed = false;
    std::shared_ptr<int> m_pAlive = std::make_shared<int>(0);
    uint32_t m_nTypeIndex = kNoTypeIndex;

public:
    static constexpr uint32_t kNoTypeIndex = UINT32_MAX;
};

namespace detail {
// The dense number of a concrete component class (one per class, handed out
// on first use).
uint32_t ComponentTypeIndex(const std::type_info& type);

// Per target class T: for each concrete component class, the offset that
// turns a Component* into a T* (found once with dynamic_cast), or kNoCast.
inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MAX;
inline constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
template <class T>
std::vector<std::ptrdiff_t>& CastOffsets() {
    static std::vector<std::ptrdiff_t> s_offsets;
    return s_offsets;
}
template <class T>
T* SlowComponentCast(Component* c, std::vector<std::ptrdiff_t>& offsets, uint32_t index) {
    T* t = dynamic_cast<T*>(c);
    if (index == Component::kNoTypeIndex) return t;
    if (index >= offsets.size()) offsets.resize((size_t)index + 1, kCastUnknown);
    offsets[index] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNoCast;
    return t;
}
}  // namespace detail

// dynamic_cast<T*>(c) for attached components, answered from a table after
// the first cast of each concrete class: the offset of a base inside one
// concrete class never changes.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    std::vector<std::ptrdiff_t>& offsets = detail::CastOffsets<T>();
    const uint32_t index = c->TypeIndex();
    if (index < offsets.size()) {
        const std::ptrdiff_t off = offsets[index];
        if (off == detail::kNoCast) return nullptr;
        if (off != detail::kCastUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
    }
    return detail::SlowComponentCast<T>(c, offsets, index);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

// Helper for components with plain copyable state.
template <class T, class Base = Component>
class CloneableComponent : public Base {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        auto c = std::make_unique<T>(static_cast<const T&>(*this));
        return c;
    }
};

class GameObject {
public:
    // Creates an object in the current scene (or under parent).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its children.
    static void Destroy(GameObject* go);
    static void DestroyImmediate(GameObject* go);
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_strName; }
    void SetName(std::string n) { m_strName = std::move(n); }
    const std::string& Tag() const { return m_strTag; }
    void SetTag(std::string t) { m_strTag = std::move(t); }
    int Layer() const { return m_nLayer; }
    void SetLayer(int layer) { m_nLayer = layer; }

    bool ActiveSelf() const { return m_bActiveSelf; }
    // Kept up to date by SetActive, SetParent, Create and Clone: every pass of
    // a frame asks it for every behaviour, so it is not a walk to the root.
    bool ActiveInHierarchy() const { return m_bActiveInHierarchy; }
    void SetActive(bool active);
    bool IsPendingDestroy() const { return m_bPendingDestroy; }
    bool SurvivesSceneLoad() const;

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Transform* transform() { return &m_transform; }

    GameObject* Parent() const { return m_pParent; }
    Scene* GetScene() const { return m_pScene; }
    // Reparent; keepWorld keeps the world position (and rotation/scale).
    void SetParent(GameObject* parent, bool keepWorld = true);
    int ChildCount() const { return (int)m_lstChildren.size(); }
    GameObject* Child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_lstChildren; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // "a/b/c" below this object; inactive objects too. Direct child by name for one segment.
    GameObject* Find(std::string_view path) const;
    // Depth-first search by name through every descendant.
    GameObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    std::string Path() const;  // names from the root, joined by '/'

    // Deep copy of this subtree (names, tags, transforms, active flags and every
    // component that supports copying) under parent (or at root).
    GameObject* Clone(GameObject* parent = nullptr, bool keepWorld = false) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static const uint32_t s_nTypeIndex = detail::ComponentTypeIndex(typeid(T));
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), s_nTypeIndex);
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_lstComponents)
            if (!c->m_bDestroyed)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_lstComponents)
            if (!c->m_bDestroyed)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_lstChildren)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : m_lstChildren) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->m_pParent)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    void RemoveComponent(Component* c);  // deferred like Destroy
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_lstComponents; }

    // Component families for passes that look at many objects every frame
    // (the pointer's hit test): a system registers a test once ("is this a
    // graphic?") and gets its bit; an object's families are the bits of the
    // components ever attached to it, so a pass skips objects holding none.
    // A bit stays set after its component is removed: the pass's own
    // liveness check skips that component. Past 31 families, later ones
    // share one bit that every object holds (never skipped).
    static uint32_t RegisterComponentFamily(bool (*test)(const Component&));
    uint32_t ComponentFamilies() const;

    const std::shared_ptr<int>& AliveToken() const { return m_pAlive; }
    uint64_t Id() const { return m_nId; }

    // Rises with every change that can move what a pointer hits: objects
    // created, destroyed, activated, re-parented or re-ordered, components
    // added or removed, behaviours enabled or disabled, and moves of objects
    // marked as interface (Transform::MarkUiRelevant). The pointer routing
    // skips its hit test while neither this nor the pointer changed.
    static uint64_t UiChangeCount();
    static void NoteUiChange();
    // A change of the tree at `at` (a behaviour enabled or disabled, an
    // object torn down); null when it may concern any object.
    static void NoteUiChange(const GameObject* at);
    // Rises when an object on the way to a canvas (marked as interface) is
    // destroyed, (de)activated, re-parented, re-ordered or moved between
    // scenes, or gets, loses, enables or disables a component: what decides
    // which canvases are root canvases of the loaded scenes. Moves, and
    // changes elsewhere in the tree, leave it alone.
    static uint64_t CanvasTreeChangeCount();

    // Rises with every change the layout pass reads of the objects it lays
    // out: rects of objects holding a layout group or content size fitter
    // and of their ancestors (their size, activation, order, components,
    // parent, destruction) and of the children of layout groups (the same,
    // and their local positions). Objects enter these roles when a layout
    // component attaches (MarkLayoutHolder) or when they are made or moved
    // under a group; a role is never removed, so a stale one only costs a
    // layout pass. The layout pass lays out again only when this count, or
    // the fields it reads of texts, images and layout components, changed.
    static uint64_t LayoutChangeCount();
    static void NoteLayoutChange();
    // This object holds a layout component (a group lays out its children).
    void MarkLayoutHolder(bool group);
    enum LayoutRole : uint8_t { kLayoutPath = 1, kLayoutChild = 2, kLayoutGroup = 4 };
    uint8_t LayoutRoles() const { return m_nLayoutRoles; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    GameObject(std::string name);
    // typeIndex: the concrete class's number when the caller knows it.
    void AttachComponent(std::unique_ptr<Component> c, uint32_t typeIndex = Component::kNoTypeIndex);
    void PropagateActive(bool wasActive);
    // Recomputes the cached flag from the own flag and the parent's, and
    // descends only where it changed.
    void RefreshActiveInHierarchy();
    void MarkDestroyRecursive();
    std::unique_ptr<GameObject> DetachFromParent();
    void SetSceneRecursive(Scene* s);

    std::string m_strName;
    std::string m_strTag = "Untagged";
    int m_nLayer = 0;
    bool m_bActiveSelf = true;
    bool m_bActiveInHierarchy = true;  // m_bActiveSelf and every ancestor's
    bool m_bPendingDestroy = false;
    bool m_bDontDestroyOnLoad = false;
    uint8_t m_nLayoutRoles = 0;  // LayoutRole bits
    GameObject* m_pParent = nullptr;
    Scene* m_pScene = nullptr;
    Transform m_transform{this};
    std::vector<std::unique_ptr<GameObject>> m_lstChildren;
    std::vector<std::unique_ptr<Component>> m_lstComponents;
    std::shared_ptr<int> m_pAlive = std::make_shared<int>(0);
    uint64_t m_nId;
    mutable uint32_t m_nFamilies = 0;
    mutable uint32_t m_nFamiliesGen = 0;  // families registered when m_nFamilies was made
};

template <class T>
ObjectRef<T>::ObjectRef(T* p) : m_pTarget(p) {
    if (p) m_token = p->AliveToken();
}

}  // namespace engine
