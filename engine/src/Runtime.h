#pragma once
// Internal bookkeeping of the frame loop: the behaviours in creation order,
// the pending Awake/Start queues and the deferred destruction queue.
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class Runtime {
public:
    static void OnBehaviourAttached(Behaviour* b);
    static void OnBehaviourDetached(Behaviour* b);
    static void OnOwnerActiveChanged(Behaviour* b, bool active);
    static void OnEnabledChanged(Behaviour* b);

    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    static void QueueDestroy(GameObject* go);
    static void FlushDestroyQueue();
    // Runs OnDisable/OnDestroy for every behaviour of the subtree (no delete).
    static void TearDown(GameObject* go);
    static void Compact();
    static size_t BehaviourCount();
    // True when every frame pass's set of runnable behaviours is what a scan
    // of all behaviours finds (a check for tests).
    static bool PassSetsMatchScan();
    // A behaviour's default (empty) pass method ran: it leaves that pass.
    static void LeavePass(Behaviour* b, int pass);
    static void Reset();

private:
    static void Awaken(Behaviour* b);
    static bool InPass(const Behaviour* b, int pass);
    static void Refresh(Behaviour* b);
    static void RebuildPassSets();
    static void RunPass(int pass, void (*f)(Behaviour*));
};

}  // namespace engine
