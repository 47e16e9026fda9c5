/*
 * Drives the puzzle's screens from a timed home screen through the pack list and level pages to
 * the board, and handles the back key between them. Choosing a pack or level stores that choice in
 * GameManager, and the next screen reads it from there when it is shown, so the choice must be in
 * place before it is needed. Pack rows, level pages and thumbnail pictures are built once and then
 * refilled with new data. Delayed work goes through object references or fresh singleton lookups
 * and checks the current state before it acts.
 */
#include "puzzle/PuzzleScreens.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "puzzle/GameManager.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzlePopups.h"
#include "puzzle/PuzzleUI.h"
#include "puzzle/SoundManager.h"

namespace puzzle {

namespace {

// Callers test both results for null before using them.
engine::ScreenManager* Screens() { return engine::ScreenManager::GetInstance(); }
engine::PopupManager* Popups() { return engine::PopupManager::GetInstance(); }

// The pictures must stay in the order of the kind numbers that ShowThumbnail gets from
// GetBlockType. A number outside the table is pulled to its nearest end, so 7 gives block_main and
// -1 gives block_h2.
const char* ThumbPicture(int kind) {
    static const char* kPictures[] = {"Res/Puzzle/block_h2", "Res/Puzzle/block_h3", "Res/Puzzle/block_v2",
                                      "Res/Puzzle/block_v3", "Res/Puzzle/block_main"};
    return kPictures[std::clamp(kind, 0, 4)];
}

}  // namespace

// ---- home screen ------------------------------------------------------------------------

void MainScreen::Awake() {
    // The move to the pack screen waits on a timer started once in Awake, not on each show.
    engine::TimedSequence::Create(gameObject())
        ->Interval(kShowPackSeconds)
        ->Callback([] {
            // The player may have left the home screen before the timer ends. Without the id test
            // the callback would pull them from wherever they are to the pack screen.
            if (auto* s = Screens(); s && s->CurrentScreenId() == kScreenMain) s->Show(kScreenPack);
        })
        ->Play();
}

void MainScreen::ShowPopupSeting() {
    if (auto* p = Popups()) p->Show(kPopupSettings);
}

// ---- pack screen ------------------------------------------------------------------------

engine::GameObject* PackListItem::Template(engine::GameObject* parent) {
    using engine::UIFactory;
    // Builds one empty row and wires its parts into the item. Texts start blank because the row
    // doesn't know its pack yet: Initialize gives it the index and Setup fills it in.
    engine::Image* bg = UIFactory::CreateImage("PackRow", parent, {0, 0}, {960, 250}, engine::Color::White(),
                                               engine::Resources::LoadSprite("Res/Puzzle/pack_row"));
    engine::GameObject* go = bg->gameObject();
    auto* item = go->AddComponent<PackListItem>();
    auto* btn = go->AddComponent<engine::Button>();
    btn->m_fPressedScale = 1.02f;
    go->AddComponent<ButtonSound>();
    // The item is also passed as the second argument, next to the handler that captures it as a
    // raw pointer, so the subscription is tied to the object it calls.
    btn->eventOnClick.Subscribe([item] { item->OnEventClicked(); }, item);
    item->banner = UIFactory::CreateImage("Banner", go, {-340, 0}, {210, 210}, engine::Color::White());
    item->gameModeText = ui::Label("Name", go, {60, 50}, {560, 80}, "", 60, engine::Color::White(),
                                   engine::TextAnchor::MiddleLeft);
    item->gameModeText->m_bBold = true;
    engine::GameObject* progress = UIFactory::CreateRect("ShowLevel", go, {60, -45}, {560, 70});
    item->showLevel = progress;
    UIFactory::CreateImage("Icon", progress, {-250, 0}, {60, 60}, engine::Color::White(),
                           engine::Resources::LoadSprite("Res/Puzzle/icon_levels"));
    item->levelText = ui::Label("LevelText", progress, {50, 0}, {520, 70}, "", 44, ui::Pale(),
                                engine::TextAnchor::MiddleLeft);
    engine::GameObject* lock = UIFactory::CreateRect("Locked", go, {0, 0}, {960, 250});
    item->locked = lock;
    engine::Image* badge = UIFactory::CreateImage("Badge", lock, {330, 0}, {190, 190}, engine::Color::White(),
                                                  engine::Resources::LoadSprite("Res/Puzzle/lock_badge"));
    item->rectLocked = badge->gameObject();
    item->starRequestText = ui::Label("StarRequest", badge->gameObject(), {22, -50}, {130, 56}, "", 40,
                                      engine::Color::White());
    item->starRequestText->m_bBold = true;
    // Setup looks this label up by the name "Hint" under the lock object, as no field holds it. If
    // it is renamed or moved, the lookup finds nothing and the text stays blank.
    ui::Label("Hint", lock, {-10, -45}, {420, 70}, "", 38, ui::Grey(), engine::TextAnchor::MiddleLeft);
    return go;
}

// The list data is just the pack's index, as pushed by PackScreen::Show. Anything other than an
// integer becomes -1, which makes Setup and OnEventClicked return early.
void PackListItem::Initialize(const engine::Json& data) {
    pack = data.is_number_integer() ? data.get<int>() : -1;
}

// Refills the row from GameManager's present state, so it can run again after stars or levels have
// changed. With no manager or a bad index, only the badge scale is reset.
void PackListItem::Setup(const engine::Json& data, bool isExpanded) {
    // ScaleBoardLocked animates this badge, so a refresh in the middle of it would otherwise start
    // from an enlarged size.
    if (engine::GameObject* r = rectLocked.Get()) r->GetTransform().SetLocalScale({1, 1, 1});
    GameManager* gm = GameManager::GetInstance();
    if (!gm || pack < 0 || pack >= (int)gm->gameModeInfors.size()) return;
    const GameModeInfor& info = gm->gameModeInfors[pack];
    if (engine::Image* b = banner.Get()) b->SetSprite(engine::Resources::LoadSprite(info.bannerGameMode));
    if (engine::Text* t = gameModeText.Get()) t->SetText(ui::PackName(info.idGameMode, info.nameGameMode));
    unlock = gm->IsPackOpen(pack);
    if (engine::GameObject* g = locked.Get()) g->SetActive(!unlock);
    if (engine::GameObject* g = showLevel.Get()) g->SetActive(unlock);
    // A pack without a level list counts as zero levels, and the cap below then shows "0/0".
    const int count = gm->GetLevelGameMode(pack) ? (int)gm->GetLevelGameMode(pack)->size() : 0;
    // A completed pack's reached level lies past its last level.
    const int reached = std::min(gm->GetLevelCompleteMode(pack), count);
    // With 40 levels and a reached level of 41 this shows "40/40". With a reached level of 12 it
    // shows "12/40".
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(reached) + "/" + std::to_string(count));
    if (engine::Text* t = starRequestText.Get()) t->SetText(std::to_string(info.starRequest));
    if (engine::GameObject* lock = locked.Get())
        if (auto* hint = lock->Find("Hint"))
            if (auto* t = hint->GetComponent<engine::Text>())
                t->SetText(ui::Tr(14006, "Needs {0} stars", {std::to_string(info.starRequest)}));
}

