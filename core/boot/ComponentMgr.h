#pragma once
// A process-wide host object that survives scene loads, with a list of
// lifecycle plug-ins (nothing registers one today; the store bridge attaches
// its component to the host object).
#include <vector>

#include "engine/Behaviour.h"

namespace core {

class ILifeCycle {
public:
    virtual ~ILifeCycle() = default;
    virtual void ApplicationDidFinishLaunching() {}
    virtual void ApplicationDidEnterBackground() {}
    virtual void ApplicationWillEnterForeground() {}
    virtual void ApplicationWillExit() {}
};

class ComponentMgr : public engine::Behaviour {
public:
    // Finds the existing manager or makes its host object (kept across loads).
    static ComponentMgr* GetInstance();
    engine::GameObject* HostObject() const { return Owner(); }
    void Init() {}
    void AddComponent(ILifeCycle* c);
    void RemoveComponent(ILifeCycle* c);
    void BroadcastDidFinishLaunching();
    void BroadcastDidEnterBackground();
    void BroadcastWillEnterForeground();
    void BroadcastWillExit();
    void OnDestroy() override;

private:
    static inline ComponentMgr* m_sInstance = nullptr;
    std::vector<ILifeCycle*> m_lstPlugin;
};

}  // namespace core
