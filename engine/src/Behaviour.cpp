#include "engine/Behaviour.h"

#include <algorithm>
#include <deque>

#include "Runtime.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

enum Pass { kFixedPass = 0, kUpdatePass = 1, kLatePass = 2, kPassCount = 3 };

// The behaviours a pass would run, found by the full scan when the epoch
// last changed: most behaviours keep the empty default pass methods or sit
// on inactive objects, and the frame passes need not look at them.
struct PassCache {
    uint64_t m_nEpoch = 0;
    bool m_bStale = true;
    std::vector<uint32_t> m_lstIndex;  // into m_lstBehaviours, ascending
};

struct RuntimeState {
    std::vector<Behaviour*> m_lstBehaviours;  // creation order; null = removed
    bool m_bNeedsCompact = false;
    // Bumped by everything that can make a behaviour runnable or move it in
    // the list: registration, removal, compaction, Start, enabling and
    // (de)activation of its object.
    uint64_t m_nEpoch = 1;
    PassCache m_pass[kPassCount];
    int m_nPassDepth = 0;
    std::vector<ObjectRef<Behaviour>> m_lstPendingAwake;
    std::vector<ObjectRef<Behaviour>> m_lstPendingStart;
    std::vector<ObjectRef<GameObject>> m_lstDestroy;
    int m_nBatchDepth = 0;
};

RuntimeState& S() {
    static RuntimeState s;
    return s;
}

}  // namespace

// ---- Behaviour ---------------------------------------------------------------

void Behaviour::FixedUpdate() {
    m_nEmptyPasses |= 1u << kFixedPass;
    S().m_pass[kFixedPass].m_bStale = true;
}
void Behaviour::Update() {
    m_nEmptyPasses |= 1u << kUpdatePass;
    S().m_pass[kUpdatePass].m_bStale = true;
}
void Behaviour::LateUpdate() {
    m_nEmptyPasses |= 1u << kLatePass;
    S().m_pass[kLatePass].m_bStale = true;
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_bEnabled == enabled) return;
    GameObject::NoteUiChange();
    ++S().m_nEpoch;
    m_bEnabled = enabled;
    Runtime::OnEnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_bEnabled && m_pGameObject && !m_bDestroyed && m_pGameObject->ActiveInHierarchy();
}

void Behaviour::OnAttach() { Runtime::OnBehaviourAttached(this); }
void Behaviour::OnDetach() { Runtime::OnBehaviourDetached(this); }
void Behaviour::OnOwnerActiveChanged(bool active) { Runtime::OnOwnerActiveChanged(this, active); }

CreationBatch::CreationBatch() { Runtime::BeginBatch(); }
CreationBatch::~CreationBatch() { Runtime::EndBatch(); }

// ---- Runtime -------------------------------------------------------------------

void Runtime::Awaken(Behaviour* b) {
    if (b->m_bAwoken || b->m_bDestroyed) return;
    b->m_bAwoken = true;
    b->Awake();
    if (b->m_bDestroyed || !b->m_pGameObject) return;
    if (b->m_bEnabled && b->m_pGameObject->ActiveInHierarchy() && !b->m_bEnabledCalled) {
        b->m_bEnabledCalled = true;
        b->OnEnable();
    }
    if (!b->m_bStarted) S().m_lstPendingStart.push_back(b);
}

void Runtime::OnBehaviourAttached(Behaviour* b) {
    RuntimeState& s = S();
    if (!b->m_bRegistered) {
        b->m_bRegistered = true;
        s.m_lstBehaviours.push_back(b);
        ++s.m_nEpoch;
    }
    if (!b->m_pGameObject->ActiveInHierarchy()) return;  // wakes on activation
    if (s.m_nBatchDepth > 0)
        s.m_lstPendingAwake.push_back(b);
    else
        Awaken(b);
}

void Runtime::OnBehaviourDetached(Behaviour* b) {
    if (b->m_bEnabledCalled) {
        b->m_bEnabledCalled = false;
        b->OnDisable();
    }
    if (b->m_bAwoken) b->OnDestroy();
    RuntimeState& s = S();
    auto it = std::find(s.m_lstBehaviours.begin(), s.m_lstBehaviours.end(), b);
    if (it != s.m_lstBehaviours.end()) {
        *it = nullptr;
        s.m_bNeedsCompact = true;
        ++s.m_nEpoch;
    }
    b->m_bRegistered = false;
}

