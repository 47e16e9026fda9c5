#pragma once
// The only script of the boot scene "SceneManager": waits until the end of the
// frame it starts on, then loads "MainScene" asynchronously and sets the
// loading bar to the load's progress every frame until the load is done.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace core {

class NuvrelSceneManager : public engine::Behaviour {
public:
    // The loading bar; set by the boot scene's builder (the window layer).
    std::function<void(float)> m_fnSetPercent;

    void Start() override;
    // Starts the same asynchronous load for any scene.
    void LoadScene(const std::string& name);

private:
    std::shared_ptr<engine::AsyncOperation> m_pLoad;
};

}  // namespace core
