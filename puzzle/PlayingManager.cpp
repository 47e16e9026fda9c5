/*
 * Keeps the board rules in m_rules and the block objects in step: the rules decide what is on the
 * board, and this code shows it and feeds them input. PlayGame clears the level and schedules
 * Placement, which loads it, gives it to the rules and takes one pooled object per block. Update
 * passes the pointer and the elapsed time to the rules, and LateUpdate closes the frame. After
 * such a change Sync copies the rules' state onto the objects, the ghost, the hand, the arrow and
 * the buttons. The rules answer through the listener methods at the end. An entry in m_lstBlocks
 * and the rules' block with the same index are the same block.
 */
#include "puzzle/PlayingManager.h"

#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "puzzle/GameManager.h"
#include "puzzle/SoundManager.h"

namespace puzzle {

namespace {

// Sorting orders of the board's world pictures.
constexpr int kOrderGhost = 5;
constexpr int kOrderBlock = 10;
// The overlay lies just above the block's picture to darken it, while the ghost lies below the
// blocks, so a block sliding over its target covers it.
constexpr int kOrderFade = 11;
// Colliders of the blocks lie on layer 0 (layer mask 1).
constexpr int kBlockLayerMask = 1;

const char* KindPicture(BlockKind k) {
    switch (k) {
        case BlockKind::Width2: return "Res/Puzzle/block_h2";
        case BlockKind::Width3: return "Res/Puzzle/block_h3";
        case BlockKind::Height2: return "Res/Puzzle/block_v2";
        case BlockKind::Height3: return "Res/Puzzle/block_v3";
        case BlockKind::Main: return "Res/Puzzle/block_main";
    }
    // Reached only by a value outside the listed kinds, so the loader still gets a usable path.
    return "Res/Puzzle/block_h2";
}

// The main flag decides before the shape does, so the main block keeps its own kind whatever its
// direction and length.
BlockKind KindOf(const BoardBlock& b) {
    if (b.main) return BlockKind::Main;
    return GetBlockType(b.horizontal, b.length, false);
}

// Builds one sprite child for a block, stretched along its direction and one cell wide across it.
// The child is shifted by half of the extra length: for length 3 that is (3 - 1) * 0.5 = 1, so the
// picture is centred on the second cell and spans -0.5 to 2.5 around the origin cell.
engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name, BlockKind kind, int order,
                                engine::Color tint) {
    const int len = KindLength(kind);
    const bool h = KindHorizontal(kind);
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The block's position is its origin cell: the picture covers the cells from there.
    go->GetTransform().SetLocalPosition(h ? engine::Vec3{(len - 1) * 0.5f, 0, 0} : engine::Vec3{0, (len - 1) * 0.5f, 0});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->m_pSprite = engine::Resources::LoadSprite(KindPicture(kind));
    sr->m_vSize = h ? engine::Vec2{(float)len, 1} : engine::Vec2{1, (float)len};
    sr->m_nSortingOrder = order;
    sr->m_color = tint;
    return sr;
}

}  // namespace

// ---- block objects ----------------------------------------------------------------------

