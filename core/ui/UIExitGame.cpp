/*
 * Polls the Escape key every frame and uses clickInterval as both state and timer: 0 is idle,
 * anything above counts frames since the first press. Update has to keep running while the prompt
 * is hidden, since that is where the first press is noticed.
 */
#include "core/ui/UIExitGame.h"

#include <string>

#include "core/config/Configures.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UI.h"

namespace core {

void UIExitGame::Start() {
    UIBase::Start();
    MatchScreen();
    if (engine::Text* t = _txtExitTitle.Get()) t->SetText(Configures::GetInfo(10110));
}

void UIExitGame::MatchScreen() { MatchScreenBottom(_objGroupBottom.Get(), 0); }

void UIExitGame::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        engine::Log::Info("UIExitGame clickInterval: " + std::to_string(clickInterval));
        if (clickInterval == 0) {
            fading = true;
            SetVisible(true, true);
        }
        // The press that opens the prompt still sees 0 here, so it cannot quit as well; a new
        // press at 1 to 119 does.
        if (clickInterval > 0 && clickInterval < kExitWindowFrames) QuitApplication();
    }
    if (fading) ++clickInterval;
    // Counting starts in the frame of the first press, and reaching 120 resets to 0 in the same
    // frame, so the key check above never sees 120. The limit is in frames, about 2 s at 60 per
    // second.
    if (clickInterval >= kExitWindowFrames) {
        clickInterval = 0;
        fading = false;
        SetVisible(false, true);
    }
}

void UIExitGame::QuitApplication() {
    // A handler set here replaces the engine's quit request entirely.
    if (s_fnQuit) {
        s_fnQuit();
        return;
    }
    // The frame loop ends after this frame and the executable sends the quit
    // notice, on which the main controller runs the pause step (and saves).
    engine::Engine::Get().RequestQuit();
}

engine::GameObject* UIExitGame::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::UIFactory;
    UIExitGame* w = BuildWindow<UIExitGame>("UI_ExitGame", "UIExitGame", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::GameObject* bottom = UIFactory::CreateRect("ObjGroupBottom", c, {0, 0}, {1080, 10}, {0.5f, 0}, {0.5f, 0});
    w->_objGroupBottom = bottom;
    engine::Image* strip = UIFactory::CreateImage("ImgBg", bottom, {0, 260}, {820, 110}, Color(0.05f, 0.07f, 0.12f, 0.85f));
    // Display only: the strip does not catch taps.
    strip->m_bRaycastTarget = false;
    w->_txtExitTitle = UIFactory::CreateText("TxtExitTitle", strip->gameObject(), {0, 0}, {780, 100}, "", 42,
                                             engine::TextAnchor::MiddleCenter, Color::White());
    return w->gameObject();
}

}  // namespace core
