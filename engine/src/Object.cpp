/*
 * Implements the object tree: a parent, or a scene for roots, owns each linked object through a
 * unique_ptr, and an object owns its components. World poses are not stored; they are composed on
 * demand by walking the parent chain. Edits to the tree bump file-wide counters, so a reader can
 * compare counts instead of searching for changes. Layout roles and the interface mark are flags
 * pushed up towards the root, and both climbs stop at the first ancestor already flagged. Code
 * that relinks objects must therefore keep the flags, the scene pointer and the active state in
 * step, as SetParent does.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "Runtime.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {
// Taken by post-increment, so the first object gets 1 and the id of a destroyed object is not
// handed out again.
uint64_t g_nNextObjectId = 1;
// These three counts only go up here. A reader remembers the last value it saw, and a different
// value means something changed in between.
uint64_t g_nUiChanges = 0;
uint64_t g_nCanvasTreeChanges = 0;
uint64_t g_nLayoutChanges = 0;

// A change of the tree at `g` (made, destroyed, (de)activated, moved between
// scenes, components or their enabling): it concerns the canvases only when
// `g` is on the way to one (marked as interface, as every ancestor of a
// canvas is).
void NoteTree(const GameObject* g) {
    ++g_nUiChanges;
    // A null object means the place of the change is unknown, so it has to count for the canvases
    // too.
    if (!g || g->GetTransform().IsUiRelevant()) ++g_nCanvasTreeChanges;
}
}

uint64_t GameObject::UiChangeCount() { return g_nUiChanges; }
uint64_t GameObject::CanvasTreeChangeCount() { return g_nCanvasTreeChanges; }
void GameObject::NoteUiChange(const GameObject* at) { NoteTree(at); }
void GameObject::NoteUiChange() { NoteTree(nullptr); }
uint64_t GameObject::LayoutChangeCount() { return g_nLayoutChanges; }
void GameObject::NoteLayoutChange() { ++g_nLayoutChanges; }

// Puts this object and its ancestors on the layout path. A second holder under an already marked
// panel climbs only as far as that panel. Children present when an object first becomes a group
// are flagged here; later ones get their flag in Create or SetParent.
void GameObject::MarkLayoutHolder(bool group) {
    ++g_nLayoutChanges;
    // An object on the path has every ancestor on it too.
    for (GameObject* g = this; g && !(g->m_nLayoutRoles & kLayoutPath); g = g->m_pParent) g->m_nLayoutRoles |= kLayoutPath;
    if (group && !(m_nLayoutRoles & kLayoutGroup)) {
        m_nLayoutRoles |= kLayoutGroup;
        for (auto& ch : m_lstChildren) ch->m_nLayoutRoles |= kLayoutChild;
    }
}

// ---- Transform -------------------------------------------------------------

Transform::Affine Transform::LocalMatrix() const {
    // Unrotated (the usual case): the same values without the trigonometry.
    float cs = 1, sn = 0;
    if (m_fLocalEulerZ != 0) {
        // The sine and cosine are kept for the last angle used. Testing with !(a == b) also
        // recomputes when either side is NaN, since NaN equals nothing.
        if (!(m_fLocalEulerZ == m_fTrigDegrees)) {
            float r = m_fLocalEulerZ * kDegToRad;
            m_fCos = std::cos(r);
            m_fSin = std::sin(r);
            m_fTrigDegrees = m_fLocalEulerZ;
        }
        cs = m_fCos;
        sn = m_fSin;
    }
    Affine m;
    // Scale is applied first, then rotation. At 90 degrees with scale (2, 1), a is about 0 and b
    // is 2, so the local point (1, 0) lands at (0, 2) before the translation.
    m.a = cs * m_vLocalScale.x;
    m.b = sn * m_vLocalScale.x;
    m.c = -sn * m_vLocalScale.y;
    m.d = cs * m_vLocalScale.y;
    m.tx = m_vLocalPosition.x;
    m.ty = m_vLocalPosition.y;
    m.tz = m_vLocalPosition.z;
    return m;
}

// The result applies l first and p second, so the parent goes on the left. A parent at x 10 with
// scale 2 and a child at x 3 give 2 * 3 + 10 = 16. Depth is only added up, without scaling.
Transform::Affine Transform::Mul(const Affine& p, const Affine& l) {
    Affine r;
    r.a = p.a * l.a + p.c * l.b;
    r.b = p.b * l.a + p.d * l.b;
    r.c = p.a * l.c + p.c * l.d;
    r.d = p.b * l.c + p.d * l.d;
    r.tx = p.a * l.tx + p.c * l.ty + p.tx;
    r.ty = p.b * l.tx + p.d * l.ty + p.ty;
    r.tz = p.tz + l.tz;
    return r;
}

// Undoes Apply. With scale 2 and x offset 10, a becomes 0.5 and tx becomes -5, so 16 maps back to
// 3.
Transform::Affine Transform::Inverse(const Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    Affine r;
    // A flattened matrix, such as one with a zero scale, cannot be inverted. Only the translation
    // is undone then, which avoids dividing by zero. Tiny scales land here too: 0.0000005 on both
    // axes gives a determinant of 2.5e-13.
    if (std::fabs(det) < 1e-12f) {
        r.tx = -m.tx;
        r.ty = -m.ty;
        r.tz = -m.tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = m.d * inv;
    r.b = -m.b * inv;
    r.c = -m.c * inv;
    r.d = m.a * inv;
    r.tx = -(r.a * m.tx + r.c * m.ty);
    r.ty = -(r.b * m.tx + r.d * m.ty);
    r.tz = -m.tz;
    return r;
}

Vec3 Transform::Apply(const Affine& m, Vec3 v) {
    return {m.a * v.x + m.c * v.y + m.tx, m.b * v.x + m.d * v.y + m.ty, v.z + m.tz};
}

// Starts from the object's own matrix and puts each ancestor's on the left on the way up. Nothing
// is cached, so the cost grows with depth at every call.
Transform::Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (GameObject* p = m_pOwner->Parent(); p; p = p->Parent()) m = Mul(p->GetTransform().LocalMatrix(), m);
    return m;
}

// Setters call this after storing the new value, so the callback reads the new state. It runs for
// this transform only; descendants get no call although their world pose moves too.
void Transform::Changed() {
    if (m_bUiRelevant) ++g_nUiChanges;
    if (m_fnOnChanged) m_fnOnChanged();
}

// Relies on a marked object having marked ancestors, which is why the climb may stop at the first
// mark. SetParent clears the object's own mark before calling this, or the new ancestors would
// never be reached.
void Transform::MarkUiRelevant() {
    ++g_nUiChanges;
    for (GameObject* g = m_pOwner; g && !g->m_transform.m_bUiRelevant; g = g->Parent()) g->m_transform.m_bUiRelevant = true;
}

void Transform::SetLocalPosition(Vec3 p) {
    // A group places its children: a move of one is a change it reads.
    if ((m_pOwner->m_nLayoutRoles & GameObject::kLayoutChild) && !(p == m_vLocalPosition)) ++g_nLayoutChanges;
    m_vLocalPosition = p;
    Changed();
}
void Transform::SetLocalScale(Vec3 s) {
    m_vLocalScale = s;
    Changed();
}
void Transform::SetLocalEulerZ(float degrees) {
    m_fLocalEulerZ = degrees;
    Changed();
}

Vec3 Transform::Position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

// The parent's inverse turns the world point into a local one. A root has no parent, so its local
// position is its world position.
void Transform::SetPosition(Vec3 world) {
    GameObject* p = m_pOwner->Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(p->GetTransform().InverseTransformPoint(world));
}

// A plain sum of the angles up the chain, not wrapped: 200 under 200 gives 400.
float Transform::EulerZ() const {
    float z = m_fLocalEulerZ;
    for (GameObject* p = m_pOwner->Parent(); p; p = p->Parent()) z += p->GetTransform().m_fLocalEulerZ;
    return z;
}

// Stores what is left after the ancestors' share: asking for 90 under a parent at 30 stores 60.
void Transform::SetEulerZ(float degrees) {
    float parent = 0;
    for (GameObject* p = m_pOwner->Parent(); p; p = p->Parent()) parent += p->GetTransform().m_fLocalEulerZ;
    SetLocalEulerZ(degrees - parent);
}

// Multiplies scales axis by axis and leaves rotation out, so it is not read from the world matrix.
Vec3 Transform::LossyScale() const {
    Vec3 s = m_vLocalScale;
    for (GameObject* p = m_pOwner->Parent(); p; p = p->Parent()) {
        Vec3 ps = p->GetTransform().m_vLocalScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Apply(WorldMatrix(), local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Apply(Inverse(WorldMatrix()), world); }
// For directions: the translation is left out and z passes through unchanged.
Vec3 Transform::TransformVector(Vec3 v) const {
    Affine m = WorldMatrix();
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y, v.z};
}

// ---- Component -------------------------------------------------------------

Transform& Component::GetTransform() const { return m_pGameObject->GetTransform(); }

// ---- GameObject ------------------------------------------------------------

GameObject::GameObject(std::string name) : m_strName(std::move(name)), m_nId(g_nNextObjectId++) {}

GameObject::~GameObject() {
    // Children first, then components (their behaviours were torn down already).
    m_lstChildren.clear();
    // Owner pointers are all cleared before the first component is freed, so a component's
    // destructor finds null instead of a half-destroyed object.
    for (auto& c : m_lstComponents) c->m_pGameObject = nullptr;
    m_lstComponents.clear();
}

// Makes the object and hands it to its parent or, without one, to the active scene. The returned
// pointer does not own it. No active handler needs to run, as a new object has no components yet.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    ++g_nUiChanges;
    if (parent) {
        if (parent->m_nLayoutRoles & kLayoutGroup) {
            raw->m_nLayoutRoles |= kLayoutChild;
            ++g_nLayoutChanges;
        }
        raw->m_pParent = parent;
        raw->m_bActiveInHierarchy = parent->m_bActiveInHierarchy;
        raw->m_pScene = parent->m_pScene;
        parent->m_lstChildren.push_back(std::move(go));
    } else {
        Scene* s = SceneManager::ActiveScene();
        raw->m_pScene = s;
        s->AdoptRoot(std::move(go));
    }
    return raw;
}

// Deferred destruction: the subtree is flagged at once and the object is queued in Runtime. Since
// descendants are flagged too, a later Destroy on one of them returns early and queues nothing.
void GameObject::Destroy(GameObject* go) {
    if (!go || go->m_bPendingDestroy) return;
    NoteTree(go);
    if (go->m_nLayoutRoles) ++g_nLayoutChanges;
    go->MarkDestroyRecursive();
    Runtime::QueueDestroy(go);
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (!go) return;
    NoteTree(go);
    if (go->m_nLayoutRoles) ++g_nLayoutChanges;
    // Teardown comes first, while the object still has its parent and scene. Unlinking afterwards
    // frees it, so the caller's pointer is dead on return.
    Runtime::TearDown(go);
    if (go->m_pParent) {
        go->DetachFromParent();  // unique_ptr dies here
    } else if (go->m_pScene) {
        // The owner handed back by ReleaseRoot is dropped here, which frees the root.
        go->m_pScene->ReleaseRoot(go);
    }
}

void GameObject::MarkDestroyRecursive() {
    m_bPendingDestroy = true;
    for (auto& c : m_lstChildren) c->MarkDestroyRecursive();
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->m_pParent) go = go->m_pParent;  // applies to the root
    go->m_bDontDestroyOnLoad = true;
    Scene& persistent = SceneManager::PersistentScene();
    // A tree already in the persistent scene needs only the flag. Otherwise ownership moves from
    // one scene's root list to the other's.
    if (go->m_pScene == &persistent) return;
    if (go->m_pScene) {
        auto owned = go->m_pScene->ReleaseRoot(go);
        if (owned) {
            owned->SetSceneRecursive(&persistent);
            persistent.AdoptRoot(std::move(owned));
        }
    }
}

// Only the root's flag counts, matching DontDestroyOnLoad, which sets it there.
bool GameObject::SurvivesSceneLoad() const {
    const GameObject* g = this;
    while (g->m_pParent) g = g->m_pParent;
    return g->m_bDontDestroyOnLoad;
}

// Counts a tree change for each object in the subtree, not one for the whole move.
void GameObject::SetSceneRecursive(Scene* s) {
    NoteTree(this);
    m_pScene = s;
    for (auto& c : m_lstChildren) c->SetSceneRecursive(s);
}

void GameObject::RefreshActiveInHierarchy() {
    bool now = m_bActiveSelf && (!m_pParent || m_pParent->m_bActiveInHierarchy);
    // The descendants' state depends on this one through the chain, so if it did not change,
    // nothing below needs a refresh.
    if (now == m_bActiveInHierarchy) return;
    m_bActiveInHierarchy = now;
    for (auto& ch : m_lstChildren) ch->RefreshActiveInHierarchy();
}

// Handlers run only if the effective state flips. Switching an object on under an inactive parent
// stores the choice and bumps the counters, but no component hears of it.
void GameObject::SetActive(bool active) {
    if (m_bActiveSelf == active) return;
    NoteTree(this);
    if (m_nLayoutRoles) ++g_nLayoutChanges;
    bool was = ActiveInHierarchy();
    m_bActiveSelf = active;
    // The whole subtree is current before any handler runs.
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    bool now = !wasActive;
    // Copy: handlers may add components.
    std::vector<Component*> comps;
    for (auto& c : m_lstComponents) comps.push_back(c.get());
    // A component removed by an earlier handler stays in storage with m_bDestroyed set, so its
    // pointer can still be tested here.
    for (Component* c : comps)
        if (!c->m_bDestroyed) c->OnOwnerActiveChanged(now);
    std::vector<GameObject*> kids;
    for (auto& ch : m_lstChildren) kids.push_back(ch.get());
    // A child that is switched off itself was inactive before and still is, so its branch has no
    // change to report.
    for (GameObject* ch : kids)
        if (ch->m_bActiveSelf) ch->PropagateActive(wasActive);
}

// Hands ownership to the caller and clears the parent link. Scene, layout roles and active state
// stay as they were; bringing them up to date is the caller's job.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!m_pParent) return nullptr;
    auto& v = m_pParent->m_lstChildren;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == this) {
            // The pointer is moved out before the erase; erasing a slot that still owned this
            // object would delete it in the middle of its own method.
            std::unique_ptr<GameObject> owned = std::move(*it);
            v.erase(it);
            m_pParent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == m_pParent) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too. A loop in
    // the chain would make every upward walk endless.
    for (GameObject* p = parent; p; p = p->m_pParent)
        if (p == this) {
            Log::Error("SetParent: an object cannot become its own descendant");
            return;
        }
    // The world pose has to be read before detaching, while the old ancestors still contribute to
    // it.
    Vec3 worldPos = m_transform.Position();
    float worldRot = m_transform.EulerZ();
    Vec3 worldScale = m_transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> owned;
    if (m_pParent)
        owned = DetachFromParent();
    else if (m_pScene)
        owned = m_pScene->ReleaseRoot(this);
    // Without ownership there is nothing to hand over, so the move is dropped before the new
    // parent is touched.
    if (!owned) return;

    if (m_nLayoutRoles || (parent && (parent->m_nLayoutRoles & kLayoutGroup))) ++g_nLayoutChanges;
    if (parent) {
        m_pParent = parent;
        SetSceneRecursive(parent->m_pScene);
        parent->m_lstChildren.push_back(std::move(owned));
        if (parent->m_nLayoutRoles & kLayoutGroup) m_nLayoutRoles |= kLayoutChild;
        // The new ancestors join the layout path if this subtree holds layout objects. As in
        // MarkLayoutHolder, the climb ends at the first one already on it.
        if (m_nLayoutRoles & kLayoutPath)
            for (GameObject* g = parent; g && !(g->m_nLayoutRoles & kLayoutPath); g = g->m_pParent)
                g->m_nLayoutRoles |= kLayoutPath;
        if (m_transform.m_bUiRelevant) {
            // Cleared so that the climb in MarkUiRelevant does not stop at this object at once.
            m_transform.m_bUiRelevant = false;
            m_transform.MarkUiRelevant();
        }
    } else {
        // The object is already detached, so SurvivesSceneLoad reads its own flag. A child taken
        // out of a persistent tree also stays persistent, through its scene pointer.
        Scene* s = SurvivesSceneLoad() || (m_pScene == &SceneManager::PersistentScene())
                       ? &SceneManager::PersistentScene()
                       : SceneManager::ActiveScene();
        SetSceneRecursive(s);
        s->AdoptRoot(std::move(owned));
    }
    RefreshActiveInHierarchy();
    if (keepWorld) {
        Vec3 ps = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 stores 3. Under a scale of almost zero no local
        // value can give the old size, so the world value is stored as it is.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        m_transform.SetEulerZ(worldRot);
        m_transform.SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
        m_transform.SetPosition(worldPos);
    }
    bool nowActive = ActiveInHierarchy();
    // Handlers come last, when links, flags and pose are settled, and only if the effective state
    // differs from before the move.
    if (wasActive != nowActive) PropagateActive(wasActive);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= (int)m_lstChildren.size()) return nullptr;
    return m_lstChildren[(size_t)index].get();
}

// Also returns 0 when the object is in no list or is not found, so 0 alone does not prove that it
// is first.
int GameObject::SiblingIndex() const {
    const auto* list = m_pParent ? &m_pParent->m_lstChildren : (m_pScene ? &m_pScene->m_lstRoots : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return (int)i;
    return 0;
}

// The index is clamped and means the final place, since the object is taken out before it is put
// back. Moving A to 2 in A B C D gives B C A D.
void GameObject::SetSiblingIndex(int index) {
    auto* list = m_pParent ? &m_pParent->m_lstChildren : (m_pScene ? &m_pScene->m_lstRoots : nullptr);
    if (!list || list->empty()) return;
    int cur = SiblingIndex();
    index = std::clamp(index, 0, (int)list->size() - 1);
    if (cur == index) return;
    NoteTree(this);
    if (m_nLayoutRoles) ++g_nLayoutChanges;
    std::unique_ptr<GameObject> owned = std::move((*list)[(size_t)cur]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    auto* list = m_pParent ? &m_pParent->m_lstChildren : (m_pScene ? &m_pScene->m_lstRoots : nullptr);
    if (list) SetSiblingIndex((int)list->size() - 1);
}

// Takes one name per slash and looks only among direct children, where the first match wins. An
// empty path gives null, and "a/" finds the same object as "a".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->m_lstChildren)
            if (c->m_strName == seg) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Depth first: a child's whole subtree is searched before the next sibling, so a deep match under
// the first child beats the second child itself.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& c : m_lstChildren) {
        if (c->m_strName == name) return c.get();
        if (GameObject* g = c->FindDeep(name)) return g;
    }
    return nullptr;
}

// Strict: an object is not a child of itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = m_pParent; g; g = g->m_pParent)
        if (g == ancestor) return true;
    return false;
}

// Names run from the root down, as in Root/Panel/Button. Siblings with equal names share a path.
std::string GameObject::Path() const {
    if (!m_pParent) return m_strName;
    return m_pParent->Path() + "/" + m_strName;
}

uint32_t detail::ComponentTypeIndex(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> s_indices;
    // The map's size is read before the insert, so new types get 0, 1, 2 and so on. The numbers
    // follow the order of first use and may differ between runs, so they must not be saved.
    auto [it, added] = s_indices.try_emplace(std::type_index(type), (uint32_t)s_indices.size());
    return it->second;
}

namespace {
// Bit 31 stands for every family registered after the first 31.
constexpr size_t kSharedFamilyBit = 31;

struct Families {
    std::vector<bool (*)(const Component&)> m_lstTests;
    uint32_t m_nGen = 1;  // objects start at 0: their families are made on first use
};
Families& FamilyRegistry() {
    static Families f;
    return f;
}
// Bit i answers test i, and one component may pass several tests. The cap of 31 tests keeps these
// bits clear of the shared one.
uint32_t FamiliesOf(const Component& c) {
    uint32_t bits = 0;
    const auto& tests = FamilyRegistry().m_lstTests;
    for (size_t i = 0; i < tests.size(); ++i)
        if (tests[i](c)) bits |= 1u << i;
    return bits;
}
}  // namespace

// Returns a mask, not an index: the third family gets 4. The test is called again whenever
// families are rebuilt, so the function has to stay valid.
uint32_t GameObject::RegisterComponentFamily(bool (*test)(const Component&)) {
    Families& f = FamilyRegistry();
    if (f.m_lstTests.size() >= kSharedFamilyBit) {
        // Out of bits: the family shares the last one, which every object
        // holds, so passes asking about it never skip an object.
        Log::Error("RegisterComponentFamily: no family bit left");
        return 1u << kSharedFamilyBit;
    }
    f.m_lstTests.push_back(test);
    ++f.m_nGen;  // every object makes its families again on next use
    return 1u << (f.m_lstTests.size() - 1);
}

// Rebuilt only if a family was registered since the last time. A set bit means "may have": the
// shared bit is on for every object, and removed components still count because they stay in the
// list.
uint32_t GameObject::ComponentFamilies() const {
    const Families& f = FamilyRegistry();
    if (m_nFamiliesGen != f.m_nGen) {
        m_nFamilies = 1u << kSharedFamilyBit;
        for (const auto& c : m_lstComponents) m_nFamilies |= FamiliesOf(*c);
        m_nFamiliesGen = f.m_nGen;
    }
    return m_nFamilies;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t typeIndex) {
    Component* raw = c.get();
    raw->m_pGameObject = this;
    raw->m_nTypeIndex = typeIndex != Component::kNoTypeIndex ? typeIndex : detail::ComponentTypeIndex(typeid(*raw));
    NoteTree(this);
    if (m_nLayoutRoles) ++g_nLayoutChanges;
    // Only an up-to-date mask is extended; a stale one is rebuilt from the whole list on its next
    // use.
    if (m_nFamiliesGen == FamilyRegistry().m_nGen) m_nFamilies |= FamiliesOf(*raw);
    // Stored before OnAttach, so the handler already finds the component in its owner's list. The
    // raw pointer stays good even if the handler attaches more and the list grows.
    m_lstComponents.push_back(std::move(c));
    raw->OnAttach();
}

void GameObject::RemoveComponent(Component* c) {
    if (!c || c->m_pGameObject != this || c->m_bDestroyed) return;
    NoteTree(this);
    if (m_nLayoutRoles) ++g_nLayoutChanges;
    // OnDetach runs while the component still counts as live; the flag and the release of m_pAlive
    // follow.
    c->OnDetach();
    c->m_bDestroyed = true;
    c->m_pAlive.reset();
    // Storage is reclaimed with the object; the component is inert from now.
}

GameObject* GameObject::Clone(GameObject* parent, bool keepWorld) const {
    Runtime::BeginBatch();
    struct Rec {
        static GameObject* Copy(const GameObject& src, GameObject* parent) {
            GameObject* g = GameObject::Create(src.m_strName, parent);
            g->m_strTag = src.m_strTag;
            g->m_nLayer = src.m_nLayer;
            // Set directly and not through SetActive: the copy has no components or children yet
            // that would need telling.
            g->m_bActiveSelf = src.m_bActiveSelf;
            g->RefreshActiveInHierarchy();  // before its children are copied under it
            g->m_transform.SetLocalPosition(src.m_transform.LocalPosition());
            g->m_transform.SetLocalScale(src.m_transform.LocalScale());
            g->m_transform.SetLocalEulerZ(src.m_transform.LocalEulerZ());
            for (auto& c : src.m_lstComponents) {
                if (c->m_bDestroyed) continue;
                // A component may return null to be left out of the copy. State and transform are
                // set before this loop, so OnAttach sees the final local values.
                auto copy = c->CloneComponent();
                if (copy) g->AttachComponent(std::move(copy));
            }
            for (auto& ch : src.m_lstChildren) Copy(*ch, g);
            return g;
        }
    };
    GameObject* g = Rec::Copy(*this, parent);
    // Keeps only the world position. Rotation and scale remain the copied local values, so they
    // can look different under another parent.
    if (keepWorld) g->GetTransform().SetPosition(m_transform.Position());
    Runtime::EndBatch();
    return g;
}

}  // namespace engine
