/*
 * Keeps one manager on a persistent host object and passes application events to the plug-ins in
 * the order they were added. GetInstance builds the host on demand, and OnDestroy clears the
 * pointer so that a later call can build another.
 */
#include "core/boot/ComponentMgr.h"

#include <algorithm>

#include "engine/Object.h"

namespace core {

ComponentMgr* ComponentMgr::GetInstance() {
    if (m_sInstance) return m_sInstance;
    auto* host = engine::GameObject::Create("ComponentMgr");
    engine::GameObject::DontDestroyOnLoad(host);
    m_sInstance = host->AddComponent<ComponentMgr>();
    return m_sInstance;
}

void ComponentMgr::AddComponent(ILifeCycle* c) {
    // Null and duplicates are dropped, so a plug-in gets each event once. The list does not own
    // its entries: remove a plug-in before deleting it.
    if (c && std::find(m_lstPlugin.begin(), m_lstPlugin.end(), c) == m_lstPlugin.end()) m_lstPlugin.push_back(c);
}

void ComponentMgr::RemoveComponent(ILifeCycle* c) {
    m_lstPlugin.erase(std::remove(m_lstPlugin.begin(), m_lstPlugin.end(), c), m_lstPlugin.end());
}

void ComponentMgr::BroadcastDidFinishLaunching() {
    // Iterates over a copy, as in the other broadcasts, so a plug-in may add or remove entries
    // from its callback. One removed midway is still called this round and must stay alive until
    // then.
    for (auto* p : std::vector<ILifeCycle*>(m_lstPlugin)) p->ApplicationDidFinishLaunching();
}
void ComponentMgr::BroadcastDidEnterBackground() {
    for (auto* p : std::vector<ILifeCycle*>(m_lstPlugin)) p->ApplicationDidEnterBackground();
}
void ComponentMgr::BroadcastWillEnterForeground() {
    for (auto* p : std::vector<ILifeCycle*>(m_lstPlugin)) p->ApplicationWillEnterForeground();
}
void ComponentMgr::BroadcastWillExit() {
    for (auto* p : std::vector<ILifeCycle*>(m_lstPlugin)) p->ApplicationWillExit();
}

void ComponentMgr::OnDestroy() {
    if (m_sInstance == this) m_sInstance = nullptr;
}

}  // namespace core