BlockObj* BlockObj::Create(BlockKind kind, engine::GameObject* parent) {
    // The pictures and the box container are separate children, so each can be switched without
    // touching the others. Kind, length and direction are set once here, which is why an object is
    // reused only for its own kind.
    engine::GameObject* go = engine::GameObject::Create("Block", parent);
    auto* b = go->AddComponent<BlockObj>();
    b->kind = kind;
    b->blockRange = KindLength(kind);
    b->horizontal = KindHorizontal(kind);
    b->blockSpecial = kind == BlockKind::Main;
    b->image = Picture(go, "Image", kind, kOrderBlock, engine::Color::White());
    engine::SpriteRenderer* fade = Picture(go, "Fade", kind, kOrderFade, engine::Color(0.05f, 0.07f, 0.12f, 0.62f));
    b->fadeObj = fade->gameObject();
    engine::SpriteRenderer* ghost = Picture(go, "Hint", kind, kOrderGhost, engine::Color(1, 1, 1, 0.42f));
    b->hintObj = ghost->gameObject();
    engine::GameObject* boxes = engine::GameObject::Create("Boxs", go);
    b->boxsObj = boxes;
    // One box per cell, counted away from the origin cell: a vertical block of length 3 gets boxes
    // at y 0, 1 and 2. PickBlock climbs two parents from a box, so this nesting must stay as it
    // is.
    for (int i = 0; i < b->blockRange; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box_" + std::to_string(i), boxes);
        box->GetTransform().SetLocalPosition(b->horizontal ? engine::Vec3{(float)i, 0, 0} : engine::Vec3{0, (float)i, 0});
        // PickBlock searches layer 0 and then asks for this tag; a box lacking either could not be
        // picked.
        box->SetTag("Block");
        box->SetLayer(0);
        box->AddComponent<engine::BoxCollider2D>()->m_vSize = {1, 1};
        b->boxs.emplace_back(box);
    }
    // Clearing the dimming also switches the boxes on.
    b->VisibleFade(false);
    b->VisibleHintObj(false);
    go->SetActive(false);
    return b;
}

// The boxes follow the picture, so a block with a hidden picture can't be touched either.
void BlockObj::VisibleImageObj(bool visible) {
    if (engine::SpriteRenderer* sr = image.Get()) sr->gameObject()->SetActive(visible);
    VisibleBoxs(visible);
}

void BlockObj::VisibleHintObj(bool visible) {
    if (engine::GameObject* g = hintObj.Get()) g->SetActive(visible);
}

// The boxes go the opposite way to the overlay: a dimmed block takes no touch. As VisibleImageObj
// sets the boxes too, the later of the two calls decides.
void BlockObj::VisibleFade(bool visible) {
    if (engine::GameObject* g = fadeObj.Get()) g->SetActive(visible);
    VisibleBoxs(!visible);
}

void BlockObj::VisibleBoxs(bool visible) {
    if (engine::GameObject* g = boxsObj.Get()) g->SetActive(visible);
}

// Sync calls this several times a frame, so the names are rebuilt only when the origin cell
// changes. A horizontal block at x 1, y 3 with two boxes gives "Grid_3_1" and "Grid_3_2", the row
// first.
void BlockObj::NameBoxes(int x, int y) {
    if (x == namedX && y == namedY) return;
    namedX = x;
    namedY = y;
    for (int i = 0; i < (int)boxs.size(); ++i)
        if (engine::GameObject* box = boxs[i].Get())
            box->SetName("Grid_" + std::to_string(horizontal ? y : y + i) + "_" + std::to_string(horizontal ? x + i : x));
}

// Taken from where the object stands in the scene, not from the cell the rules hold.
int BlockObj::GetIntPositionX() const { return CellOf(gameObject()->GetTransform().Position().x); }
int BlockObj::GetIntPositionY() const { return CellOf(gameObject()->GetTransform().Position().y); }

// ---- the board manager -----------------------------------------------------------------

void PlayingManager::Awake() {
    SingletonBehaviour::Awake();
    m_rules.SetListener(this);
}

void PlayingManager::OnDestroy() {
    // Unhooked before the base tears down, so the rules make no more calls into this object.
    m_rules.SetListener(nullptr);
    SingletonBehaviour::OnDestroy();
}

// Main has a single object and no pool, so it is answered before the kind serves as an index into
// the four pools. The count covers objects in use, the ghost and the inactive ones alike.
size_t PlayingManager::PoolSize(BlockKind kind) const {
    if (kind == BlockKind::Main) return m_blockSpecial.Get() ? 1 : 0;
    return m_aPools[(int)kind].size();
}

// Until the wait ends the object list is empty, so Sync has no blocks to draw. A second call
// within the wait cancels the first, which leaves one placement.
void PlayingManager::PlayGame(float waitTime) {
    m_rules.ClearLevel();
    m_lstBlocks.clear();
    engine::Waits::Cancel(m_nPlaceWait);
    m_nPlaceWait = engine::Waits::After(gameObject(), waitTime, [this] { Placement(); });
}

