/*
 * Drives the life cycle of behaviours: waking, enabling, starting, the three frame passes, pause
 * and quit messages, and deferred destruction. All state sits in one process-wide RuntimeState,
 * where a behaviour is known by its slot in a creation-ordered list. Attach, enable and active
 * changes feed the pending lists and, through Refresh, the sorted slot sets that the passes walk.
 * A behaviour can enter a pass only after RunStarts has marked it started. FlushDestroyQueue ends
 * by compacting the list, which renumbers slots and rebuilds the sets. No lock guards this state,
 * so calls must stay on one thread.
 */
#include "engine/Behaviour.h"

#include <algorithm>
#include <deque>

#include "Runtime.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// The values index m_pass and serve as bit numbers in m_nEmptyPasses, so they must run from zero
// without gaps; the uint8_t cast in LeavePass leaves room for eight.
enum Pass { kFixedPass = 0, kUpdatePass = 1, kLatePass = 2, kPassCount = 3 };

// The list places, ascending, of the behaviours a frame pass can run: started,
// enabled, on an active object and not known to keep the pass's empty
// default. Most behaviours sit on inactive objects or keep the defaults, so
// the passes visit only these; the sets change with the behaviours, never by
// a rescan except after compaction.
struct PassSet {
    std::vector<uint32_t> m_lstSlots;
    // Goes up on each insert, erase or rebuild. A running pass compares it with the value it last
    // saw to learn that its position in m_lstSlots may be stale.
    uint64_t m_nChanges = 0;
};