// An open pack is selected and leads to the level screen. A locked one only raises the lock popup
// and leaves the earlier selection untouched.
void PackListItem::OnEventClicked() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm || pack < 0 || pack >= (int)gm->gameModeInfors.size()) return;
    if (!gm->IsPackOpen(pack)) {
        engine::TimedSequence::Create(gameObject())
            ->Callback([] {
                // The callback captures nothing and looks the singletons up when it runs. The star
                // total is written before the popup is shown, so it opens with the current number.
                GameManager* g = GameManager::GetInstance();
                if (PopupLock* lock = PopupLock::GetInstance(); lock && g) lock->ShowStarHaveText(g->TotalStarEarnAllMode());
                if (auto* p = Popups()) p->Show(kPopupLock);
            })
            ->Interval(0.3f)
            ->Play();
        return;
    }
    // LevelScreen::Show takes its title from GAME_MODE and its pack from GameManager, so both are
    // set before the screen is asked to show.
    GameManager::GAME_MODE = ui::PackName(gm->gameModeInfors[pack].idGameMode, gm->gameModeInfors[pack].nameGameMode);
    gm->SelectedGameMode(pack);
    if (auto* s = Screens()) s->Show(kScreenLevels);
}

// Pulses the badge: 0.3 s up to 1.2, 0.3 s held, 0.3 s back to 1.0, so 0.9 s in all. It does
// nothing if the badge is gone.
void PackListItem::ScaleBoardLocked() {
    engine::GameObject* r = rectLocked.Get();
    if (!r) return;
    auto seq = engine::Sequence::Create(r);
    seq->Append(engine::Tween::Scale(r, 1.2f, 0.3f))->AppendInterval(0.3f)->Append(engine::Tween::Scale(r, 1.0f, 0.3f));
}

