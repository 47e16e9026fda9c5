#pragma once
// Registers the game's scenes ("SceneManager", "MainScene", "Game") with the
// engine and connects the layers (game/Wiring.h). Shared by the executable,
// the tests and the benchmarks.
namespace game {

void RegisterScenes();

}  // namespace game