struct RuntimeState {
    // A slot is an index into this list. Removal writes null instead of erasing, so the slots held
    // by behaviours and pass sets stay valid until Compact.
    std::vector<Behaviour*> m_lstBehaviours;  // creation order; null = removed
    bool m_bNeedsCompact = false;
    PassSet m_pass[kPassCount];
    // The queues hold ObjectRef, not raw pointers, because an entry can be destroyed before its
    // turn; readers test Get() for null.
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

// Binary search keeps the slots ascending and free of duplicates: adding 7 to {2, 5, 9} inserts
// before 9. A call that changes nothing leaves m_nChanges alone, so a running pass need not look
// up its place again.
static void SetMember(PassSet& set, uint32_t slot, bool member) {
    auto& v = set.m_lstSlots;
    auto it = std::lower_bound(v.begin(), v.end(), slot);
    bool present = it != v.end() && *it == slot;
    if (present == member) return;
    if (member)
        v.insert(it, slot);
    else
        v.erase(it);
    ++set.m_nChanges;
}

// ---- Behaviour ---------------------------------------------------------------

void Behaviour::FixedUpdate() { Runtime::LeavePass(this, kFixedPass); }
// Reached only when a subclass has no override. The first call takes the behaviour out of the
// pass, so the empty default costs one call. An override must not call this base version, or it
// drops out as well.
void Behaviour::Update() { Runtime::LeavePass(this, kUpdatePass); }
void Behaviour::LateUpdate() { Runtime::LeavePass(this, kLatePass); }

void Behaviour::SetEnabled(bool enabled) {
    if (m_bEnabled == enabled) return;
    GameObject::NoteUiChange(m_pGameObject);
    // Set before the runtime is told, since Refresh and the enable callbacks read the new value.
    m_bEnabled = enabled;
    Runtime::OnEnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_bEnabled && m_pGameObject && !m_bDestroyed && m_pGameObject->ActiveInHierarchy();
}

void Behaviour::OnAttach() { Runtime::OnBehaviourAttached(this); }
void Behaviour::OnDetach() { Runtime::OnBehaviourDetached(this); }
void Behaviour::OnOwnerActiveChanged(bool active) { Runtime::OnOwnerActiveChanged(this, active); }

bool FramePassesMatchScan() { return Runtime::PassSetsMatchScan(); }

CreationBatch::CreationBatch() { Runtime::BeginBatch(); }
CreationBatch::~CreationBatch() { Runtime::EndBatch(); }

// ---- Runtime -------------------------------------------------------------------

void Runtime::Awaken(Behaviour* b) {
    if (b->m_bAwoken || b->m_bDestroyed) return;
    // Set before Awake runs, so that an Awake which toggles its own enabled state cannot wake the
    // behaviour a second time.
    b->m_bAwoken = true;
    b->Awake();
    // Awake is free to destroy or detach its own behaviour, so both are tested again before going
    // on.
    if (b->m_bDestroyed || !b->m_pGameObject) return;
    // m_bEnabledCalled pairs each OnEnable with one OnDisable. It may already be set here, when
    // Awake switched the behaviour off and on.
    if (b->m_bEnabled && b->m_pGameObject->ActiveInHierarchy() && !b->m_bEnabledCalled) {
        b->m_bEnabledCalled = true;
        b->OnEnable();
    }
    // Queued even when disabled. RunStarts drops entries that are not active and enabled, and the
    // later OnEnable queues them again; a double entry is stopped there by m_bStarted.
    if (!b->m_bStarted) S().m_lstPendingStart.push_back(b);
}

void Runtime::OnBehaviourAttached(Behaviour* b) {
    RuntimeState& s = S();
    if (!b->m_bRegistered) {
        b->m_bRegistered = true;
        // The size before the push is the new index. New behaviours thus land past the count a
        // running pass took at its start.
        b->m_nSlot = (uint32_t)s.m_lstBehaviours.size();
        s.m_lstBehaviours.push_back(b);
    }
    if (!b->m_pGameObject->ActiveInHierarchy()) return;  // wakes on activation
    if (s.m_nBatchDepth > 0)
        s.m_lstPendingAwake.push_back(b);
    else
        Awaken(b);
}

void Runtime::OnBehaviourDetached(Behaviour* b) {
    // OnDisable comes before OnDestroy, and each runs only if its counterpart, OnEnable or Awake,
    // ran earlier.
    if (b->m_bEnabledCalled) {
        b->m_bEnabledCalled = false;
        b->OnDisable();
    }
    if (b->m_bAwoken) b->OnDestroy();
    RuntimeState& s = S();
    // The slot is cleared only if it still holds this behaviour; a stale number would wipe out
    // another one.
    if (b->m_bRegistered && b->m_nSlot < s.m_lstBehaviours.size() && s.m_lstBehaviours[b->m_nSlot] == b) {
        for (auto& set : s.m_pass) SetMember(set, b->m_nSlot, false);
        s.m_lstBehaviours[b->m_nSlot] = nullptr;
        s.m_bNeedsCompact = true;
    }
    b->m_bRegistered = false;
}

void Runtime::OnOwnerActiveChanged(Behaviour* b, bool active) {
    // The pass sets are brought up to date first, so the callbacks below already work against the
    // new state.
    Refresh(b);
    if (active) {
        if (!b->m_bAwoken) {
            if (S().m_nBatchDepth > 0)
                S().m_lstPendingAwake.push_back(b);
            else
                Awaken(b);
            // Awaken calls OnEnable and queues the start itself, so falling through would only
            // repeat its work.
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
    Refresh(b);
    if (!b->m_pGameObject || b->m_bDestroyed) return;
    // On an inactive object the change is silent; OnOwnerActiveChanged reads m_bEnabled when the
    // object comes on.
    if (!b->m_pGameObject->ActiveInHierarchy()) return;
    if (b->m_bEnabled) {
        // Inside an open batch this wakes the behaviour at once. Its queued entry then does
        // nothing, because Awaken returns when m_bAwoken is set.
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
    // Brings the depth back to zero when a Reset inside the batch had already cleared it and the
    // decrement gave -1.
    s.m_nBatchDepth = 0;
    // Awake may create further objects (they wake at once, batch is closed).
    std::vector<ObjectRef<Behaviour>> pending;
    // Swapped out because Awake can open a batch of its own and push to the member list while this
    // loop runs.
    pending.swap(s.m_lstPendingAwake);
    // Objects destroyed or switched off before the batch closed are passed over; the latter wake
    // on activation.
    for (auto& r : pending)
        if (Behaviour* b = r.Get())
            if (b->m_pGameObject && b->m_pGameObject->ActiveInHierarchy()) Awaken(b);
}

bool Runtime::InBatch() { return S().m_nBatchDepth > 0; }

void Runtime::RunStarts() {
    RuntimeState& s = S();
    // Starts scheduled by Starts run in the same pass.
    for (int guard = 0; guard < 64 && !s.m_lstPendingStart.empty(); ++guard) {
        // Each round takes the whole queue, so a Start that schedules others fills a fresh list
        // for the next round. After 64 rounds the rest stay queued for the next call, which keeps
        // an endless chain from hanging the frame.
        std::vector<ObjectRef<Behaviour>> pending;
        pending.swap(s.m_lstPendingStart);
        for (auto& r : pending) {
            Behaviour* b = r.Get();
            // Skipped entries are not put back. As m_bStarted stays false, the next OnEnable
            // queues them again.
            if (!b || b->m_bStarted || !b->IsActiveAndEnabled() || b->m_pGameObject->IsPendingDestroy()) continue;
            // Set before Refresh, which admits only started behaviours to the passes, and before
            // Start, so that a second entry in the queue is ignored.
            b->m_bStarted = true;
            Refresh(b);
            b->Start();
        }
    }
}

bool Runtime::InPass(const Behaviour* b, int pass) {
    return b->m_bRegistered && b->m_bStarted && b->IsActiveAndEnabled() && !(b->m_nEmptyPasses & (1u << pass));
}

void Runtime::Refresh(Behaviour* b) {
    RuntimeState& s = S();
    // Ignores a behaviour that is not in the list or whose slot now holds something else, so the
    // sets never gain a slot on its behalf.
    if (!b->m_bRegistered || b->m_nSlot >= s.m_lstBehaviours.size() || s.m_lstBehaviours[b->m_nSlot] != b) return;
    for (int p = 0; p < kPassCount; ++p) SetMember(s.m_pass[p], b->m_nSlot, InPass(b, p));
}

void Runtime::LeavePass(Behaviour* b, int pass) {
    b->m_nEmptyPasses |= (uint8_t)(1u << pass);
    Refresh(b);
}

// Refills the sets after slots have moved. Walking the list upwards yields ascending slots without
// searching, and the raised counters make a pass under way find its place again.
void Runtime::RebuildPassSets() {
    RuntimeState& s = S();
    for (auto& set : s.m_pass) {
        set.m_lstSlots.clear();
        ++set.m_nChanges;
    }
    for (size_t i = 0; i < s.m_lstBehaviours.size(); ++i)
        if (Behaviour* b = s.m_lstBehaviours[i]) {
            b->m_nSlot = (uint32_t)i;
            for (int p = 0; p < kPassCount; ++p)
                if (InPass(b, p)) s.m_pass[p].m_lstSlots.push_back((uint32_t)i);
        }
}

// Recomputes the sets the slow way and compares, as a check that every state change went through
// Refresh.
bool Runtime::PassSetsMatchScan() {
    RuntimeState& s = S();
    for (int p = 0; p < kPassCount; ++p) {
        std::vector<uint32_t> scan;
        for (size_t i = 0; i < s.m_lstBehaviours.size(); ++i)
            if (Behaviour* b = s.m_lstBehaviours[i]; b && InPass(b, p)) scan.push_back((uint32_t)i);
        if (scan != s.m_pass[p].m_lstSlots) return false;
    }
    return true;
}

// One pass in creation order, exactly as a scan of every behaviour would run
// it: behaviours added during the pass wait a frame, each is checked again
// just before it runs, and one switched on during the pass runs in it when
// its place comes after the one running. The set is kept exact as
// behaviours change, so after a change the walk finds its place again.
namespace {
// The walk itself, with the pass's method called directly (no call through a
// pointer per behaviour).
template <class F>
void RunPassWith(RuntimeState& s, int pass, F f) {
    PassSet& set = s.m_pass[pass];
    // Slots at or past this count were added during the pass and wait for the next one.
    const size_t n = s.m_lstBehaviours.size();
    size_t pos = 0;
    uint64_t seen = set.m_nChanges;
    bool ranAny = false;
    uint32_t last = 0;
    for (;;) {
        if (set.m_nChanges != seen) {
            seen = set.m_nChanges;
            const auto& v = set.m_lstSlots;
            // Finds the first slot after the last one run. With last = 5, both {2, 5, 7} and {2,
            // 7} lead to 7, so nothing runs twice or is missed whether or not 5 left the set.
            pos = ranAny ? (size_t)(std::upper_bound(v.begin(), v.end(), last) - v.begin()) : 0;
        }
        if (pos >= set.m_lstSlots.size()) break;
        uint32_t i = set.m_lstSlots[pos++];
        // Slots ascend, so the first one out of range ends the pass. The second test covers a list
        // that Compact shortened in the meantime.
        if (i >= n || i >= s.m_lstBehaviours.size()) break;
        last = i;
        ranAny = true;
        Behaviour* b = s.m_lstBehaviours[i];
        // Pending destruction is not part of InPass, so the set can still hold such a behaviour
        // and it is sorted out here.
        if (!b || !b->HasStarted() || !b->IsActiveAndEnabled() || b->Owner()->IsPendingDestroy()) continue;
        f(b);
    }
}
}  // namespace

void Runtime::RunPass(int pass, void (*f)(Behaviour*)) { RunPassWith(S(), pass, f); }

void Runtime::RunFixedUpdate() { RunPassWith(S(), kFixedPass, [](Behaviour* b) { b->FixedUpdate(); }); }
void Runtime::RunUpdate() { RunPassWith(S(), kUpdatePass, [](Behaviour* b) { b->Update(); }); }
void Runtime::RunLateUpdate() { RunPassWith(S(), kLatePass, [](Behaviour* b) { b->LateUpdate(); }); }

// Walks the whole list and not a pass set, because behaviours that are awake but not yet started
// get the message too. Those added by a handler do not.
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
        // Unlike the pause message, quit also reaches disabled and inactive behaviours, as long as
        // they have woken.
        if (b && b->HasAwoken()) b->OnApplicationQuit();
    }
}

void Runtime::QueueDestroy(GameObject* go) { S().m_lstDestroy.push_back(go); }

void Runtime::TearDown(GameObject* go) {
    GameObject::NoteUiChange(go);
    go->m_bPendingDestroy = true;
    for (auto& c : go->m_lstComponents) {
        if (c->m_bDestroyed) continue;
        // Detach runs while the component still counts as alive, so OnDisable and OnDestroy can
        // use it and references to it; only then are the flag set and m_pAlive dropped.
        c->OnDetach();
        c->m_bDestroyed = true;
        c->m_pAlive.reset();
    }
    // The children are listed beforehand because tearing one down runs callbacks that may alter
    // m_lstChildren.
    std::vector<GameObject*> kids;
    for (auto& ch : go->m_lstChildren) kids.push_back(ch.get());
    for (GameObject* ch : kids) TearDown(ch);
    go->m_pAlive.reset();
}

void Runtime::FlushDestroyQueue() {
    RuntimeState& s = S();
    // Objects queued by an OnDestroy go in a later round of the same flush; after 16 rounds the
    // remainder waits for the next call.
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
    // Removing nulls keeps creation order but shifts slots: in {A, null, C}, C moves from 2 to 1.
    // Until RebuildPassSets has run, the stored slots are wrong.
    s.m_lstBehaviours.erase(std::remove(s.m_lstBehaviours.begin(), s.m_lstBehaviours.end(), nullptr),
                            s.m_lstBehaviours.end());
    s.m_bNeedsCompact = false;
    RebuildPassSets();
}

size_t Runtime::BehaviourCount() {
    size_t n = 0;
    for (Behaviour* b : S().m_lstBehaviours)
        if (b) ++n;
    return n;
}

// Drops queued work and any open batch, but behaviours still in the list stay registered.
void Runtime::Reset() {
    RuntimeState& s = S();
    s.m_lstPendingAwake.clear();
    s.m_lstPendingStart.clear();
    s.m_lstDestroy.clear();
    s.m_nBatchDepth = 0;
    Compact();
}

}  // namespace engine