// The rows are created on the first show that finds a GameManager. Later shows refresh the
// existing rows, because the open packs and the stars may have changed since.
void PackScreen::Show(bool back, bool immediate) {
    GameManager* gm = GameManager::GetInstance();
    if (!list.Created() && gm) {
        std::vector<engine::Json> data;
        // Each entry is the pack's position in gameModeInfors, which PackListItem::Initialize
        // reads back as its index.
        for (size_t i = 0; i < gm->gameModeInfors.size(); ++i) data.push_back((int)i);
        list.Create(data, PackListItem::Template, listContainer.Get(), scrollView.Get(), expandAnimDuration);
    } else {
        list.RefreshAll();
    }
    if (engine::Text* t = starText.Get(); t && gm) t->SetText(gm->TotalStarInAllMode());
    UIScreen::Show(back, immediate);
}

// ---- level tiles and pages ------------------------------------------------------------

engine::Image* LevelListItem::TakeImage(int kind) {
    // An inactive picture counts as free, so users must deactivate what they drop and activate
    // what they take before asking again. Otherwise the same picture would be handed out twice.
    // References to destroyed pictures are skipped.
    for (auto& ref : pools[kind])
        if (engine::Image* img = ref.Get(); img && !img->gameObject()->ActiveSelf()) return img;
    engine::Image* img = engine::UIFactory::CreateImage("Thumb", blockContainer.Get(), {0, 0}, {10, 10},
                                                        engine::Color::White(),
                                                        engine::Resources::LoadSprite(ThumbPicture(kind)));
    img->m_bRaycastTarget = false;
    pools[kind].emplace_back(img);
    return img;
}

// Binds the tile to a level and sets its locked, current or completed look. A null level clears
// the blocks and the binding, and leaves the rest of the look as it was.
void LevelListItem::Setup(Level* level) {
    // Switching the old blocks off returns them to the pools. It happens at once, so the former
    // level's blocks don't show during the thumbnail delay.
    for (auto& ref : blockObjsInLevel)
        if (engine::Image* img = ref.Get()) img->gameObject()->SetActive(false);
    blockObjsInLevel.clear();
    dataObject = level;
    if (!level) return;
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(level->levelShowStage));
    level->Load();
    GameManager* gm = GameManager::GetInstance();
    // Without a GameManager the reached level is taken as 1, so stage 1 is current and later
    // stages are locked.
    const int r = gm ? gm->GetLevelCompleteMode(level->gameMode) : 1;
    const int s = level->levelStage;
    // Exactly one of the three flags is true. With a reached level of 5, stage 4 is completed,
    // stage 5 is current and stage 6 is locked.
    locked = r < s;
    current = r == s;
    completed = s < r;
    if (engine::GameObject* g = lockedObj.Get()) g->SetActive(locked);
    if (engine::GameObject* g = fadeObj.Get()) g->SetActive(locked);
    if (engine::GameObject* g = starObj.Get()) g->SetActive(completed);
    if (engine::GameObject* g = completeObj.Get()) g->SetActive(completed);
    if (engine::GameObject* g = highLightObj.Get()) g->SetActive(current);
    if (completed) {
        // Star pictures are refreshed only for completed levels, since the star row is hidden
        // otherwise. A result of 2 lights the first two and leaves the third off.
        const int b = level->GetStar();
        for (int i = 0; i < (int)starsLight.size(); ++i)
            if (engine::Image* img = starsLight[i].Get())
                img->SetSprite(engine::Resources::LoadSprite(i < b ? "Res/Puzzle/star_on" : "Res/Puzzle/star_off"));
    }
    engine::ObjectRef<LevelListItem> self(this);
    // The drawing is put off by kThumbnailDelay. If the tile is rebound meanwhile, the earlier
    // call draws whatever level is bound when it runs, and the reference covers a tile destroyed
    // before then.
    engine::DelayedCall::Run(gameObject(), kThumbnailDelay, [self] {
        if (LevelListItem* t = self.Get()) t->ShowThumbnail();
    });
}

