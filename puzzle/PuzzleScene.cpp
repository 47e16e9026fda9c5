/*
 * Builds the puzzle scene in code and reports its state. BuildPuzzleScene makes the camera and
 * board first, then the managers, then the canvas with its screens and popups, because the later
 * builders store labels, buttons and objects in the managers made earlier. Click handlers hold
 * object references or look a manager up when clicked, so they do nothing if the target is gone.
 * RegisterPuzzleReport adds a section that can also be filled without the scene, from saved
 * preferences and the last win.
 */
#include "puzzle/PuzzleScene.h"

#include <cmath>

#include "core/boot/GameTimerHost.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screens.h"
#include "engine/UI.h"
#include "monetization/ZelAnalyticsManager.h"
#include "monetization/ZelIronSourceManager.h"
#include "puzzle/BoosterManager.h"
#include "puzzle/CameraSize.h"
#include "puzzle/GameManager.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzleHooks.h"
#include "puzzle/PuzzlePopups.h"
#include "puzzle/PuzzleScreens.h"
#include "puzzle/PuzzleUI.h"
#include "puzzle/SoundManager.h"

namespace puzzle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Camera fit: the board and its frame across a portrait screen.
constexpr float kSizeCamera = 3.62f;
constexpr float kSizeBoard10x12 = 0.0f;
// Cell centres run from 0 to 5 on both axes, so the middle is (0 + 5) / 2 = 2.5.
constexpr float kBoardCentre = 2.5f;

// A null button is skipped, so the result of a factory call can be passed straight in.
template <class F>
void OnClick(engine::Button* b, F fn) {
    if (b) b->eventOnClick.Subscribe(fn, b);
}

// The position is in world space, whatever the parent; a null parent is allowed. The order settles
// what covers what: backdrop -20, frame -10, arrow -5, then the blocks, and the hand at 30 on top.
GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                        int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform().SetPosition({pos.x, pos.y, 0});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->m_pSprite = engine::Resources::LoadSprite(sprite);
    sr->m_vSize = size;
    sr->m_nSortingOrder = order;
    return go;
}

// The id is set before Register, so the manager never receives a screen without one. Show is later
// called with the same id.
template <class S>
S* AddScreen(GameObject* parent, const std::string& name, const char* id, engine::ScreenManager* mgr) {
    GameObject* go = ui::Fill(name, parent);
    auto* s = go->AddComponent<S>();
    s->m_strId = id;
    mgr->Register(s);
    return s;
}

// The counterpart of AddScreen for popups, with the same order of id before Register.
template <class P>
P* AddPopup(GameObject* parent, const std::string& name, const char* id, engine::PopupManager* mgr) {
    GameObject* go = ui::Fill(name, parent);
    auto* p = go->AddComponent<P>();
    p->m_strId = id;
    mgr->Register(p);
    return p;
}

// The top row of a full screen: back control, title, a star count.
engine::Text* TopBar(GameObject* screen, engine::Text** starText) {
    engine::Image* bar = engine::UIFactory::CreateImage("TopBar", screen, {0, 850}, {1080, 220}, Color::White(),
                                                        engine::Resources::LoadSprite("Res/Puzzle/top_bar"));
    // The bar is only a picture, so it must not take touches; its back button is an object of its
    // own.
    bar->m_bRaycastTarget = false;
    OnClick(ui::IconButton("BtnBack", bar->gameObject(), {-440, -4}, 130, "Res/Puzzle/icon_back"), [] {
        if (auto* s = engine::ScreenManager::GetInstance()) s->Back();
    });
    // Left empty for the caller: the pack screen writes a fixed title, the level screen keeps the
    // label to fill later.
    engine::Text* title = ui::Label("Title", bar->gameObject(), {0, 0}, {620, 110}, "", 76, Color::White());
    title->m_bBold = true;
    engine::UIFactory::CreateImage("StarIcon", bar->gameObject(), {300, 0}, {70, 70}, Color::White(),
                                   engine::Resources::LoadSprite("Res/Puzzle/star_on"))
        ->m_bRaycastTarget = false;
    *starText = ui::Label("Stars", bar->gameObject(), {430, 0}, {190, 80}, "", 46, ui::Gold(),
                          engine::TextAnchor::MiddleLeft);
    // Two labels leave this function, the title as the result and the star count through starText,
    // which must not be null.
    return title;
}

