#include "field/Main.h"

#include "core/boot/DataManager.h"
#include "engine/Time.h"

namespace field {

void Main::Update() {
    m_fSaveLoopTimeElapse += engine::Time::DeltaTime();
    if (m_fSaveLoopTimeElapse < 1.0f) return;
    m_fSaveLoopTimeElapse = 0;  // the remainder is dropped
    if (auto* dm = core::DataManager::GetInstance()) dm->OneSecLoop();
}

}  // namespace field