// Draws the bound level as a small board from the records that Setup had loaded. It first frees
// the pictures in use, so several pending calls for one tile don't stack blocks on each other.
void LevelListItem::ShowThumbnail() {
    if (!dataObject || !blockContainer.Get()) return;
    for (auto& ref : blockObjsInLevel)
        if (engine::Image* img = ref.Get()) img->gameObject()->SetActive(false);
    blockObjsInLevel.clear();
    std::vector<BlockInfor>& records = dataObject->levelData.blockInfors;
    const float half = kThumbCell * kGridWidth * 0.5f;
    // The last record is not drawn as a block. Writing the test as i + 1 < size also keeps an
    // empty list from wrapping around, which size() - 1 would do with an unsigned type.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        BlockInfor& r = records[i];
        // The main block is recognised by position alone: it must be the first record.
        const bool main = i == 0;
        const int kind = (int)GetBlockType(r.IsPortrait(), r.GetMax(), main);
        const int len = KindLength((BlockKind)kind);
        const bool h = KindHorizontal((BlockKind)kind);
        // r refers to the level's own record, so the cap at 5 is written into the level data and
        // not just used for this drawing.
        if (r.y > 5) r.y = 5;
        if (r.x > 5) r.x = 5;
        engine::Image* img = TakeImage(kind);
        img->gameObject()->SetActive(true);
        auto* rt = img->GetRectTransform();
        rt->SetSizeDelta(h ? engine::Vec2{len * kThumbCell, kThumbCell} : engine::Vec2{kThumbCell, len * kThumbCell});
        // Centred on the cells it covers, from its origin cell (x, y).
        const float cx = (r.x + (h ? len * 0.5f : 0.5f)) * kThumbCell - half;
        // The positions are measured from the board's centre, hence the subtraction of half. A
        // horizontal block of length 2 at x = 1, y = 2 gets its centre 2 cells across and 2.5
        // cells up from the corner, before half is taken off.
        const float cy = (r.y + (h ? 0.5f : len * 0.5f)) * kThumbCell - half;
        rt->SetAnchoredPosition({cx, cy});
        blockObjsInLevel.emplace_back(img);
    }
}

// Locked tiles ignore the press. The current level and completed ones can both be played.
void LevelListItem::OnEventClicked() {
    if (locked || !dataObject) return;
    GameManager* gm = GameManager::GetInstance();
    if (!gm) return;
    // GameScreen::Show puts the start of the board off by kBoardDelay, which leaves the lines
    // below to set the level after the screen change is requested.
    if (auto* s = Screens()) s->Show(kScreenGame);
    gm->CurrentLevel = dataObject;
    gm->PlayGame();
}

engine::GameObject* LevelPage::Template(engine::GameObject* parent) {
    using engine::UIFactory;
    engine::GameObject* go = UIFactory::CreateRect("LevelPage", parent, {0, 0}, {0, 0});
    // The page is created with zero size and takes its size from its parent by stretching.
    go->GetComponent<engine::RectTransform>()->Stretch();
    auto* page = go->AddComponent<LevelPage>();
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    // Three columns of 300 with two gaps of 24 make a block 948 wide, and each row lies 284 below
    // the one before.
    grid->m_vCellSize = {300, 262};
    grid->m_vSpacing = {24, 22};
    grid->m_eConstraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->m_nConstraintCount = 3;
    grid->m_eChildAlignment = engine::TextAnchor::UpperCenter;
    grid->m_padding.m_fTop = 10;
    page->Initialized();
    return go;
}