// The entry screen: Play leads to the packs, Settings opens its popup through the screen, and the
// last button leaves the puzzle.
void BuildMainScreen(GameObject* parent, engine::ScreenManager* mgr) {
    auto* s = AddScreen<MainScreen>(parent, "Main", kScreenMain, mgr);
    GameObject* go = s->gameObject();
    ui::Background(go, "Res/Puzzle/bg");
    engine::Text* title = ui::Label("Title", go, {0, 600}, {1000, 160}, ui::Tr(14001, "Slide Out"), 132, ui::Gold());
    title->m_bBold = true;
    title->gameObject()->AddComponent<engine::Outline>()->m_effectColor = ui::Ink();
    ui::Label("Subtitle", go, {0, 470}, {1000, 70}, ui::Tr(14002, "Slide the blocks and free the red one"), 44, ui::Pale());
    engine::UIFactory::CreateImage("Art", go, {0, 40}, {660, 660}, Color::White(),
                                   engine::Resources::LoadSprite("Res/Puzzle/title_board"))
        ->m_bRaycastTarget = false;
    OnClick(ui::CaptionButton("BtnPlay", go, {0, -420}, {640, 160}, ui::Green(), ui::Tr(14003, "Play"), 64), [] {
        if (auto* m = engine::ScreenManager::GetInstance()) m->Show(kScreenPack);
    });
    // The handler keeps a reference instead of the bare pointer, so a click after the screen is
    // gone finds null and does nothing.
    engine::ObjectRef<MainScreen> ref(s);
    OnClick(ui::CaptionButton("BtnSettings", go, {0, -600}, {640, 136}, ui::Blue(), ui::Tr(10115, "Settings")), [ref] {
        if (MainScreen* m = ref.Get()) m->ShowPopupSeting();
    });
    OnClick(ui::CaptionButton("BtnReturn", go, {0, -760}, {640, 136}, Color::FromRgb(0x5A6B8C), ui::Tr(14004, "Back to the tracks")),
            [] { ScreenNavigation::ReturnMergeScreen(); });
}

// Makes the frame of the pack list but no rows; the screen receives the star label, the scroll
// view and the container for them.
void BuildPackScreen(GameObject* parent, engine::ScreenManager* mgr) {
    auto* s = AddScreen<PackScreen>(parent, "Pack", kScreenPack, mgr);
    GameObject* go = s->gameObject();
    ui::Background(go, "Res/Puzzle/bg");
    engine::Text* stars = nullptr;
    TopBar(go, &stars)->SetText(ui::Tr(14005, "Packs"));
    s->starText = stars;
    engine::ScrollRect* scroll = engine::UIFactory::CreateScrollView("List", go, {0, -90}, {1000, 1560}, true);
    // The scroll view's own image is made fully transparent so that the background shows through.
    scroll->gameObject()->GetComponent<engine::Image>()->m_color = Color(0, 0, 0, 0);
    s->scrollView = scroll;
    engine::RectTransform* content = scroll->Content();
    // Rows stack from the top, centred, 30 apart, with 20 free above and below. They keep their
    // own width because forced expansion is off.
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 30;
    layout->m_padding.m_fTop = 20;
    layout->m_padding.m_fBottom = 20;
    layout->m_bChildForceExpandWidth = false;
    layout->m_eChildAlignment = engine::TextAnchor::UpperCenter;
    // Fits the content to its rows, which gives the scroll view its range.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    s->listContainer = content->gameObject();
}