// Gives an inactive object of the kind, or builds one when the pool has none. It comes back still
// inactive, so the caller must activate it before asking again, or the same object is handed out
// twice.
BlockObj* PlayingManager::GetBlockObj(BlockKind kind) {
    engine::GameObject* parent = blockContainer.Get() ? blockContainer.Get() : gameObject();
    if (kind == BlockKind::Main) {
        // Built on first need and again if the object is gone.
        if (!m_blockSpecial.Get()) m_blockSpecial = BlockObj::Create(kind, parent);
        return m_blockSpecial.Get();
    }
    auto& pool = m_aPools[(int)kind];
    for (auto& ref : pool)
        if (BlockObj* b = ref.Get(); b && !b->gameObject()->ActiveSelf()) return b;
    BlockObj* b = BlockObj::Create(kind, parent);
    pool.emplace_back(b);
    return b;
}

void PlayingManager::Placement() {
    GameManager* gm = GameManager::GetInstance();
    Level* level = gm ? gm->CurrentLevel : nullptr;
    // With no level chosen the board is left as it is.
    if (!level) return;
    // Must come before the block and hint data of the level are read below.
    level->Load();
    m_rules.Place(level->levelData.blockInfors, level->hintContainer.hints);
    m_lstBlocks.clear();
    const auto& blocks = m_rules.Blocks();
    // Objects are added in the order of the rules' blocks. Sync, PickBlock, GridInGame and the
    // ghost all rely on equal indices.
    for (size_t i = 0; i < blocks.size(); ++i) {
        BlockObj* obj = GetBlockObj(KindOf(blocks[i].cell));
        obj->gameObject()->SetActive(true);
        obj->gameObject()->SetName("Block_" + std::to_string(i));
        m_lstBlocks.emplace_back(obj);
    }
    // Puts the reused objects in their new places at once, as they still stand where they were
    // last used.
    Sync();
}

void PlayingManager::ReplayGame(bool move) {
    m_rules.Replay(move);
    Sync();
}

void PlayingManager::HintGame() {
    m_rules.HintGame();
    Sync();
}

void PlayingManager::UndoGame() {
    m_rules.Undo();
    Sync();
}

// A placement still waiting is cancelled first, otherwise it would bring blocks back onto the
// hidden board.
void PlayingManager::HideAllBlock() {
    engine::Waits::Cancel(m_nPlaceWait);
    m_rules.HideAll();
    Sync();
}

void PlayingManager::OnEventPause(bool pause) { m_rules.SetPause(pause); }

// Turns a world point into a block index, or -1 when no block of the level is there. The ghost is
// not in m_lstBlocks, so it could not match either.
int PlayingManager::PickBlock(engine::Vec2 world) const {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(world, kBlockLayerMask);
    if (!hit || hit->gameObject()->Tag() != "Block") return -1;
    engine::GameObject* boxes = hit->gameObject()->Parent();
    engine::GameObject* block = boxes ? boxes->Parent() : nullptr;
    for (size_t i = 0; i < m_lstBlocks.size(); ++i)
        if (BlockObj* b = m_lstBlocks[i].Get(); b && b->gameObject() == block) return (int)i;
    return -1;
}

void PlayingManager::Update() {
    // A second finger stops the reading of input; a mouse, with no touches, passes.
    if (m_rules.InputAllowed() && engine::Input::TouchCount() <= 1) {
        engine::Camera* cam = engine::Camera::Main();
        if (cam) {
            const engine::Vec3 w = cam->ScreenToWorldPoint(engine::Input::MousePosition());
            const Vec2f world{w.x, w.y};
            const double now = engine::Time::GameTime();
            // Press, drag and release are passed in this order, so a tap that goes down and up
            // within one frame still reaches the rules whole.
            if (engine::Input::GetMouseButtonDown(0) && !m_rules.ReleaseHandled())
                m_rules.Press(world, now, PickBlock({w.x, w.y}));
            m_rules.Drag(world);
            if (engine::Input::GetMouseButtonUp(0)) m_rules.Release(world, now);
        }
    }
    // Outside the input check, so the rules' time also runs while input is off.
    m_rules.Advance(engine::Time::DeltaTime());
    Sync();
}