// Builds the page's fixed set of tiles. The test for existing tiles makes a second call harmless.
void LevelPage::Initialized() {
    using engine::UIFactory;
    if (!levelListItems.empty()) return;
    for (int i = 0; i < kTiles; ++i) {
        engine::Image* bg = UIFactory::CreateImage("Tile_" + std::to_string(i), gameObject(), {0, 0}, {300, 262},
                                                   engine::Color::White(), engine::Resources::LoadSprite("Res/Puzzle/tile"));
        engine::GameObject* tile = bg->gameObject();
        auto* item = tile->AddComponent<LevelListItem>();
        auto* btn = tile->AddComponent<engine::Button>();
        btn->m_fPressedScale = 1.04f;
        tile->AddComponent<ButtonSound>();
        btn->eventOnClick.Subscribe([item] { item->OnEventClicked(); }, item);
        engine::Image* hl = UIFactory::CreateImage("HighLight", tile, {0, 0}, {300, 262}, engine::Color::White(),
                                                   engine::Resources::LoadSprite("Res/Puzzle/tile_current"));
        // The pictures laid over a tile are not raycast targets, so presses are left to the tile's
        // background, which carries the button.
        hl->m_bRaycastTarget = false;
        item->highLightObj = hl->gameObject();
        engine::Image* well = UIFactory::CreateImage("Thumbnail", tile, {0, 18}, {170, 170}, engine::Color::White(),
                                                     engine::Resources::LoadSprite("Res/Puzzle/thumb_board"));
        well->m_bRaycastTarget = false;
        item->blockContainer = UIFactory::CreateRect("Blocks", well->gameObject(), {0, 0},
                                                     {LevelListItem::kThumbCell * 6, LevelListItem::kThumbCell * 6});
        engine::Image* badge = UIFactory::CreateImage("Number", tile, {-112, 100}, {84, 64}, ui::Ink());
        badge->m_bRaycastTarget = false;
        item->levelText = ui::Label("LevelText", badge->gameObject(), {0, 0}, {84, 64}, "", 36, engine::Color::White());
        item->levelText->m_bBold = true;
        engine::GameObject* stars = UIFactory::CreateRect("Stars", tile, {0, -98}, {240, 56});
        item->starObj = stars;
        for (int s = 0; s < 3; ++s) {
            // The stars are centred on the middle one, at x = -66, 0 and 66.
            engine::Image* star = UIFactory::CreateImage("Star_" + std::to_string(s), stars, {(s - 1) * 66.0f, 0}, {56, 56},
                                                         engine::Color::White(),
                                                         engine::Resources::LoadSprite("Res/Puzzle/star_off"));
            star->m_bRaycastTarget = false;
            item->starsLight.emplace_back(star);
        }
        engine::Image* done = UIFactory::CreateImage("Complete", tile, {112, 100}, {56, 56}, engine::Color::White(),
                                                     engine::Resources::LoadSprite("Res/Puzzle/icon_done"));
        done->m_bRaycastTarget = false;
        item->completeObj = done->gameObject();
        engine::Image* fade = UIFactory::CreateImage("Fade", tile, {0, 0}, {300, 262}, engine::Color(0.06f, 0.08f, 0.14f, 0.55f));
        fade->m_bRaycastTarget = false;
        item->fadeObj = fade->gameObject();
        engine::Image* lock = UIFactory::CreateImage("Locked", tile, {0, 18}, {110, 110}, engine::Color::White(),
                                                     engine::Resources::LoadSprite("Res/Puzzle/lock"));
        lock->m_bRaycastTarget = false;
        item->lockedObj = lock->gameObject();
        levelListItems.emplace_back(item);
    }
}