// Makes one paged view per pack. The pack count is fixed here, so the packs must be loaded before
// this runs.
void BuildLevelScreen(GameObject* parent, engine::ScreenManager* mgr, int packs) {
    auto* s = AddScreen<LevelScreen>(parent, "Levels", kScreenLevels, mgr);
    GameObject* go = s->gameObject();
    ui::Background(go, "Res/Puzzle/bg");
    engine::Text* stars = nullptr;
    s->title = TopBar(go, &stars);
    s->starInGameMode = stars;
    for (int k = 0; k < packs; ++k) {
        // The views share one place and size, so which pack is seen depends on which of them is
        // switched on. The image is transparent and serves as the view's area.
        engine::Image* view = engine::UIFactory::CreateImage("Pack_" + std::to_string(k), go, {0, 10}, {1000, 1440},
                                                             Color(0, 0, 0, 0));
        // Clips the pages that lie outside the view while they are scrolled.
        view->gameObject()->AddComponent<engine::RectMask2D>();
        auto* snap = view->gameObject()->AddComponent<engine::ScrollSnapRect>();
        // Both lists grow together, so index k means pack k in each.
        s->levelsScrollRect.emplace_back(view->gameObject());
        s->scrollSnapRects.emplace_back(snap);
    }
    engine::ObjectRef<LevelScreen> ref(s);
    // Paging goes through the screen, which knows the view in use; the button itself isn't tied to
    // a pack.
    OnClick(ui::IconButton("BtnPrev", go, {-300, -800}, 130, "Res/Puzzle/icon_prev"), [ref] {
        if (LevelScreen* l = ref.Get()) l->PreviousPage();
    });
    OnClick(ui::IconButton("BtnNext", go, {300, -800}, 130, "Res/Puzzle/icon_next"), [ref] {
        if (LevelScreen* l = ref.Get()) l->NextPage();
    });
    s->pageText = ui::Label("PageText", go, {0, -800}, {300, 90}, "", 56, Color::White());
}

