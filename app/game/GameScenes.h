#pragma once
// Registers the game's scenes ("SceneManager", "MainScene", "Game") with the
// engine. Shared by the executable, the tests and the benchmarks.
namespace game {

void RegisterScenes();

}  // namespace game