// Shows one tile for each level in the list and hides the surplus, as on a last page that is not
// full. Levels beyond the number of tiles are not shown.
void LevelPage::Show(const std::vector<Level*>& lv) {
    levels = lv;
    for (int i = 0; i < (int)levelListItems.size(); ++i) {
        LevelListItem* item = levelListItems[i].Get();
        if (!item) continue;
        const bool on = i < (int)lv.size();
        // The tile is activated before Setup, which starts a delayed call on the tile's object.
        item->gameObject()->SetActive(on);
        if (on) item->Setup(lv[i]);
    }
}

// ---- level screen ---------------------------------------------------------------------

void LevelScreen::Initialize() {
    // One container per pack, all empty: Show builds a pack's pages when that pack is first
    // opened.
    GameManager* gm = GameManager::GetInstance();
    levelPageContainers.assign(gm ? gm->gameModeInfors.size() : 0, LevelPageContainer{});
}

// Gives the scroll view of the pack on display, or null if the index has none. Paging code asks
// again each time, since the view changes with the pack.
engine::ScrollSnapRect* LevelScreen::View() const {
    if (currentPositionMode < 0 || currentPositionMode >= (int)scrollSnapRects.size()) return nullptr;
    return scrollSnapRects[currentPositionMode].Get();
}

// Switches to the selected pack's scroll view and moves to the page of the reached level. The
// order matters: currentPositionMode must be set before View() and the page methods, which all
// depend on it.
void LevelScreen::Show(bool back, bool immediate) {
    GameManager* gm = GameManager::GetInstance();
    // Every pack has its own scroll object, so all are switched off before the chosen one is
    // switched on.
    for (auto& ref : levelsScrollRect)
        if (engine::GameObject* g = ref.Get()) g->SetActive(false);
    if (engine::Text* t = title.Get()) t->SetText(GameManager::GAME_MODE);
    currentPositionMode = gm ? gm->levelGameMode : 0;
    if (engine::Text* t = starInGameMode.Get(); t && gm) t->SetText(gm->TotalStarInGameMode(currentPositionMode));
    if (currentPositionMode >= 0 && currentPositionMode < (int)levelsScrollRect.size())
        if (engine::GameObject* g = levelsScrollRect[currentPositionMode].Get()) g->SetActive(true);
    // Covers a container list that Initialize sized without a GameManager or for fewer packs.
    if ((int)levelPageContainers.size() <= currentPositionMode) levelPageContainers.resize(currentPositionMode + 1);
    LevelPageContainer& pack = levelPageContainers[currentPositionMode];
    engine::ScrollSnapRect* view = View();
    if (view && gm) {
        // Empty pages mark a pack not opened before. Init and the subscription run only on this
        // path, so reopening a pack doesn't add a second handler to its view.
        if (pack.pages.empty()) {
            view->Init(gm->GetTotalPageMode());
            for (int i = 0; i < kPageObjects; ++i) {
                engine::GameObject* page = nullptr;
                {
                    engine::CreationBatch batch;
                    page = LevelPage::Template(view->Content()->gameObject());
                }
                page->SetName("LevelPage_" + std::to_string(i));
                pack.pages.emplace_back(page->GetComponent<LevelPage>());
            }
            // The pages are filled before the subscription below, so this first jump doesn't reach
            // ResetPage through it.
            ShowCurrentLevelPage();
            engine::ObjectRef<LevelScreen> self(this);
            view->eventOnPageChanged.Subscribe(
                [self](int page) {
                    if (LevelScreen* s = self.Get()) s->ResetPage(page);
                },
                this);
        } else {
            ShowCurrentLevelPage();
        }
    }
    UpdatePageText();
    UIScreen::Show(back, immediate);
}