void Runtime::OnOwnerActiveChanged(Behaviour* b, bool active) {
    ++S().m_nEpoch;
    if (active) {
        if (!b->m_bAwoken) {
            if (S().m_nBatchDepth > 0)
                S().m_lstPendingAwake.push_back(b);
            else
                Awaken(b);
            return;
        }
        if (b->m_bEnabled && !b->m_bEnabledCalled) {
            b->m_bEnabledCalled = true;
            b->OnEnable();
            if (!b->m_bStarted) S().m_lstPendingStart.push_back(b);
        }
    } else if (b->m_bEnabledCalled) {
        b->m_bEnabledCalled = false;
        b->OnDisable();
    }
}

void Runtime::OnEnabledChanged(Behaviour* b) {
    ++S().m_nEpoch;
    if (!b->m_pGameObject || b->m_bDestroyed) return;
    if (!b->m_pGameObject->ActiveInHierarchy()) return;
    if (b->m_bEnabled) {
        if (!b->m_bAwoken) {
            Awaken(b);
            return;
        }
        if (!b->m_bEnabledCalled) {
            b->m_bEnabledCalled = true;
            b->OnEnable();
            if (!b->m_bStarted) S().m_lstPendingStart.push_back(b);
        }
    } else if (b->m_bEnabledCalled) {
        b->m_bEnabledCalled = false;
        b->OnDisable();
    }
}

void Runtime::BeginBatch() { ++S().m_nBatchDepth; }

void Runtime::EndBatch() {
    RuntimeState& s = S();
    if (--s.m_nBatchDepth > 0) return;
    s.m_nBatchDepth = 0;
    // Awake may create further objects (they wake at once, batch is closed).
    std::vector<ObjectRef<Behaviour>> pending;
    pending.swap(s.m_lstPendingAwake);
    for (auto& r : pending)
        if (Behaviour* b = r.Get())
            if (b->m_pGameObject && b->m_pGameObject->ActiveInHierarchy()) Awaken(b);
}

bool Runtime::InBatch() { return S().m_nBatchDepth > 0; }

void Runtime::RunStarts() {
    RuntimeState& s = S();
    // Starts scheduled by Starts run in the same pass.
    for (int guard = 0; guard < 64 && !s.m_lstPendingStart.empty(); ++guard) {
        std::vector<ObjectRef<Behaviour>> pending;
        pending.swap(s.m_lstPendingStart);
        for (auto& r : pending) {
            Behaviour* b = r.Get();
            if (!b || b->m_bStarted || !b->IsActiveAndEnabled() || b->m_pGameObject->IsPendingDestroy()) continue;
            b->m_bStarted = true;
            ++s.m_nEpoch;
            b->Start();
        }
    }
}

static bool Runnable(const Behaviour* b) {
    return b && b->HasStarted() && b->IsActiveAndEnabled() && !b->Owner()->IsPendingDestroy();
}

void Runtime::RebuildPass(int pass) {
    RuntimeState& s = S();
    PassCache& c = s.m_pass[pass];
    c.m_lstIndex.clear();
    const uint8_t bit = (uint8_t)(1u << pass);
    for (size_t i = 0; i < s.m_lstBehaviours.size(); ++i) {
        const Behaviour* b = s.m_lstBehaviours[i];
        if (Runnable(b) && !(b->m_nEmptyPasses & bit)) c.m_lstIndex.push_back((uint32_t)i);
    }
    c.m_nEpoch = s.m_nEpoch;
    c.m_bStale = false;
}

