#include "engine/Behaviour.h"

#include <algorithm>
#include <deque>

#include "Runtime.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

struct RuntimeState {
    std::vector<Behaviour*> m_lstBehaviours;  // creation order; null = removed
    bool m_bNeedsCompact = false;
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

void Behaviour::SetEnabled(bool enabled) {
    if (m_bEnabled == enabled) return;
    GameObject::NoteUiChange();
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
    }
    b->m_bRegistered = false;
}

void Runtime::OnOwnerActiveChanged(Behaviour* b, bool active) {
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
            b->Start();
        }
    }
}

template <class F>
static void ForEachRunnable(F&& f) {
    RuntimeState& s = S();
    size_t n = s.m_lstBehaviours.size();  // behaviours added this pass wait a frame
    for (size_t i = 0; i < n && i < s.m_lstBehaviours.size(); ++i) {
        Behaviour* b = s.m_lstBehaviours[i];
        if (!b || !b->HasStarted() || !b->IsActiveAndEnabled() || b->Owner()->IsPendingDestroy()) continue;
        f(b);
    }
}

void Runtime::RunFixedUpdate() { ForEachRunnable([](Behaviour* b) { b->FixedUpdate(); }); }
void Runtime::RunUpdate() { ForEachRunnable([](Behaviour* b) { b->Update(); }); }
void Runtime::RunLateUpdate() { ForEachRunnable([](Behaviour* b) { b->LateUpdate(); }); }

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
