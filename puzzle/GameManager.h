#pragma once
// The puzzle's content and progress: the packs and their levels, the chosen
// pack and level, the move counter, best moves and stars per level, star
// totals per pack and over all packs, the level reached in each pack, the
// next level after a win and the progress milestone. Everything is kept in
// the device preferences; nothing of the idle game's save is touched.
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "puzzle/rules/Board.h"

namespace engine {
class Text;
}

namespace puzzle {

// One pack (game mode).
struct GameModeInfor {
    std::string nameGameMode;
    int idGameMode = 0;
    std::string bannerGameMode;
    int starRequest = 1;
    int totalStarInMode = 0;  // "TotalStar_{id}"
    int currentLevel = 1;     // "Mode_{id}": the highest open level (1-based)
    std::vector<std::string> datas;
    std::vector<std::string> hintsData;
};

struct LevelData {
    std::vector<BlockInfor> blockInfors;
};
struct HintContainer {
    std::vector<HintInfor> hints;
};

class Level {
public:
    int levelStage = 0;      // 1-based place in its pack
    int levelShowStage = 0;  // number shown: the levels of earlier packs + levelStage
    int gameMode = 0;        // pack id
    int star = 0;            // best stars when the record was built
    int valueAddTotalStar = 0;
    std::string data, hintData;
    LevelData levelData;
    HintContainer hintContainer;

    // Parses the hints, then the blocks, each only while its list is empty
    // (so a level is parsed once per scene). False when a text is unreadable.
    bool Load();
    bool LoadHint();
    bool LoadBlock();
    int GetStar() const;
    int LoadBestMove() const;
    void SaveBestMove(int n) const;
    std::string StarKey() const;
    std::string MoveKey() const;
};

// The template record kept as JSON text under "DataInGame"; nothing reads it.
struct DataInGame {
    int starInGame = 0, goldInGame = 100, sound = 1, music = 1;
    int currentBeginnerLevel = 0, currentMediumLevel = 0, currentAdvanceLevel = 0, currentExpertLevel = 0,
        currentMasterLevel = 0;
    static DataInGame Load();
    static void SaveData(const DataInGame& d);
};

// The packs of the asset folder ("Puzzle/pack_0.json", "pack_1.json", ... up
// to the first missing file). A level whose texts are unreadable, whose
// blocks lie outside the board or overlap, or which has no hint step is
// refused with an error in the log and left out; a pack file that cannot be
// read ends the list there.
std::vector<GameModeInfor> LoadPackFiles(const std::string& folder = "Puzzle");

class GameManager : public engine::SingletonBehaviour<GameManager> {
public:
    static inline std::string GAME_MODE;
    static constexpr int gridWidth = 6;
    static constexpr int gridHeight = 6;
    static constexpr float speedMoveBlock = 0.5f;
    static constexpr int totalLevelInPage = 15;
    static constexpr int maxWatchInterstitial = 2;
    static GameManager* instance() { return GetInstance(); }

    // Set by the scene before it wakes.
    std::vector<GameModeInfor> gameModeInfors;
    bool testMode = false;
    engine::ObjectRef<engine::Text> levelText, packText, moveText, bestMoveText;

    std::map<int, std::vector<Level>> AllLevels;
    int move = 0;
    int bestMove = 0;
    int totalStarEarnAllMode = 0;
    int totalStarAllMode = 0;
    int countInterstitial = 0;
    DataInGame dataInGame;
    Level* CurrentLevel = nullptr;
    GameModeInfor* CurrentGameMode = nullptr;
    int levelGameMode = 0;
    std::vector<Level>* CurrentLevelsInGameMode = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SelectedGameMode(int position);
    std::vector<Level*> GetListLevelPage(int page);
    int GetTotalPageMode() const;
    std::string TotalStarInGameMode(int position) const;
    std::string TotalStarInAllMode() const;
    std::string TotalStarEarnAllMode() const;
    int GetLevelCompleteMode(int position) const;
    std::vector<Level>* GetLevelGameMode(int position);
    const std::vector<GameModeInfor>& GetAllGameMode() const { return gameModeInfors; }
    int GetTotalStarEarnAllMode() const { return totalStarEarnAllMode; }
    // Whether a pack is open: the stars over all packs reach its requirement.
    bool IsPackOpen(int position) const;

    void PlayGame();
    void UpdateMove();
    void WinGame();
    void NextLevel();

    // Stars for m moves on a level of h hint steps.
    static int CaculatorStarLevel(int hintSteps, int moves);
    static std::string TotalStarKey(int pack) { return "TotalStar_" + std::to_string(pack); }
    static std::string ModeKey(int pack) { return "Mode_" + std::to_string(pack); }
};

}  // namespace puzzle