void PlayingManager::LateUpdate() {
    m_rules.EndOfFrame();
    // Shows what the end of the frame changed without waiting for the next Update.
    Sync();
}

// Copies in one direction, from the rules to the scene, and can be repeated freely, since most
// switches are touched only when they differ. The loop stops at the shorter list, because the two
// can differ in length between levels.
void PlayingManager::Sync() {
    const auto& blocks = m_rules.Blocks();
    for (size_t i = 0; i < m_lstBlocks.size() && i < blocks.size(); ++i) {
        BlockObj* obj = m_lstBlocks[i].Get();
        if (!obj) continue;
        const PlayingRules::Block& b = blocks[i];
        engine::GameObject* go = obj->gameObject();
        // Switching a pooled object off here also makes it free for GetBlockObj.
        if (go->ActiveSelf() != b.active) go->SetActive(b.active);
        go->GetTransform().SetPosition({b.pos.x, b.pos.y, 0});
        // Picture, overlay and boxes are three separate flags in the rules, so they are set
        // directly; the Visible methods would tie the boxes to the other two.
        if (engine::SpriteRenderer* sr = obj->image.Get()) {
            if (sr->gameObject()->ActiveSelf() != b.picture) sr->gameObject()->SetActive(b.picture);
        }
        if (engine::GameObject* f = obj->fadeObj.Get(); f && f->ActiveSelf() != b.dimmed) f->SetActive(b.dimmed);
        if (engine::GameObject* bx = obj->boxsObj.Get(); bx && bx->ActiveSelf() != b.boxes) bx->SetActive(b.boxes);
        obj->NameBoxes(b.cell.x, b.cell.y);
    }
    // The ghost block: an ordinary pooled object of the hinted block's shape.
    const PlayingRules::Ghost& g = m_rules.Shadow();
    // The ghost is dropped when the hint ends, moves on to another block or gets another target
    // cell.
    const bool changed = !g.active || g.of != m_nShadowOf || !(g.cell == m_shadowCell);
    if (changed && m_shadow.Get()) {
        BlockObj* old = m_shadow.Get();
        // Undo the ghost look before the object goes back to its pool. Neither Placement nor the
        // block loop touches the hint picture, so it would stay on in the next use.
        old->VisibleImageObj(true);
        old->VisibleHintObj(false);
        old->gameObject()->SetActive(false);
        m_shadow = {};
        m_nShadowOf = -1;
    }
    if (g.active && !m_shadow.Get()) {
        // The ghost is taken by shape alone, without asking for the cell's main flag.
        BlockObj* obj = GetBlockObj(GetBlockType(g.cell.horizontal, g.cell.length, false));
        engine::GameObject* go = obj->gameObject();
        const std::string hinted = g.of < (int)m_lstBlocks.size() && m_lstBlocks[g.of].Get()
                                       ? m_lstBlocks[g.of]->gameObject()->Name()
                                       : std::to_string(g.of);
        go->SetName("Block_Shadow_" + hinted);
        // The order matters: VisibleFade(false) switches the boxes on and VisibleImageObj(false)
        // then switches them off, so the ghost doesn't catch touches.
        obj->VisibleHintObj(true);
        obj->VisibleFade(false);
        obj->VisibleImageObj(false);
        go->SetActive(true);
        go->GetTransform().SetPosition({(float)g.cell.x, (float)g.cell.y, 0});
        m_shadow = obj;
        m_nShadowOf = g.of;
        m_shadowCell = g.cell;
    }
    const PlayingRules::Hand& h = m_rules.HandState();
    if (engine::GameObject* hand = handObj.Get()) {
        // Moved even while hidden, so the hand appears in the right place.
        hand->GetTransform().SetPosition({h.pos.x, h.pos.y, 0});
        if (hand->ActiveSelf() != h.active) hand->SetActive(h.active);
    }
    if (HandMove* hm = HandMove::GetInstance()) {
        hm->from = {h.from.x, h.from.y, 0};
        hm->to = {h.to.x, h.to.y, 0};
        hm->isUpdate = h.active;
    }
    if (engine::GameObject* a = arrowImage.Get(); a && a->ActiveSelf() != m_rules.ArrowShown())
        a->SetActive(m_rules.ArrowShown());
    // The position in buttonsInGame is the number the rules know the button by.
    for (int e = 0; e < (int)buttonsInGame.size(); ++e)
        if (engine::Button* b = buttonsInGame[e].Get()) b->SetInteractable(m_rules.ButtonOn(e));
}