// Besides building the screen, this hands the labels to the game manager, the hint count to the
// booster manager and the buttons to the playing manager. All three are used without a null check,
// so they must exist before the call.
void BuildGameScreen(GameObject* parent, engine::ScreenManager* mgr, GameObject* board, GameManager* gm,
                     BoosterManager* booster, PlayingManager* pm) {
    auto* s = AddScreen<GameScreen>(parent, "Game", kScreenGame, mgr);
    GameObject* go = s->gameObject();
    // The screen gets the board's backdrop and frame, which are world objects outside the canvas
    // and would not follow the screen by themselves.
    s->playingObj = board;
    engine::Image* top = engine::UIFactory::CreateImage("Hud", go, {0, 760}, {1080, 400}, Color::White(),
                                                        engine::Resources::LoadSprite("Res/Puzzle/hud_top"));
    top->m_bRaycastTarget = false;
    GameObject* hud = top->gameObject();
    OnClick(ui::IconButton("BtnBack", hud, {-440, 86}, 130, "Res/Puzzle/icon_back"), [] {
        if (auto* m = engine::ScreenManager::GetInstance()) m->Back();
    });
    // Opening the popup is enough to stop the board: its OnShowing sets the pause.
    OnClick(ui::IconButton("BtnPause", hud, {440, 86}, 130, "Res/Puzzle/icon_pause"), [] {
        if (auto* p = engine::PopupManager::GetInstance()) p->Show(kPopupPause);
    });
    // The labels belong to the game manager from here on; the texts given now are placeholders
    // until it writes the real values.
    gm->packText = ui::Label("PackText", hud, {0, 130}, {600, 60}, "", 44, ui::Pale());
    ui::Label("LevelCaption", hud, {0, 70}, {400, 50}, ui::Tr(14007, "LEVEL"), 34, ui::Gold())->m_bBold = true;
    gm->levelText = ui::Label("LevelText", hud, {0, 10}, {400, 90}, "", 80, Color::White());
    gm->levelText->m_bBold = true;
    ui::Label("MoveCaption", hud, {-300, -70}, {300, 50}, ui::Tr(14008, "MOVES"), 34, ui::Gold())->m_bBold = true;
    gm->moveText = ui::Label("MoveText", hud, {-300, -128}, {300, 70}, "0", 60, Color::White());
    ui::Label("BestCaption", hud, {300, -70}, {300, 50}, ui::Tr(14009, "BEST / GOAL"), 34, ui::Gold())->m_bBold = true;
    gm->bestMoveText = ui::Label("BestText", hud, {300, -128}, {300, 70}, "--", 60, Color::White());

    // The three buttons go to the booster manager, not straight to the board, so that it can
    // handle the hint count before a hint is played.
    engine::ObjectRef<BoosterManager> b(booster);
    engine::Button* replay = ui::IconButton("BtnReplay", go, {-300, -760}, 170, "Res/Puzzle/icon_replay", ui::Tr(14010, "Restart"));
    engine::Button* hint = ui::IconButton("BtnHint", go, {0, -760}, 170, "Res/Puzzle/icon_hint", ui::Tr(14011, "Hint"));
    engine::Button* undo = ui::IconButton("BtnUndo", go, {300, -760}, 170, "Res/Puzzle/icon_undo", ui::Tr(14012, "Undo"));
    OnClick(replay, [b] {
        if (BoosterManager* m = b.Get()) m->OnEventReplay();
    });
    OnClick(hint, [b] {
        if (BoosterManager* m = b.Get()) m->OnEventHint();
    });
    OnClick(undo, [b] {
        if (BoosterManager* m = b.Get()) m->OnEventUndo();
    });
    engine::Image* badge = engine::UIFactory::CreateImage("Count", hint->gameObject(), {62, 62}, {78, 78}, Color::White(),
                                                          engine::Resources::LoadSprite("Res/Puzzle/badge"));
    // The badge covers a corner of the hint button. Without this it would catch the taps meant for
    // the button below.
    badge->m_bRaycastTarget = false;
    booster->hintText = ui::Label("HintText", badge->gameObject(), {0, 0}, {78, 78}, "", 36, Color::White());
    booster->hintText->m_bBold = true;
    // The order is fixed: Sync asks the rules for button 0, 1 and 2, meaning replay, hint and
    // undo. Swapping entries would enable the wrong button.
    pm->buttonsInGame = {replay, hint, undo};
}

