#pragma once
// The back-key exit prompt (window 123). The first back press (Escape on the
// desktop) shows the prompt for 120 frames; a second press within those
// frames ends the application. The game's quit notice then runs the pause
// step (which saves), as for every other way out.
#include <functional>

#include "core/ui/UIBase.h"

namespace engine {
class Text;
}

namespace core {

class UIExitGame : public UIBase {
public:
    static constexpr int kExitWindowFrames = 120;

    engine::ObjectRef<engine::Text> _txtExitTitle;
    engine::ObjectRef<engine::GameObject> _objGroupBottom;
    bool fading = false;    // the prompt is counting
    int clickInterval = 0;  // frames since the prompt appeared

    // How the application ends (default: ask the engine to quit after this frame).
    static inline std::function<void()> s_fnQuit;

    void Start() override;
    void Update() override;
    void MatchScreen();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void QuitApplication();
};

}  // namespace core
