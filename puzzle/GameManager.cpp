/*
 * Turns pack files into playable levels and keeps the player's progress on them. LoadPackFiles
 * checks the texts and hands over the raw strings, Awake builds the Level records and reads the
 * saved stars, and Level::Load parses a level's texts when it is to be played. A round then runs
 * from PlayGame through UpdateMove to WinGame, which stores the results, and NextLevel starts the
 * next one. CurrentLevel and the other current pointers point into gameModeInfors and AllLevels,
 * so those containers must not be resized or rebuilt while the pointers are in use.
 */
#include "puzzle/GameManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/services/PrefsValue.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Screens.h"
#include "engine/UI.h"
#include "monetization/ZelAnalyticsManager.h"
#include "monetization/ZelIronSourceManager.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzleScene.h"
#include "puzzle/rules/Packs.h"

namespace puzzle {

// ---- level records ------------------------------------------------------------------

bool Level::LoadHint() {
    // A filled list marks the text as already parsed. LoadBlock uses the same test.
    if (!hintContainer.hints.empty()) return true;
    std::string error;
    if (!ParseHints(hintData, hintContainer.hints, error)) {
        engine::Log::Error("Puzzle level " + std::to_string(gameMode) + "_" + std::to_string(levelStage) +
                           ": hints text: " + error);
        return false;
    }
    return true;
}

bool Level::LoadBlock() {
    if (!levelData.blockInfors.empty()) return true;
    std::string error;
    if (!ParseBlocks(data, levelData.blockInfors, error)) {
        engine::Log::Error("Puzzle level " + std::to_string(gameMode) + "_" + std::to_string(levelStage) +
                           ": blocks text: " + error);
        return false;
    }
    return true;
}

bool Level::Load() {
    // The hints result is stored first so that the blocks are parsed even when the hints fail. One
    // call then logs the errors of both texts.
    const bool hints = LoadHint();
    return LoadBlock() && hints;
}

// The keys are made of places, not names: the fifth level of the first pack is "Star_0_5". Packs
// and levels must keep their order for saved results to stay with the right level.
std::string Level::StarKey() const { return "Star_" + std::to_string(gameMode) + "_" + std::to_string(levelStage); }
std::string Level::MoveKey() const { return "Move_" + std::to_string(gameMode) + "_" + std::to_string(levelStage); }
// A level earns 0 to 3 stars; a best of 0 moves means none.
int Level::GetStar() const { return core::prefs::ReadInt(StarKey(), 0, 0, 3); }
int Level::LoadBestMove() const { return core::prefs::ReadInt(MoveKey(), 0, 0, std::numeric_limits<int>::max()); }
void Level::SaveBestMove(int n) const { engine::Preferences::SetInt(MoveKey(), n); }

DataInGame DataInGame::Load() {
    DataInGame d;
    const std::string text = engine::Preferences::GetString("DataInGame", "");
    if (text.empty()) return d;
    // With exceptions turned off, broken text gives a discarded value, which is not an object, so
    // the defaults are returned. A key that is missing or not an integer likewise keeps its
    // default.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return d;
    auto read = [&](const char* key, int& v) {
        if (auto it = j.find(key); it != j.end() && it->is_number_integer()) v = it->get<int>();
    };
    read("starInGame", d.starInGame);
    read("goldInGame", d.goldInGame);
    read("sound", d.sound);
    read("music", d.music);
    read("currentBeginnerLevel", d.currentBeginnerLevel);
    read("currentMediumLevel", d.currentMediumLevel);
    read("currentAdvanceLevel", d.currentAdvanceLevel);
    read("currentExpertLevel", d.currentExpertLevel);
    read("currentMasterLevel", d.currentMasterLevel);
    return d;
}

void DataInGame::SaveData(const DataInGame& d) {
    nlohmann::ordered_json j = {{"starInGame", d.starInGame},
                                {"goldInGame", d.goldInGame},
                                {"sound", d.sound},
                                {"music", d.music},
                                {"currentBeginnerLevel", d.currentBeginnerLevel},
                                {"currentMediumLevel", d.currentMediumLevel},
                                {"currentAdvanceLevel", d.currentAdvanceLevel},
                                {"currentExpertLevel", d.currentExpertLevel},
                                {"currentMasterLevel", d.currentMasterLevel}};
    engine::Preferences::SetString("DataInGame", j.dump());
}

std::vector<GameModeInfor> LoadPackFiles(const std::string& folder) {
    std::vector<GameModeInfor> packs;
    // The loop has no upper limit and ends at the first file that is missing or refused. File
    // numbers in the list therefore have no gaps, and index serves as both file number and list
    // place.
    for (int index = 0;; ++index) {
        const std::string rel = folder + "/pack_" + std::to_string(index) + ".json";
        const std::string path = engine::Files::AssetFile(rel);
        if (!engine::Files::Exists(path)) break;
        std::optional<std::string> text = engine::Files::ReadAll(path);
        Pack pack;
        std::string error;
        if (!text || !ParsePack(*text, pack, error)) {
            engine::Log::Error("Puzzle pack " + rel + " refused: " + (text ? error : "cannot be read"));
            break;
        }
        GameModeInfor info;
        info.nameGameMode = pack.name;
        // Packs and their levels are looked up by id: it is the place in the list.
        info.idGameMode = index;
        info.bannerGameMode = pack.banner;
        info.starRequest = pack.starRequest;
        for (size_t i = 0; i < pack.levels.size(); ++i) {
            std::vector<BlockInfor> records;
            std::vector<HintInfor> hints;
            std::string why;
            // The parsed records serve only this check and are dropped afterwards. An empty reason
            // from CheckLevel means the level is accepted.
            if (!ParseBlocks(pack.levels[i].blocks, records, why))
                why = "blocks text: " + why;
            else if (!ParseHints(pack.levels[i].hints, hints, why))
                why = "hints text: " + why;
            else
                why = CheckLevel(records, hints);
            if (!why.empty()) {
                // The number logged is the place in the file. Levels after a refused one move up
                // in the list, so their levelStage can be lower than this number.
                engine::Log::Error("Puzzle level refused: " + rel + " level " + std::to_string(i + 1) + ": " + why);
                continue;
            }
            // Both texts are added together, so the same index in the two lists belongs to the
            // same level.
            info.datas.push_back(pack.levels[i].blocks);
            info.hintsData.push_back(pack.levels[i].hints);
        }
        packs.push_back(std::move(info));
    }
    return packs;
}

// ---- the game manager -----------------------------------------------------------------

void GameManager::Awake() {
    SingletonBehaviour::Awake();
    totalStarAllMode = 0;
    totalStarEarnAllMode = 0;
    // Level pointers taken earlier end here. SelectedGameMode is called only at the end of Awake,
    // when the lists have their final size.
    AllLevels.clear();
    int shownBefore = 0;
    for (size_t k = 0; k < gameModeInfors.size(); ++k) {
        GameModeInfor& pack = gameModeInfors[k];
        pack.idGameMode = (int)k;
        // A level needs both texts, so the shorter list sets the count and the indexing below
        // stays in range.
        const int count = (int)std::min(pack.datas.size(), pack.hintsData.size());
        // A pack's stars are 0 to 3 per level, its open level one of its own
        // (a pack without levels, whose texts did not load, leaves them be).
        const int starsMax = count > 0 ? 3 * count : std::numeric_limits<int>::max();
        const int levelMax = count > 0 ? count : std::numeric_limits<int>::max();
        pack.totalStarInMode = core::prefs::ReadInt(TotalStarKey(pack.idGameMode), 0, 0, starsMax);
        totalStarAllMode += 3 * count;
        totalStarEarnAllMode += pack.totalStarInMode;
        pack.currentLevel = core::prefs::ReadInt(ModeKey(pack.idGameMode), 1, 1, levelMax);
        std::vector<Level>& levels = AllLevels[(int)k];
        for (int a = 1; a <= count; ++a) {
            Level l;
            l.data = pack.datas[a - 1];
            l.hintData = pack.hintsData[a - 1];
            l.levelStage = a;
            // Numbers shown run on across packs: after a first pack of 20 levels, level 5 of the
            // second pack shows as 25, while its saved keys still use 5.
            l.levelShowStage = shownBefore + a;
            l.gameMode = pack.idGameMode;
            l.star = l.GetStar();
            levels.push_back(std::move(l));
        }
        shownBefore += count;
    }
    // Set after the sums, so it replaces the real total and opens each pack that asks for 1000
    // stars or fewer. Only the per-pack totals are stored, so this figure never reaches the
    // preferences.
    if (testMode) totalStarEarnAllMode = 1000;
    dataInGame = DataInGame::Load();
    if (!gameModeInfors.empty()) SelectedGameMode(0);
}

void GameManager::OnDestroy() {
    CurrentLevel = nullptr;
    CurrentGameMode = nullptr;
    CurrentLevelsInGameMode = nullptr;
    SingletonBehaviour::OnDestroy();
}

void GameManager::SelectedGameMode(int position) {
    if (position < 0 || position >= (int)gameModeInfors.size()) {
        engine::Log::Warning("GameManager: no pack " + std::to_string(position));
        return;
    }
    levelGameMode = position;
    CurrentGameMode = &gameModeInfors[position];
    CurrentLevelsInGameMode = &AllLevels[position];
}

std::vector<Level*> GameManager::GetListLevelPage(int page) {
    std::vector<Level*> out;
    if (!CurrentLevelsInGameMode || page < 0) return out;
    std::vector<Level>& levels = *CurrentLevelsInGameMode;
    // Pages count from 0. With 20 levels, page 0 holds indexes 0 to 14 and page 1 holds 15 to 19;
    // a page past the end comes back empty. The pointers lead into AllLevels and are not owned by
    // the caller.
    for (int i = page * totalLevelInPage; i < (int)levels.size() && i < (page + 1) * totalLevelInPage; ++i)
        out.push_back(&levels[i]);
    return out;
}

int GameManager::GetTotalPageMode() const {
    if (!CurrentLevelsInGameMode) return 0;
    // Rounds up so that a part-filled page counts: 31 levels give 45 / 15 = 3 pages, and 30 give
    // 44 / 15 = 2.
    return ((int)CurrentLevelsInGameMode->size() + totalLevelInPage - 1) / totalLevelInPage;
}

std::string GameManager::TotalStarInGameMode(int position) const {
    if (position < 0 || position >= (int)gameModeInfors.size()) return "0/0";
    auto it = AllLevels.find(position);
    const int count = it == AllLevels.end() ? 0 : (int)it->second.size();
    return std::to_string(gameModeInfors[position].totalStarInMode) + "/" + std::to_string(3 * count);
}

std::string GameManager::TotalStarInAllMode() const {
    return std::to_string(totalStarEarnAllMode) + "/" + std::to_string(totalStarAllMode);
}

std::string GameManager::TotalStarEarnAllMode() const { return std::to_string(totalStarEarnAllMode); }

int GameManager::GetLevelCompleteMode(int position) const {
    if (position < 0 || position >= (int)gameModeInfors.size()) return 1;
    return gameModeInfors[position].currentLevel;
}

std::vector<Level>* GameManager::GetLevelGameMode(int position) {
    // Uses find, not the index operator, so that asking for an unknown pack does not add an empty
    // one to the map.
    auto it = AllLevels.find(position);
    return it == AllLevels.end() ? nullptr : &it->second;
}

bool GameManager::IsPackOpen(int position) const {
    if (position < 0 || position >= (int)gameModeInfors.size()) return false;
    return totalStarEarnAllMode >= gameModeInfors[position].starRequest;
}

int GameManager::CaculatorStarLevel(int hintSteps, int moves) {
    // For 8 hint steps, up to 9 moves earn 3 stars, 10 to 12 earn 2, and 13 or more earn 1. A win
    // never earns 0, which leaves 0 to mean "not won yet" in the saved stars.
    if (moves <= hintSteps + 1) return 3;
    if (moves <= hintSteps + 4) return 2;
    return 1;
}

void GameManager::PlayGame() {
    move = 0;
    bestMove = CurrentLevel ? CurrentLevel->LoadBestMove() : 0;
    // The step count comes from the parsed hints, so the level must be loaded before this call, or
    // the label shows "/0".
    const int steps = CurrentLevel ? (int)CurrentLevel->hintContainer.hints.size() : 0;
    if (engine::Text* t = levelText.Get()) t->SetText(CurrentLevel ? std::to_string(CurrentLevel->levelShowStage) : "");
    if (engine::Text* t = packText.Get()) t->SetText(GAME_MODE);
    if (engine::Text* t = moveText.Get()) t->SetText("0");
    if (engine::Text* t = bestMoveText.Get())
        t->SetText((bestMove > 0 ? std::to_string(bestMove) : std::string("--")) + "/" + std::to_string(steps));
}

void GameManager::UpdateMove() {
    ++move;
    if (engine::Text* t = moveText.Get()) t->SetText(std::to_string(move));
}

void GameManager::WinGame() {
    Level* level = CurrentLevel;
    if (!level) return;
    GameModeInfor* pack = level->gameMode >= 0 && level->gameMode < (int)gameModeInfors.size()
                              ? &gameModeInfors[level->gameMode]
                              : nullptr;
    if (!pack) return;
    // 1. Best moves.
    if (bestMove == 0 || move < bestMove) {
        // Done before the popup is shown, so a new record already appears there as the best. The
        // first win counts as a record, since bestMove is then 0.
        bestMove = move;
        level->SaveBestMove(bestMove);
    }
    // 2.-3. Stars and the win popup.
    const int steps = (int)level->hintContainer.hints.size();
    const int s = CaculatorStarLevel(steps, move);
    if (auto* popups = engine::PopupManager::GetInstance())
        popups->Show("win", engine::Json::array({s, move, bestMove}));
    // 4.-5. The level's best stars and the totals.
    const int b = level->GetStar();
    level->valueAddTotalStar = 0;
    if (s > b) {
        level->star = s;
        engine::Preferences::SetInt(level->StarKey(), s);
        level->valueAddTotalStar = s - b;
    }
    pack->totalStarInMode += level->valueAddTotalStar;
    totalStarEarnAllMode += level->valueAddTotalStar;
    engine::Preferences::SetInt(TotalStarKey(pack->idGameMode), pack->totalStarInMode);
    // 6. The next level opens. Winning the last level counts the pack as
    // completed (its reached level passes the last), so every level of it
    // shows as completed.
    const int count = AllLevels.count(pack->idGameMode) ? (int)AllLevels[pack->idGameMode].size() : 0;
    // The reached level only moves up: winning level 3 again while level 8 is open gives n = 4 and
    // changes nothing.
    const int n = level->levelStage + 1;
    if (pack->currentLevel < n && level->levelStage <= count) {
        pack->currentLevel = n;
        engine::Preferences::SetInt(ModeKey(pack->idGameMode), n);
    }
    LastWin& last = LastPuzzleWin();
    last = {true, level->gameMode, level->levelStage, s, move, bestMove};
    // 7. The progress milestone (packs after the first, every 30th level).
    monetization::ZelAnalyticsManager::OnPuzzleLevelWon(level->gameMode, level->levelStage, count);
}

void GameManager::NextLevel() {
    if (!CurrentLevel) return;
    // Counts calls, not wins. With a limit of 2, each second call asks for an interstitial and
    // starts the count again.
    if (++countInterstitial >= maxWatchInterstitial) {
        countInterstitial = 0;
        if (auto* ads = monetization::ZelIronSourceManager::Instance()) ads->ShowInterstitialAd(0, 0, 0, 0);
    }
    const int pack = CurrentLevel->gameMode;
    const int stage = CurrentLevel->levelStage;
    Level* next = nullptr;
    auto it = AllLevels.find(pack);
    if (it != AllLevels.end() && stage < (int)it->second.size()) {
        // levelStage counts from 1 and the list from 0, so the stage itself is the index of the
        // next level: after stage 3, index 3 is level 4.
        next = &it->second[stage];
    } else {
        // The first level of the following pack, or of the first pack after
        // the last; packs without levels are passed over.
        const int packs = (int)gameModeInfors.size();
        // Wraps round the list: with 3 packs, leaving pack 2 tries 0, then 1, then 2 itself. The
        // current pack comes last, so a lone pack starts over at its first level. With no packs
        // the body never runs, which also keeps the remainder from dividing by zero.
        for (int k = 1; k <= packs && !next; ++k) {
            auto o = AllLevels.find((pack + k) % packs);
            if (o != AllLevels.end() && !o->second.empty()) next = &o->second.front();
        }
    }
    if (!next) return;
    CurrentLevel = next;
    // Loading comes before PlayGame, which needs the hint count for its label and resets the move
    // counter. The board is started last.
    CurrentLevel->Load();
    PlayGame();
    if (PlayingManager* pm = PlayingManager::GetInstance()) pm->PlayGame(0.06f);
}

}  // namespace puzzle