// Runs one pass over the behaviours in creation order, as a scan of the
// whole list would: behaviours added during the pass wait a frame, and each
// is checked again just before it runs. While nothing that could make
// another behaviour runnable happens, only the cached runnable ones are
// visited; after such a change the pass goes on as the full scan from the
// behaviour after the last one run.
void Runtime::RunPass(int pass, void (*f)(Behaviour*)) {
    RuntimeState& s = S();
    PassCache& c = s.m_pass[pass];
    const size_t n = s.m_lstBehaviours.size();
    size_t next = 0;  // first list position not yet covered
    // A pass run from inside a pass scans the whole list.
    const bool nested = s.m_nPassDepth > 0;
    if (nested)
        ++s.m_nEpoch;
    else if (c.m_bStale || c.m_nEpoch != s.m_nEpoch)
        RebuildPass(pass);
    const uint64_t epoch = nested ? 0 : s.m_nEpoch;
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(s.m_nPassDepth);
    for (uint32_t i : c.m_lstIndex) {
        if (s.m_nEpoch != epoch) break;
        if (i >= s.m_lstBehaviours.size()) break;
        next = (size_t)i + 1;
        Behaviour* b = s.m_lstBehaviours[i];
        if (!Runnable(b)) continue;
        f(b);
    }
    if (s.m_nEpoch == epoch) return;
    for (size_t i = next; i < n && i < s.m_lstBehaviours.size(); ++i) {
        Behaviour* b = s.m_lstBehaviours[i];
        if (!Runnable(b)) continue;
        f(b);
    }
}

void Runtime::RunFixedUpdate() { RunPass(kFixedPass, [](Behaviour* b) { b->FixedUpdate(); }); }
void Runtime::RunUpdate() { RunPass(kUpdatePass, [](Behaviour* b) { b->Update(); }); }
void Runtime::RunLateUpdate() { RunPass(kLatePass, [](Behaviour* b) { b->LateUpdate(); }); }

void Runtime::BroadcastPause(bool paused) {
    RuntimeState& s = S();
    size_t n = s.m_lstBehaviours.size();
    for (size_t i = 0; i < n && i < s.m_lstBehaviours.size(); ++i) {
        Behaviour* b = s.m_lstBehaviours[i];
        if (b && b->HasAwoken() && b->IsActiveAndEnabled()) b->OnApplicationPause(paused);
    }
}

void Runtime::BroadcastQuit() {
    RuntimeState& s = S();
    size_t n = s.m_lstBehaviours.size();
    for (size_t i = 0; i < n && i < s.m_lstBehaviours.size(); ++i) {
        Behaviour* b = s.m_lstBehaviours[i];
        if (b && b->HasAwoken()) b->OnApplicationQuit();
    }
}

void Runtime::QueueDestroy(GameObject* go) { S().m_lstDestroy.push_back(go); }

void Runtime::TearDown(GameObject* go) {
    GameObject::NoteUiChange();
    go->m_bPendingDestroy = true;
    for (auto& c : go->m_lstComponents) {
        if (c->m_bDestroyed) continue;
        c->OnDetach();
        c->m_bDestroyed = true;
        c->m_pAlive.reset();
    }
    std::vector<GameObject*> kids;
    for (auto& ch : go->m_lstChildren) kids.push_back(ch.get());
    for (GameObject* ch : kids) TearDown(ch);
    go->m_pAlive.reset();
}

void Runtime::FlushDestroyQueue() {
    RuntimeState& s = S();
    for (int guard = 0; guard < 16 && !s.m_lstDestroy.empty(); ++guard) {
        std::vector<ObjectRef<GameObject>> q;
        q.swap(s.m_lstDestroy);
        for (auto& r : q)
            if (GameObject* g = r.Get()) GameObject::DestroyImmediate(g);
    }
    Compact();
}

void Runtime::Compact() {
    RuntimeState& s = S();
    if (!s.m_bNeedsCompact) return;
    s.m_lstBehaviours.erase(std::remove(s.m_lstBehaviours.begin(), s.m_lstBehaviours.end(), nullptr),
                            s.m_lstBehaviours.end());
    s.m_bNeedsCompact = false;
    ++s.m_nEpoch;
}

size_t Runtime::BehaviourCount() {
    size_t n = 0;
    for (Behaviour* b : S().m_lstBehaviours)
        if (b) ++n;
    return n;
}

void Runtime::Reset() {
    RuntimeState& s = S();
    s.m_lstPendingAwake.clear();
    s.m_lstPendingStart.clear();
    s.m_lstDestroy.clear();
    s.m_nBatchDepth = 0;
    Compact();
}

}  // namespace engine
