#pragma once
// The puzzle grid in the scene: builds the tile objects of a new board, turns the pointer into
// presses, moves and releases on the rules (PuzzleSession), and animates what they report:
// chain lines and shrinking, merges, falls and refills, swaps and scrambles, the hint pulse and
// the end of an exhausted board.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/puzzle/grid_layout.h"
#include "game/puzzle/grid_settings.h"
#include "game/puzzle/puzzle_session.h"
#include "game/puzzle/signal.h"

namespace game::Zentile {

class MatchItem;
enum class GameState : int;

class GridItemManager : public engine::Component {
public:
    static constexpr const char* kNewGameKey = "IS_NEW_GAME";
    static constexpr float kSpawnDropSeconds = 0.7f;

    static GridItemManager* Instance() { return _instance.Get(); }

    // Set by the scene.
    GridSettings settings;
    std::string tileTemplate;
    engine::Handle<engine::GameObject> _gridObject;  // shown while a board is played
    engine::Handle<engine::GameObject> _tilesParent; // first child of the grid's first child

    bool canPlayGame() const { return _session && _session->CanPlayGame(); }
    bool isScrambling = false;
    bool isDraggingItem() const { return _session && _session->Chain().IsOpen(); }
    PuzzleGrid& Grid() { return *_grid; }
    PuzzleSession& Session() { return *_session; }
    const GridLayout& Layout() const { return *_layout; }
    MatchItem* FindItem(ItemPoint p) const;
    const std::vector<ItemPoint>& ItemsCanCombine() const { return _itemsCanCombine; }

    // A power-up button: selects or deselects; a selected scramble runs at once.
    SelectResult UsePowerup(PowerupType type);

    Signal<> GridOver;
    // A merge: the merged tile's world position, its points, whether a power-up came with it.
    Signal<engine::Vec3, int, bool> Merged;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState newState);
    void OnPowerupChanged(PowerupType newType);
    void SyncStoredSettings();
    void StartBoard();
    void DestroyTiles();
    MatchItem* CreateTile(ItemPoint cell, int level, engine::Vec3 localPosition);
    std::optional<ItemPoint> CellUnderPointer() const;
    engine::Vec3 PointerWorld() const;

    void BeginDragging(ItemPoint p);
    void FindItemsByMouse();
    void EndDragging();
    void ApplyRelease(const ReleaseResult& release);
    void ApplyRemove(const ReleaseResult& release);
    void SwapTiles(ItemPoint a, ItemPoint b);
    void RestoreChainLook(const std::vector<ItemPoint>& chain);
    void Scramble();
    void CrResetGrid();
    void RestartHint();
    void UpdateHint(float dt);

    float ChainedScale() const;
    engine::Handle<MatchItem>& TileAt(ItemPoint p) { return _tiles[static_cast<std::size_t>(_grid->GetBoard().Index(p))]; }

    std::unique_ptr<PuzzleGrid> _grid;
    std::unique_ptr<PuzzleSession> _session;
    std::unique_ptr<GridLayout> _layout;
    std::vector<engine::Handle<MatchItem>> _tiles; // by cell index
    std::vector<ItemPoint> _itemsCanCombine;       // the hint's chain
    float _idleSeconds = 0;
    engine::RoutineHandle _scrambleLock;
    int _stateSubscription = 0;
    int _powerupSubscription = 0;
    static inline engine::Handle<GridItemManager> _instance;
};

} // namespace game::Zentile
