#pragma once
// Behaviours: components with the lifecycle the game relies on.
//
//   Awake       when created (scene objects: after the whole scene was built,
//               in creation order, before any Start)
//   OnEnable    after Awake and whenever enabled / activated again
//   Start       once, before the behaviour's first Update
//   FixedUpdate in fixed 0.02 s steps
//   Update      every frame
//   LateUpdate  every frame, after every Update and the waits
//   OnDisable   when disabled / deactivated and before OnDestroy
//   OnDestroy   when destroyed (or when its scene is unloaded)
//   OnApplicationPause(bool) and OnApplicationQuit notices
#include "engine/Object.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), m_bEnabled(o.m_bEnabled) {}
    Behaviour& operator=(const Behaviour&) { return *this; }
    bool Enabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return m_bAwoken; }
    bool HasStarted() const { return m_bStarted; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default passes do nothing; a behaviour that keeps one is left out
    // of that pass once it has been called the first time.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnOwnerActiveChanged(bool active) override;

private:
    friend class Runtime;
    bool m_bEnabled = true;
    bool m_bAwoken = false;
    bool m_bStarted = false;
    bool m_bEnabledCalled = false;  // OnEnable ran and OnDisable not yet
    bool m_bRegistered = false;
    uint8_t m_nEmptyPasses = 0;  // bit per pass whose default (empty) method ran
    uint32_t m_nSlot = 0;        // place in the runtime's list while registered
};

// True when each frame pass would run exactly the behaviours that a scan of
// every behaviour finds runnable (the passes keep those sets as behaviours
// change; tests check them against the scan).
bool FramePassesMatchScan();

// A single-instance manager: GetInstance() is the behaviour created last and
// not yet destroyed. It registers in Awake and clears itself in OnDestroy.
// Groups object creation so that every behaviour created inside runs Awake
// only once the whole batch exists (scene builders and templates use it).
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T* GetInstance() { return s_pInstance; }
    static bool HasInstance() { return s_pInstance != nullptr; }
    void Awake() override { s_pInstance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (s_pInstance == this) s_pInstance = nullptr;
    }

protected:
    static inline T* s_pInstance = nullptr;
};

}  // namespace engine