// Builds the five popups in separate blocks, each with its own local names. A popup is made by
// AddPopup, gets its panel, and closes through a reference to itself.
void BuildPopups(GameObject* parent, engine::PopupManager* mgr, SoundManager* soundManager) {
    // Settings: the puzzle's own music and sound switches.
    {
        auto* p = AddPopup<PopupSettings>(parent, "Settings", kPopupSettings, mgr);
        GameObject* panel = ui::PopupBody(p->gameObject(), {820, 780}, ui::Tr(10115, "Settings"));
        engine::Button* music = ui::IconButton("BtnMusic", panel, {-160, 40}, 200, "Res/Puzzle/icon_music_on", ui::Tr(10116, "Music"));
        engine::Button* sound = ui::IconButton("BtnSound", panel, {160, 40}, 200, "Res/Puzzle/icon_sound_on", ui::Tr(10117, "Sound"));
        OnClick(music, [] {
            if (SoundManager* s = SoundManager::GetInstance()) s->OnEventMusic();
        });
        OnClick(sound, [] {
            if (SoundManager* s = SoundManager::GetInstance()) s->OnEventSound();
        });
        // The sound manager keeps lists of button images, so further buttons for the same switch
        // can be added.
        soundManager->buttonMusic.emplace_back(music->gameObject()->GetComponent<engine::Image>());
        soundManager->buttonSound.emplace_back(sound->gameObject()->GetComponent<engine::Image>());
        engine::ObjectRef<PopupSettings> ref(p);
        OnClick(ui::CaptionButton("BtnClose", panel, {0, -270}, {440, 130}, ui::Blue(), ui::Tr(14014, "Close")), [ref] {
            if (PopupSettings* s = ref.Get()) s->Hide();
        });
    }
    // Win: the stars, the moves and the best.
    {
        auto* p = AddPopup<PopupWin>(parent, "Win", kPopupWin, mgr);
        GameObject* panel = ui::PopupBody(p->gameObject(), {880, 1000}, ui::Tr(14015, "Level complete!"));
        // Shared by the empty slot and the star above it, so the two line up. The middle one sits
        // 50 higher than its neighbours.
        const Vec2 at[3] = {{-230, 190}, {0, 240}, {230, 190}};
        for (int i = 0; i < 3; ++i) {
            // The slot is made before its star under the same parent, so the star is drawn over
            // it. Slots stay visible, and a star not earned leaves its slot showing.
            engine::UIFactory::CreateImage("StarSlot_" + std::to_string(i), panel, at[i], {200, 200}, Color::White(),
                                           engine::Resources::LoadSprite("Res/Puzzle/star_off"))
                ->m_bRaycastTarget = false;
            engine::Image* star = engine::UIFactory::CreateImage("Star_" + std::to_string(i), panel, at[i], {200, 200},
                                                                 Color::White(),
                                                                 engine::Resources::LoadSprite("Res/Puzzle/star_on"));
            star->m_bRaycastTarget = false;
            // The order of this list is the order in which the stars pop in, from left to right.
            // Its length also caps the star count in PopupWin::OnShowing.
            p->stars.emplace_back(star->gameObject());
        }
        p->moveText = ui::Label("MoveText", panel, {0, 10}, {700, 80}, "", 56, Color::White());
        p->bestMoveText = ui::Label("BestText", panel, {0, -70}, {700, 70}, "", 48, ui::Pale());
        engine::ObjectRef<PopupWin> ref(p);
        // The popup's own methods close it before moving on, so no separate Hide is needed here.
        OnClick(ui::CaptionButton("BtnNext", panel, {0, -240}, {540, 150}, ui::Green(), ui::Tr(14018, "Next"), 60), [ref] {
            if (PopupWin* w = ref.Get()) w->OnEventNext();
        });
        OnClick(ui::CaptionButton("BtnLevels", panel, {0, -400}, {540, 126}, ui::Blue(), ui::Tr(14019, "Levels")), [ref] {
            if (PopupWin* w = ref.Get()) w->OnEventLevels();
        });
    }
    // Lock: the stars collected so far.
    {
        auto* p = AddPopup<PopupLock>(parent, "Lock", kPopupLock, mgr);
        GameObject* panel = ui::PopupBody(p->gameObject(), {820, 760}, ui::Tr(10070, "Locked"));
        engine::UIFactory::CreateImage("LockIcon", panel, {0, 130}, {170, 170}, Color::White(),
                                       engine::Resources::LoadSprite("Res/Puzzle/lock"))
            ->m_bRaycastTarget = false;
        ui::Label("Caption", panel, {0, -5}, {700, 60}, ui::Tr(14020, "Stars collected"), 44, ui::Pale());
        // Starts at "0" and is overwritten by ShowStarHaveText.
        p->starHaveText = ui::Label("StarHave", panel, {0, -80}, {700, 90}, "0", 72, ui::Gold());
        p->starHaveText->m_bBold = true;
        ui::Label("Explain", panel, {0, -160}, {760, 56}, ui::Tr(14021, "Win more levels to open this pack"), 38, ui::Pale());
        engine::ObjectRef<PopupLock> ref(p);
        OnClick(ui::CaptionButton("BtnClose", panel, {0, -270}, {440, 130}, ui::Blue(), ui::Tr(14014, "Close")), [ref] {
            if (PopupLock* l = ref.Get()) l->Hide();
        });
    }
    // Pause: the board waits while it is open.
    {
        auto* p = AddPopup<PopupPause>(parent, "Pause", kPopupPause, mgr);
        GameObject* panel = ui::PopupBody(p->gameObject(), {820, 780}, ui::Tr(14022, "Paused"));
        engine::ObjectRef<PopupPause> ref(p);
        // Closing is all that Resume needs, since the popup's OnHiding lifts the pause.
        OnClick(ui::CaptionButton("BtnResume", panel, {0, 100}, {540, 140}, ui::Green(), ui::Tr(14023, "Resume"), 56), [ref] {
            if (PopupPause* x = ref.Get()) x->Hide();
        });
        OnClick(ui::CaptionButton("BtnRestart", panel, {0, -60}, {540, 126}, ui::Blue(), ui::Tr(14010, "Restart")), [ref] {
            // The popup is told to close before the replay is asked for, because closing is what
            // lifts the board's pause.
            if (PopupPause* x = ref.Get()) x->Hide();
            if (BoosterManager* b = BoosterManager::GetInstance()) b->OnEventReplay();
        });
        OnClick(ui::CaptionButton("BtnLevels", panel, {0, -210}, {540, 126}, Color::FromRgb(0x5A6B8C), ui::Tr(14019, "Levels")), [ref] {
            if (PopupPause* x = ref.Get()) x->Hide();
            if (auto* s = engine::ScreenManager::GetInstance()) s->Back();
        });
    }
    // Consent.
    {
        auto* p = AddPopup<PopupGDPR>(parent, "GDPR", kPopupGDPR, mgr);
        GameObject* panel = ui::PopupBody(p->gameObject(), {860, 700}, ui::Tr(14024, "Your data"));
        engine::Text* t = ui::Label("Text", panel, {0, 20}, {740, 300},
                                    ui::Tr(14025, "The puzzle keeps your stars and best moves on this device only."), 42, ui::Pale());
        // The sentence is longer than the label is wide, so it has to break into lines.
        t->m_bWrap = true;
        engine::ObjectRef<PopupGDPR> ref(p);
        OnClick(ui::CaptionButton("BtnOk", panel, {0, -240}, {440, 130}, ui::Green(), ui::Tr(10069, "OK")), [ref] {
            if (PopupGDPR* g = ref.Get()) g->Hide();
        });
    }
}

}  // namespace

