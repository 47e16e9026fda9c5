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
    static void Reset();

private:
    static void Awaken(Behaviour* b);
    static void RebuildPass(int pass);
    static void RunPass(int pass, void (*f)(Behaviour*));
};

}  // namespace engine