std::vector<GridContainer> PlayingManager::GridInGame() const {
    std::vector<GridContainer> rows(kGridHeight);
    const Grid& grid = m_rules.GridInGame();
    for (int y = 0; y < kGridHeight; ++y) {
        rows[y].grids.resize(kGridWidth, nullptr);
        for (int x = 0; x < kGridWidth; ++x) {
            const int i = grid.At(x, y);
            // A negative index is an empty cell, and its slot stays null.
            if (i < 0 || i >= (int)m_lstBlocks.size() || !m_lstBlocks[i].Get()) continue;
            BlockObj* b = m_lstBlocks[i].Get();
            const PlayingRules::Block& rb = m_rules.Blocks()[i];
            // The box number is the distance from the origin cell along the block: for a vertical
            // block at y 1, the cell at y 3 is box 2.
            const int k = rb.cell.horizontal ? x - rb.cell.x : y - rb.cell.y;
            if (k >= 0 && k < (int)b->boxs.size()) rows[y].grids[x] = b->boxs[k].Get();
        }
    }
    return rows;
}

engine::Vec2 PlayingManager::CellToScreen(float x, float y) const {
    engine::Camera* cam = engine::Camera::Main();
    // Without a camera the result is a zero point.
    return cam ? cam->WorldToScreenPoint({x, y, 0}) : engine::Vec2{};
}

// ---- what the rules tell ------------------------------------------------------------

void PlayingManager::OnTouchBlock() {
    if (SoundManager* s = SoundManager::GetInstance()) s->TouchBlock();
}

void PlayingManager::OnBlockPlace() {
    if (SoundManager* s = SoundManager::GetInstance()) s->BlockPlace();
}

void PlayingManager::OnMoveCounted() {
    if (GameManager* gm = GameManager::GetInstance()) gm->UpdateMove();
}

void PlayingManager::OnRestart() {
    if (GameManager* gm = GameManager::GetInstance()) gm->PlayGame();
}

void PlayingManager::OnInputOnScheduled(float seconds, int token) {
    // A restart replaces the input-on step of the one before it.
    engine::Waits::Cancel(m_nInputWait);
    // The token goes back to the rules unchanged, so they can tell which schedule the step belongs
    // to. Sync follows because the step is not part of Update.
    m_nInputWait = engine::Waits::After(gameObject(), seconds, [this, token] {
        m_rules.InputOn(token);
        Sync();
    });
}

void PlayingManager::OnWinScheduled(float seconds, int token) {
    // The win step has its own wait, so scheduling it leaves a pending input step alone.
    engine::Waits::Cancel(m_nWinWait);
    m_nWinWait = engine::Waits::After(gameObject(), seconds, [this, token] {
        m_rules.WinStep(token);
        Sync();
    });
}

void PlayingManager::OnWinStep() {
    if (SoundManager* s = SoundManager::GetInstance()) s->WinGameSound();
    if (GameManager* gm = GameManager::GetInstance()) gm->WinGame();
}

}  // namespace puzzle