LastWin& LastPuzzleWin() {
    // A static inside the function outlives the scene, so the report can still show the last win
    // after the puzzle is left. The caller gets a reference it can write through.
    static LastWin s;
    return s;
}

// The order of the steps is the main rule here: objects that others store or count come first. The
// board and packs precede the managers' wiring, and the managers precede the interface.
void BuildPuzzleScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    // The ad and analytics wrappers live across scene loads (made once).
    monetization::ZelIronSourceManager::Ensure();
    monetization::ZelAnalyticsManager::Ensure();
    // Asked once, so the game manager and the booster manager start with the same answer.
    const bool testMode = PuzzleTestModeOn();

    GameObject* camObj = GameObject::Create("Main Camera");
    // Centred on the board and set back to z -10, looking at the sprites, which lie at z 0.
    camObj->GetTransform().SetPosition({kBoardCentre, kBoardCentre, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->m_backgroundColor = Color::FromRgb(0x1B2340);
    auto* fit = camObj->AddComponent<CameraSize>();
    fit->cameraObj = cam;
    fit->sizeCamera = kSizeCamera;
    fit->sizeCameraInBoard10x12 = kSizeBoard10x12;
    // The size is worked out right away from the same two values the fitting component received,
    // so the camera already fits when the scene is first drawn.
    cam->m_fOrthographicSize = FitOrthographicSize(engine::Screen::Width(), engine::Screen::Height(), kSizeCamera,
                                                   kSizeBoard10x12);

    // The board: backdrop and frame (off until the board screen shows it),
    // the exit arrow, the blocks' parent and the hint hand.
    GameObject* board = GameObject::Create("Board");
    WorldSprite("Backdrop", board, "Res/Puzzle/board_bg", {kBoardCentre, kBoardCentre}, {7.3f, 13.0f}, -20);
    // Seven units around 2.5 reach from -1 to 6. The cells themselves cover -0.5 to 5.5, which
    // leaves a rim of half a cell on each side.
    WorldSprite("Frame", board, "Res/Puzzle/board", {kBoardCentre, kBoardCentre}, {7.0f, 7.0f}, -10);
    board->SetActive(false);
    // The last column ends at 5.5. With a width of 0.46 the arrow begins at 5.78 - 0.23 = 5.55,
    // just outside the board on the exit row. It has no parent, so it is not switched together
    // with the board; Sync shows it when the rules say so.
    GameObject* arrow = WorldSprite("ExitArrow", nullptr, "Res/Puzzle/exit_arrow", {5.78f, (float)kExitRow}, {0.46f, 0.46f}, -5);
    arrow->SetActive(false);
    GameObject* blocks = GameObject::Create("BlockContainer");
    GameObject* hand = WorldSprite("Hand", nullptr, "Res/Puzzle/hand", {PlayingRules::kHandRest, PlayingRules::kHandRest},
                                   {1.1f, 1.1f}, 30);
    // The hand's fingertip is its picture's upper-left part: it points at the cell.
    hand->transform()->SetPosition({PlayingRules::kHandRest, PlayingRules::kHandRest, 0});
    // Added before the object is switched off. Sync passes the hand's end points through
    // HandMove::GetInstance and skips that step when there is none.
    hand->AddComponent<HandMove>();
    hand->SetActive(false);

    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Must be filled before BuildLevelScreen below, which makes one view for each entry.
    gm->gameModeInfors = LoadPackFiles();
    gm->testMode = testMode;
    auto* pm = GameObject::Create("PlayingManager")->AddComponent<PlayingManager>();
    // Without a container the playing manager would put the blocks under its own object; the arrow
    // and the hand are skipped in Sync when not set.
    pm->blockContainer = blocks;
    pm->arrowImage = arrow;
    pm->handObj = hand;
    auto* booster = GameObject::Create("BoosterManager")->AddComponent<BoosterManager>();
    booster->testMode = testMode;

    // The interface: screens under popups.
    GameObject* canvas = engine::UIFactory::CreateCanvas("PuzzleCanvas", 0);
    auto* screens = canvas->AddComponent<engine::ScreenManager>();
    screens->m_strHomeScreenId = kScreenMain;
    auto* popups = canvas->AddComponent<engine::PopupManager>();
    // The screens' root is made before the popups' root under the same canvas, so popups are drawn
    // over whichever screen is open.
    GameObject* screenRoot = ui::Fill("Screens", canvas);
    GameObject* popupRoot = ui::Fill("Popups", canvas);
    BuildMainScreen(screenRoot, screens);
    BuildPackScreen(screenRoot, screens);
    BuildLevelScreen(screenRoot, screens, (int)gm->gameModeInfors.size());
    BuildGameScreen(screenRoot, screens, board, gm, booster, pm);
    BuildPopups(popupRoot, popups, sound);
    // Added last, when every screen and popup is registered and the managers hold their labels.
    canvas->AddComponent<ScreenNavigation>();
}

// The managers are looked up inside the callback, each time a report is made. Registering
// therefore needs no scene, and one registration stays valid when scenes come and go.
void RegisterPuzzleReport() {
    engine::Report::Add("puzzle", [](engine::Json& r) {
        engine::Json p = engine::Json::object();
        GameManager* gm = GameManager::GetInstance();
        auto* screens = engine::ScreenManager::GetInstance();
        p["scene"] = gm != nullptr;
        p["test_mode"] = PuzzleTestModeOn();
        p["screen"] = screens ? screens->CurrentScreenId() : "";
        engine::Json open = engine::Json::array();
        if (auto* popups = engine::PopupManager::GetInstance())
            for (const char* id : {kPopupSettings, kPopupWin, kPopupLock, kPopupPause, kPopupGDPR})
                if (popups->IsShowing(id)) open.push_back(id);
        p["popups"] = open;
        // Without a game manager or a level the numbers fall back to values that can't be mistaken
        // for a choice: -1 for a pack and 0 for a level.
        p["pack"] = gm ? gm->levelGameMode : -1;
        p["level"] = gm && gm->CurrentLevel ? gm->CurrentLevel->levelStage : 0;
        p["level_pack"] = gm && gm->CurrentLevel ? gm->CurrentLevel->gameMode : -1;
        p["level_shown"] = gm && gm->CurrentLevel ? gm->CurrentLevel->levelShowStage : 0;
        p["moves"] = gm ? gm->move : 0;
        PlayingManager* pm = PlayingManager::GetInstance();
        p["won"] = pm ? pm->Rules().IsWin() : false;
        // Without the booster manager the count is read from the preferences, with the default for
        // a player who has none saved.
        p["hints"] = BoosterManager::GetInstance() ? BoosterManager::GetInstance()->hintNumber
                                                   : engine::Preferences::GetInt(BoosterManager::HINT_KEY,
                                                                                 BoosterManager::kDefaultHints);
        engine::Json packs = engine::Json::array();
        if (gm) {
            for (const GameModeInfor& info : gm->gameModeInfors)
                packs.push_back({{"id", info.idGameMode},
                                 {"name", info.nameGameMode},
                                 {"stars", info.totalStarInMode},
                                 {"reached", info.currentLevel},
                                 {"open", gm->IsPackOpen(info.idGameMode)}});
        } else {
            // Without the scene the packs are counted by their files, from 0 up to the first gap:
            // if pack_2.json is absent, pack_3.json is not looked for. These entries carry no name
            // and no open state, as both come from the game manager.
            for (int k = 0; engine::Files::Exists(engine::Files::AssetFile("Puzzle/pack_" + std::to_string(k) + ".json"));
                 ++k)
                packs.push_back({{"id", k},
                                 {"stars", engine::Preferences::GetInt(GameManager::TotalStarKey(k), 0)},
                                 {"reached", engine::Preferences::GetInt(GameManager::ModeKey(k), 1)}});
        }
        p["packs"] = packs;
        const LastWin& w = LastPuzzleWin();
        // Null tells "no win yet" apart from a win with low numbers.
        if (w.any)
            p["last_win"] = {{"pack", w.pack}, {"level", w.level}, {"stars", w.stars}, {"moves", w.moves}, {"best", w.best}};
        else
            p["last_win"] = nullptr;
        if (pm) {
            engine::Json board = engine::Json::object();
            // The distance between two neighbouring cell centres on screen is the cell size,
            // rounded to hundredths: 150.126 becomes 150.13. The origin is rounded to tenths.
            // Without a camera both points are zero, and so is the size.
            const engine::Vec2 o = pm->CellToScreen(0, 0), one = pm->CellToScreen(1, 0);
            board["cell_px"] = std::round((one.x - o.x) * 100) / 100;
            board["origin"] = {{"x", std::round(o.x * 10) / 10}, {"y", std::round(o.y * 10) / 10}};
            engine::Json list = engine::Json::array();
            // Inactive blocks are left out, so a position in this list equals the block's index
            // only while no earlier block is inactive. The hints below name blocks by the rules'
            // own index.
            for (const auto& b : pm->Rules().Blocks())
                if (b.active)
                    list.push_back({{"x", b.cell.x},
                                    {"y", b.cell.y},
                                    {"length", b.cell.length},
                                    {"horizontal", b.cell.horizontal},
                                    {"main", b.cell.main}});
            board["blocks"] = list;
            engine::Json hints = engine::Json::array();
            for (const HintInfor& h : pm->Rules().Hints()) hints.push_back({{"block", h.blockIndex}, {"move", h.numberMove}});
            board["hints"] = hints;
            p["board"] = board;
        }
        // Set at the end, when the section is complete.
        r["puzzle"] = p;
    });
}

}  // namespace puzzle
