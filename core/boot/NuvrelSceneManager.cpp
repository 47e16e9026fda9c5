#include "core/boot/NuvrelSceneManager.h"

#include "engine/Waits.h"

namespace core {

void NuvrelSceneManager::Start() { LoadScene("MainScene"); }

void NuvrelSceneManager::LoadScene(const std::string& name) {
    auto seq = engine::TimedSequence::Create(Owner());
    seq->WaitEndOfFrame()
        ->Callback([this, name] { m_pLoad = engine::SceneManager::LoadSceneAsync(name); })
        ->WaitUntil([this] {
            // Checked right after the load starts and then once a frame.
            if (!m_pLoad || m_pLoad->IsDone()) return true;
            if (m_fnSetPercent) m_fnSetPercent(m_pLoad->Progress());
            return false;
        })
        ->Play();
}

}  // namespace core