void LevelScreen::ShowCurrentLevelPage() {
    GameManager* gm = GameManager::GetInstance();
    engine::ScrollSnapRect* view = View();
    if (!gm || !view || !gm->CurrentGameMode) return;
    const int reached = gm->CurrentGameMode->currentLevel;
    // This rounds up and then counts from zero. If a page held 9 levels, level 9 would give page 0
    // and level 10 page 1. A reached level of 0 gives -1, which the clamp raises to 0.
    int page = (reached + GameManager::totalLevelInPage - 1) / GameManager::totalLevelInPage - 1;
    // A completed pack's reached level lies past its last page.
    page = std::clamp(page, 0, std::max(0, view->PageCount() - 1));
    view->JumpToPage(page);
    // A jump can land far from the pages now loaded, so all page objects are placed anew.
    ResetAllPage();
}

// Puts one page object into a slot of the scroll view and fills it with that page's levels.
// shownPage records the slot, and ResetPage relies on it to find pages.
void LevelScreen::Place(LevelPage* page, int slot) {
    GameManager* gm = GameManager::GetInstance();
    engine::ScrollSnapRect* view = View();
    if (!page || !view || !gm) return;
    // A pack of fewer than three pages has no slot for every page object:
    // those stay hidden.
    if (!view->PageSlot(slot)) {
        page->shownPage = -1;
        page->gameObject()->SetActive(false);
        return;
    }
    page->gameObject()->SetActive(true);
    view->AttachToPage(page->gameObject(), slot);
    page->shownPage = slot;
    page->Show(gm->GetListLevelPage(slot));
}

void LevelScreen::ResetAllPage() {
    engine::ScrollSnapRect* view = View();
    if (!view || currentPositionMode >= (int)levelPageContainers.size()) return;
    auto& pages = levelPageContainers[currentPositionMode].pages;
    const int c = view->CurrentPage();
    const int n = view->PageCount();
    // The pages cover the current one and its neighbours, and at either end the two nearest on the
    // inner side. With 5 pages, page 0 gives 0, 2, 1, page 2 gives 2, 1, 3 and page 4 gives 4, 3,
    // 2. In a short pack some numbers fall outside it, and Place hides those page objects.
    const int slots[kPageObjects] = {c, c == 0 ? 2 : c - 1, c == n - 1 ? c - 2 : c + 1};
    for (int k = 0; k < (int)pages.size() && k < kPageObjects; ++k) Place(pages[k].Get(), slots[k]);
    UpdatePageText();
}

// Handles a page change by moving only the page object left behind, where possible, so that the
// other two needn't be refilled. When the expected page isn't found it falls back to placing all
// of them.
void LevelScreen::ResetPage(int c) {
    engine::ScrollSnapRect* view = View();
    if (!view || currentPositionMode >= (int)levelPageContainers.size()) return;
    auto& pages = levelPageContainers[currentPositionMode].pages;
    const int n = view->PageCount();
    // Finds the active page object that shows a slot, or null.
    auto at = [&](int slot) -> LevelPage* {
        for (auto& ref : pages)
            if (LevelPage* p = ref.Get(); p && p->shownPage == slot && p->gameObject()->ActiveSelf()) return p;
        return nullptr;
    };
    if (c > 0 && c < n - 1) {
        if (!at(c)) {
            ResetAllPage();
            return;
        }
        if (!at(c - 1)) {
            // After a step back from page 3 to 2 the objects hold 2, 3 and 4. Page 1 is missing,
            // so the one on 4 moves there.
            if (LevelPage* p = at(c + 2))
                Place(p, c - 1);
            else
                ResetAllPage();
        } else if (!at(c + 1)) {
            // The mirror case: after a step forward from page 2 to 3 the objects hold 1, 2 and 3,
            // so the one on 1 moves to 4.
            if (LevelPage* p = at(c - 2))
                Place(p, c + 1);
            else
                ResetAllPage();
        }
    } else if (!at(c)) {
        // On the first or last page only the page itself is required. Arriving by one step from
        // its neighbour, its object is already in place and nothing moves.
        ResetAllPage();
    }
    UpdatePageText();
}

void LevelScreen::NextPage() {
    if (engine::ScrollSnapRect* v = View()) v->NextPage();
}

void LevelScreen::PreviousPage() {
    if (engine::ScrollSnapRect* v = View()) v->PreviousPage();
}

