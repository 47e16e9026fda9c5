#pragma once
// A sample screen for the UI toolkit: a sprite world behind an overlay canvas
// with buttons, texts with colour tags (Latin and CJK), toggles, a progress
// bar and a scroll view. The tests render it offscreen; tools/ui_sample shows
// it in a window that reacts to the mouse.
#include <string>

#include "engine/Effects.h"
#include "engine/Physics2D.h"
#include "engine/UI.h"

namespace sample {

// Where things are, in canvas pixels (origin lower left).
constexpr engine::Vec2 kButtonCentre{540, 1460};
constexpr engine::Vec2 kButtonSize{420, 150};
constexpr engine::Color kButtonColor{0.15f, 0.65f, 0.25f, 1};
constexpr engine::Vec2 kTitleCentre{540, 1800};
constexpr engine::Vec2 kScrollCentre{540, 640};
constexpr engine::Vec2 kScrollSize{800, 600};
constexpr engine::Vec2 kWorldSpriteScreen{180, 1110};  // the red car placeholder
constexpr engine::Color kBackground{0.10f, 0.12f, 0.18f, 1};

struct SampleCanvas {
    engine::GameObject* m_pCamera = nullptr;
    engine::GameObject* m_pCanvas = nullptr;
    engine::Button* m_pButton = nullptr;
    engine::Button* m_pResetButton = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pStatus = nullptr;
    engine::Image* m_pProgress = nullptr;
    engine::ScrollRect* m_pScroll = nullptr;
    engine::Toggle* m_pToggleA = nullptr;
    engine::Toggle* m_pToggleB = nullptr;
    engine::GameObject* m_pCar = nullptr;
    int m_nClicks = 0;
    std::string m_strLastRow;
};

// Builds the sample in the active scene. The returned object lives in the
// scene (its handlers point at it), so keep it as long as the scene.
SampleCanvas* BuildSampleCanvas();
// Per-frame: the world picking line (a tap on the car spins it).
void UpdateSample(SampleCanvas& s);

}  // namespace sample
