#pragma once
// The puzzle scene "Game": its builder and its part of the run report.
namespace engine {
class Scene;
}

namespace puzzle {

// Builds every object of the puzzle scene (camera, board, managers, screens
// and popups) from the packs of the asset folder.
void BuildPuzzleScene(engine::Scene& scene);

// Adds the "puzzle" key to the run report: the screen showing, the chosen
// pack and level, the moves made, the board, and per pack the stars and the
// reached level (read from the preferences outside the puzzle scene).
void RegisterPuzzleReport();

// The last win of this process (kept across scene loads for the report).
struct LastWin {
    bool any = false;
    int pack = 0, level = 0, stars = 0, moves = 0, best = 0;
};
LastWin& LastPuzzleWin();

}  // namespace puzzle