std::vector<int> LevelScreen::PagesShown(int pack) const {
    std::vector<int> out;
    if (pack < 0 || pack >= (int)levelPageContainers.size()) return out;
    // A destroyed page object is reported as -1, the same value Place gives a hidden one. A pack
    // not opened yet gives an empty list.
    for (const auto& ref : levelPageContainers[pack].pages) out.push_back(ref.Get() ? ref->shownPage : -1);
    return out;
}

void LevelScreen::UpdatePageText() {
    engine::ScrollSnapRect* view = View();
    // Pages count from 0 inside and from 1 on screen, so page 0 of 4 reads "1/4". With no view the
    // text is cleared.
    if (engine::Text* t = pageText.Get())
        t->SetText(view ? std::to_string(view->CurrentPage() + 1) + "/" + std::to_string(view->PageCount()) : "");
}

// ---- board screen ----------------------------------------------------------------------

void GameScreen::Show(bool back, bool immediate) {
    engine::ObjectRef<GameScreen> self(this);
    engine::DelayedCall::Run(gameObject(), kBoardDelay, [self] {
        GameScreen* s = self.Get();
        // The player may leave within the delay. Without this test the board would be switched on
        // again after Hide had switched it off.
        if (!s || !s->IsShown()) return;
        // The board object is activated before PlayGame is called, so the game doesn't start on an
        // inactive board.
        if (engine::GameObject* b = s->playingObj.Get()) b->SetActive(true);
        if (PlayingManager* pm = PlayingManager::GetInstance()) pm->PlayGame(kPlaceDelay);
    });
    UIScreen::Show(back, immediate);
}

void GameScreen::Hide(bool back, bool immediate) {
    // Leaving the board also clears its blocks and closes open popups, so none of them remain over
    // the next screen.
    if (engine::GameObject* b = playingObj.Get()) b->SetActive(false);
    if (PlayingManager* pm = PlayingManager::GetInstance()) pm->HideAllBlock();
    if (auto* p = Popups()) p->HideAll();
    UIScreen::Hide(back, immediate);
}

// ---- navigation -----------------------------------------------------------------------

void ScreenNavigation::Start() {
    if (auto* popups = Popups()) {
        // Each popup is initialised and then switched off directly, without going through its
        // Hide. An id with no popup is skipped.
        for (const char* id : {kPopupSettings, kPopupWin, kPopupLock, kPopupPause, kPopupGDPR})
            if (engine::UIPopup* p = popups->Get(id)) {
                p->Initialize();
                p->gameObject()->SetActive(false);
            }
    }
    if (auto* s = Screens()) {
        for (const char* id : {kScreenMain, kScreenPack, kScreenLevels, kScreenGame})
            if (engine::UIScreen* screen = s->Get(id)) {
                screen->Initialize();
                // Screens start hidden, and only the home screen is then shown. This calls
                // GameScreen::Hide too, which closes popups, so the popups are set up before the
                // screens.
                screen->Hide(false, true);
            }
        s->Show(kScreenMain, true);
    }
}

void ScreenNavigation::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    // An open popup closes first; the win popup leads back to the levels, as
    // the board behind it is finished.
    if (auto* popups = Popups())
        if (engine::UIPopup* top = popups->Top()) {
            // The win popup must be told apart before the general case, as a plain Hide would
            // leave the player on the finished board.
            if (auto* win = dynamic_cast<PopupWin*>(top))
                win->OnEventLevels();
            else
                top->Hide();
            // One press does one thing: having dealt with a popup, it must not also move back a
            // screen.
            return;
        }
    engine::ScreenManager* s = Screens();
    // Back() is not called on the home screen because the id test comes first. Elsewhere its
    // result decides: false means it did not go back, and the puzzle is left.
    if (!s) return;
    // On the home screen the back key leaves the puzzle for the idle game.
    if (s->CurrentScreenId() == kScreenMain || !s->Back()) ReturnMergeScreen();
}

void ScreenNavigation::ReturnMergeScreen() {
    engine::Log::Info("ReturnMergeScreen");
    engine::SceneManager::LoadScene(kBootScene);
}

}  // namespace puzzle
