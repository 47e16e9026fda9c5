#pragma once
// The puzzle's screens: the home screen, the pack list, the level pages of
// each pack (three recycled pages of fifteen tiles with thumbnails) and the
// board screen, and the navigation: the back key and the way back to the
// idle game.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Screens.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace puzzle {

class Level;
struct GameModeInfor;

// Scene ids of the screens.
inline constexpr const char* kScreenMain = "main";
inline constexpr const char* kScreenPack = "pack";
inline constexpr const char* kScreenLevels = "levels";
inline constexpr const char* kScreenGame = "game";
// The idle game's boot scene, loaded to leave the puzzle.
inline constexpr const char* kBootScene = "SceneManager";

class MainScreen : public engine::UIScreen {
public:
    static constexpr float kShowPackSeconds = 0.25f;
    // When created: the pack screen follows after a moment.
    void Awake() override;
    void ShowPopupSeting();
};

class PackListItem : public engine::ExpandableListItem {
public:
    engine::ObjectRef<engine::Image> banner;
    engine::ObjectRef<engine::GameObject> locked, showLevel;
    engine::ObjectRef<engine::Text> levelText, starRequestText, gameModeText;
    engine::ObjectRef<engine::GameObject> rectLocked;
    int pack = -1;
    bool unlock = false;

    void Initialize(const engine::Json& data) override;
    void Setup(const engine::Json& data, bool isExpanded) override;
    void OnEventClicked();
    void ScaleBoardLocked();
    static engine::GameObject* Template(engine::GameObject* parent);
};

class PackScreen : public engine::UIScreen {
public:
    static constexpr float expandAnimDuration = 0.5f;
    engine::ObjectRef<engine::GameObject> listContainer;
    engine::ObjectRef<engine::ScrollRect> scrollView;
    engine::ObjectRef<engine::Text> starText;
    engine::ExpandableList list;
    void Show(bool back, bool immediate) override;
};

class LevelListItem : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<engine::GameObject> starObj, completeObj, lockedObj, fadeObj, highLightObj, blockContainer;
    std::vector<engine::ObjectRef<engine::Image>> starsLight;
    bool locked = false, current = false, completed = false;
    Level* dataObject = nullptr;
    // The thumbnail's block images: those shown now, and the pools per kind.
    std::vector<engine::ObjectRef<engine::Image>> blockObjsInLevel;
    std::vector<engine::ObjectRef<engine::Image>> pools[5];

    void Setup(Level* level);
    void OnEventClicked();
    static constexpr float kThumbnailDelay = 0.02f;
    static constexpr float kThumbCell = 26.0f;

private:
    void ShowThumbnail();
    engine::Image* TakeImage(int kind);
};

class LevelPage : public engine::Behaviour {
public:
    static constexpr int kTiles = 15;
    std::vector<engine::ObjectRef<LevelListItem>> levelListItems;
    std::vector<Level*> levels;
    int shownPage = -1;  // the page it shows now, -1 when none
    void Initialized();
    void Show(const std::vector<Level*>& lv);
    static engine::GameObject* Template(engine::GameObject* parent);
};

struct LevelPageContainer {
    std::vector<engine::ObjectRef<LevelPage>> pages;
};

class LevelScreen : public engine::UIScreen {
public:
    static constexpr int kPageObjects = 3;
    std::vector<engine::ObjectRef<engine::GameObject>> levelsScrollRect;
    std::vector<engine::ObjectRef<engine::ScrollSnapRect>> scrollSnapRects;
    std::vector<LevelPageContainer> levelPageContainers;
    engine::ObjectRef<engine::Text> title, pageText, starInGameMode;
    int currentPositionMode = 0;

    void Initialize() override;
    void Show(bool back, bool immediate) override;
    void ShowCurrentLevelPage();
    void ResetAllPage();
    void ResetPage(int page);
    void NextPage();
    void PreviousPage();
    // The pack's page objects and the page each shows (-1: none).
    std::vector<int> PagesShown(int pack) const;

private:
    engine::ScrollSnapRect* View() const;
    void UpdatePageText();
    void Place(LevelPage* page, int slot);
};

class GameScreen : public engine::UIScreen {
public:
    static constexpr float kBoardDelay = 0.04f;
    static constexpr float kPlaceDelay = 0.06f;
    engine::ObjectRef<engine::GameObject> playingObj;
    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
};

// The back key and the return to the idle game.
class ScreenNavigation : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    // Leaves the puzzle: the idle game starts again from its boot scene.
    static void ReturnMergeScreen();
};

}  // namespace puzzle
