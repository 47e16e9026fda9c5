/*
 * Feeds each frame's delta time to the shared GameTimer from a persistent host object.
 */
#include "core/boot/GameTimerHost.h"

#include "core/services/GameTimer.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace core {

void GameTimerHost::Ensure() {
    if (s_pInstance) return;
    auto* go = engine::GameObject::Create("Controller_GameTimer");
    engine::GameObject::DontDestroyOnLoad(go);
    s_pInstance = go->AddComponent<GameTimerHost>();
}

void GameTimerHost::Update() { GameTimer::GetInstance()->Tick(engine::Time::DeltaTime()); }

void GameTimerHost::OnDestroy() {
    // Clears the pointer only for the registered host, so a later Ensure can create a new one.
    if (s_pInstance == this) s_pInstance = nullptr;
}

}  // namespace core
