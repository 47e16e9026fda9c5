#pragma once
// The board of the puzzle scene: the block objects and their pools, the
// one-touch input read from the pointer each frame, the delayed steps
// (placement, input on, win step) and the exit arrow, the ghost block and
// the hint hand, all drawn from the board rules (puzzle/rules/Play.h).
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Waits.h"
#include "puzzle/rules/Play.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

namespace puzzle {

// One block object: picture, dimming overlay, ghost look and one collider box
// per covered cell (tag "Block"; box -> boxes container -> block object).
class BlockObj : public engine::Behaviour {
public:
    engine::ObjectRef<engine::SpriteRenderer> image;
    int blockRange = 1;
    bool horizontal = true;
    bool blockSpecial = false;
    BlockKind kind = BlockKind::Width2;
    engine::ObjectRef<engine::GameObject> fadeObj, hintObj, boxsObj;
    std::vector<engine::ObjectRef<engine::GameObject>> boxs;
    engine::Vec3 winTarget{kWinTargetX, (float)kExitRow, 0};
    int namedX = -1, namedY = -1;  // the cell its boxes are named after

    void VisibleImageObj(bool visible);
    void VisibleHintObj(bool visible);
    void VisibleFade(bool visible);
    void VisibleBoxs(bool visible);
    // Names its boxes "Grid_{row}_{column}" after the cells they cover.
    void NameBoxes(int x, int y);
    int GetBlockRange() const { return blockRange; }
    bool GetHorizontal() const { return horizontal; }
    bool GetBlockSpecial() const { return blockSpecial; }
    int GetIntPositionX() const;
    int GetIntPositionY() const;

    // The template of a kind, built under parent (inactive until used).
    static BlockObj* Create(BlockKind kind, engine::GameObject* parent);
};

// The hint hand: glides from the hinted block to its ghost again and again.
class HandMove : public engine::SingletonBehaviour<HandMove> {
public:
    engine::Vec3 from, to;
    bool isUpdate = false;
    static constexpr float smoothSpeed = 1.0f;
    static HandMove* instance() { return GetInstance(); }
};

// One board row of cell slots: the box object covering each cell, or none.
struct GridContainer {
    std::vector<engine::GameObject*> grids;
};

class PlayingManager : public engine::SingletonBehaviour<PlayingManager>, public PlayListener {
public:
    static PlayingManager* instance() { return GetInstance(); }

    // Scene settings.
    engine::ObjectRef<engine::GameObject> blockContainer;
    engine::ObjectRef<engine::GameObject> arrowImage;
    engine::ObjectRef<engine::GameObject> handObj;
    // 0 replay, 1 hint, 2 undo.
    std::vector<engine::ObjectRef<engine::Button>> buttonsInGame;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void PlayGame(float waitTime);
    void ReplayGame(bool move);
    void HintGame();
    void UndoGame();
    void HideAllBlock();
    void OnEventPause(bool pause);

    // The cell slots: six rows of six, each the box object covering the cell.
    std::vector<GridContainer> GridInGame() const;
    const PlayingRules& Rules() const { return m_rules; }
    // The block objects of the level, in level order.
    const std::vector<engine::ObjectRef<BlockObj>>& BlockObjsInGame() const { return m_lstBlocks; }
    BlockObj* ShadowBlock() const { return m_shadow.Get(); }
    // Objects of each pool (kinds 0 to 3) and the main block's object.
    size_t PoolSize(BlockKind kind) const;
    // Where a cell's centre lies in canvas pixels (for scripted input).
    engine::Vec2 CellToScreen(float x, float y) const;

    // PlayListener.
    void OnTouchBlock() override;
    void OnBlockPlace() override;
    void OnMoveCounted() override;
    void OnRestart() override;
    void OnInputOnScheduled(float seconds, int token) override;
    void OnWinScheduled(float seconds, int token) override;
    void OnWinStep() override;

private:
    void Placement();
    BlockObj* GetBlockObj(BlockKind kind);
    int PickBlock(engine::Vec2 world) const;
    void Sync();

    PlayingRules m_rules;
    std::array<std::vector<engine::ObjectRef<BlockObj>>, 4> m_aPools;
    engine::ObjectRef<BlockObj> m_blockSpecial;
    std::vector<engine::ObjectRef<BlockObj>> m_lstBlocks;
    engine::ObjectRef<BlockObj> m_shadow;
    int m_nShadowOf = -1;
    BoardBlock m_shadowCell;
    engine::WaitId m_nPlaceWait = 0, m_nInputWait = 0, m_nWinWait = 0;
};

}  // namespace puzzle
