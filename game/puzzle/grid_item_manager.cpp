/*
 * Shows on screen what the puzzle rules decide. PuzzleSession changes the board first and returns
 * a report, and the code here then brings the tile objects into line with it. Entering Playing
 * builds a board, after which Update turns the pointer into presses, moves and releases whose
 * reports end in ApplyRelease, SwapTiles or CrResetGrid. _tiles holds one handle per cell index
 * and has to follow each swap, merge, fall and refill, or later reports would animate the wrong
 * objects. GameManager must have run its Awake first, since the session is built from its
 * counters.
 */
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/grid_item_manager.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/puzzle/game_manager.h"
#include "game/puzzle/hint_pulse.h"
#include "game/puzzle/item_data_manager.h"
#include "game/puzzle/match_item.h"
#include "game/puzzle/puzzle_prefs.h"
#include "game/puzzle/sound_manager.h"

namespace game::Zentile {

namespace {

void Play(std::string_view sound) {
    if (SoundManager* player = SoundManager::Instance()) player->PlaySound(sound);
}

// Keys of the stored copies of the settings that decide what a board is.
struct StoredCopy {
    const char* key;
    // A pointer to member lets one loop compare and store different settings fields.
    int GridSettings::*field;
};
constexpr StoredCopy kStoredCopies[] = {
    {"TMP_NEW_VALUE", &GridSettings::minValueRandom}, {"TMP_MAX_VALUE", &GridSettings::maxValueRandom},
    {"Row_Count", &GridSettings::rowCount},           {"Column_Count", &GridSettings::columnCount},
    {"MinCellMustCombine", &GridSettings::minCellMustCombine},
};

} // namespace

void GridItemManager::Awake() {
    if (_instance.Get() && _instance.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    _instance = this;
    // Not checked for null: the power-up, score and level counters used below exist only after
    // GameManager::Awake. Missing item data is tolerated and gives an empty level list.
    GameManager* gm = GameManager::Instance();
    const ItemDataManager* data = ItemDataManager::Instance();
    _grid = std::make_unique<PuzzleGrid>(settings, data ? data->ItemDataList : std::vector<ItemData>{});
    settings = _grid->Settings(); // validated
    _layout = std::make_unique<GridLayout>(settings);
    _session = std::make_unique<PuzzleSession>(*_grid, gm->Powerups(), gm->Score(), gm->MaxNumber());
    // Sized from the validated settings, one empty handle per cell; TileAt indexes it without a
    // bounds check.
    _tiles.resize(static_cast<std::size_t>(settings.rowCount * settings.columnCount));
    SyncStoredSettings();
    // Set by RestartGame before the reload and cleared here, so one restart asks for one new game.
    if (GameManager::resetGame) {
        GameManager::resetGame = false;
        PuzzlePrefs::SetInt(kNewGameKey, 1);
    }
    if (engine::GameObject* grid = _gridObject.Get()) grid->SetActive(false);
    _stateSubscription = GameManager::GameStateChanged.Subscribe([this](GameState n, GameState) { OnGameStateChanged(n); });
    _powerupSubscription = gm->Powerups().PowerupChanged.Subscribe([this](PowerupType n, PowerupType) { OnPowerupChanged(n); });
}

void GridItemManager::OnDestroy() {
    // A duplicate left Awake before subscribing, so it has no subscriptions to give back.
    if (_instance.Get() != this) return;
    GameManager::GameStateChanged.Unsubscribe(_stateSubscription);
    if (GameManager* gm = GameManager::Instance()) gm->Powerups().PowerupChanged.Unsubscribe(_powerupSubscription);
}

// Marks the next game as new when a setting that shapes the board differs from its stored copy. If
// rowCount was stored as 8 and is now 9, the copy becomes 9 and kNewGameKey is set to 1. The first
// start writes all the copies.
void GridItemManager::SyncStoredSettings() {
    bool changed = false;
    const bool firstStart = !PuzzlePrefs::HasKey("IsGameStartTheFirstTime");
    PuzzlePrefs::Batch("settings copy", [&] {
        if (firstStart) PuzzlePrefs::SetInt("IsGameStartTheFirstTime", 0);
        for (const StoredCopy& copy : kStoredCopies) {
            if (!firstStart && PuzzlePrefs::GetInt(copy.key, settings.*copy.field) == settings.*copy.field) continue;
            PuzzlePrefs::SetInt(copy.key, settings.*copy.field);
            changed = true;
        }
        if (changed || firstStart) PuzzlePrefs::SetInt(kNewGameKey, 1);
    });
}

void GridItemManager::OnGameStateChanged(GameState newState) {
    // Resuming from Paused also arrives here as Playing; a board that can still be played is kept
    // instead of rebuilt.
    if (newState == GameState::Playing && !canPlayGame()) StartBoard();
    if (newState == GameState::Prepare) {
        // Back at the start view the board is given up; play builds a new one.
        if (isDraggingItem()) RestoreChainLook(_session->Chain().Tiles());
        // Comes after the chain's look is restored, because that step reads the tiles from the
        // session's open chain.
        _session->EndBoard();
        _itemsCanCombine.clear();
        if (engine::GameObject* grid = _gridObject.Get()) grid->SetActive(false);
    }
}

// A change to any other type ends the scramble lock early. The flag is cleared by hand because the
// stopped routine will no longer do it.
void GridItemManager::OnPowerupChanged(PowerupType newType) {
    if (newType == PowerupType::Scramble) return;
    _scrambleLock.Stop();
    isScrambling = false;
}

void GridItemManager::DestroyTiles() {
    for (auto& tile : _tiles) {
        if (MatchItem* item = tile.Get()) engine::Object::Destroy(item->gameObject());
        tile = {};
    }
}

void GridItemManager::StartBoard() {
    if (engine::GameObject* grid = _gridObject.Get()) grid->SetActive(true);
    // The old objects go before the new board is laid out, since the loop below overwrites their
    // handles.
    DestroyTiles();
    const int discarded = _session->StartGame();
    for (int i = 0; i < discarded; ++i) engine::Log::Info("Load grid again");
    // The camera looks at the grid's centre: its focus goes there and it jumps after it.
    CameraController* follow = CameraController::Instance();
    if (engine::GameObject* focus = follow ? follow->target.Get() : nullptr; focus && _tilesParent.Get()) {
        const engine::Vec2 centre = _layout->Centre();
        const engine::Vec3 world = _tilesParent->TransformPoint({centre.x, centre.y, 0});
        // Only x and y follow the grid; the focus keeps its own depth.
        focus->SetPosition({world.x, world.y, focus->Position().z});
        follow->SnapToTarget();
    }
    const Board& board = _grid->GetBoard();
    for (int i = 0; i < board.Rows() * board.Columns(); ++i) {
        const ItemPoint p = board.PointAt(i);
        TileAt(p) = CreateTile(p, board.Level(p), _layout->CellPosition(p));
    }
    RestartHint();
}

// Returns null when the template yields no MatchItem, and callers must allow for that. The caller
// also stores the result in _tiles. The level indexes Levels() directly, so it must be a real
// level and not an empty cell's. The position is separate from the cell because refilled tiles
// start above the grid.
MatchItem* GridItemManager::CreateTile(ItemPoint cell, int level, engine::Vec3 localPosition) {
    engine::GameObject* object = engine::Templates::Instantiate(tileTemplate, _tilesParent.Get());
    MatchItem* item = object ? object->GetComponent<MatchItem>() : nullptr;
    if (!item) return nullptr;
    object->SetLocalPosition(localPosition);
    item->point = cell;
    item->SetScale(settings.itemScale);
    item->SetItemData(level, _grid->Levels()[static_cast<std::size_t>(level)]);
    if (const ItemDataManager* data = ItemDataManager::Instance(); data && item->outLineImage.Get())
        item->outLineImage->SetColor(data->outLineColor);
    return item;
}

// Null for a cell outside the board, an empty slot or a grid that is not built yet, so callers can
// pass cells without checking them first.
MatchItem* GridItemManager::FindItem(ItemPoint p) const {
    if (!_grid || !_grid->GetBoard().Contains(p)) return nullptr;
    return _tiles[static_cast<std::size_t>(_grid->GetBoard().Index(p))].Get();
}

// With an itemScale of 0.9 and a scaleProportion of 1.5 a chained tile shrinks to 0.6.
float GridItemManager::ChainedScale() const {
    return settings.minimizeItemDragged ? settings.itemScale / settings.scaleProportion : settings.itemScale;
}

engine::Vec3 GridItemManager::PointerWorld() const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 screen = engine::Input::PointerPosition();
    if (!camera) return {screen.x, screen.y, 0};
    const engine::Vec3 eye = camera->gameObject()->Position();
    // The depth reaches the plane z = 1 for a camera looking along +z: from an eye at z = -10 it
    // is 11.
    engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 1 - eye.z});
    world.z = 0;
    return world;
}

std::optional<ItemPoint> GridItemManager::CellUnderPointer() const {
    if (!_tilesParent.Get()) return std::nullopt;
    // The layout works in the tiles' parent space, so the world point is converted first.
    const engine::Vec3 local = _tilesParent->InverseTransformPoint(PointerWorld());
    return _layout->CellAt(local.XY());
}

void GridItemManager::Update() {
    const float dt = engine::Time::DeltaTime();
    // Runs ahead of the input checks, so the hint keeps pulsing while a scramble locks the
    // pointer.
    UpdateHint(dt);
    const GameManager* gm = GameManager::Instance();
    if (!canPlayGame() || isScrambling || (gm && gm->isPaused)) return;
    if (engine::Input::GetPointerDown()) {
        const engine::EventSystem* events = engine::EventSystem::Current();
        // The interface blocks only the start of a drag; a chain already open keeps following the
        // pointer across it.
        const bool overInterface = events && events->IsPointerOverGameObject();
        if (const auto cell = CellUnderPointer(); cell && !overInterface) BeginDragging(*cell);
    } else if (engine::Input::GetPointer() && isDraggingItem()) {
        FindItemsByMouse();
    }
    // Deliberately not part of the else chain, so a press and a release reported in the same frame
    // are both handled.
    if (engine::Input::GetPointerUp()) EndDragging();
}

void GridItemManager::BeginDragging(ItemPoint p) {
    if (isDraggingItem()) return;
    const PressResult press = _session->Press(p);
    // A press can remove tiles straight away instead of opening a chain; its report then takes the
    // same path as a release.
    if (press.destroyed) {
        ApplyRelease(*press.destroyed);
        return;
    }
    if (!press.opened) return;
    Play("dragging");
    // Hinted tiles may be caught in mid-pulse, and once the list is cleared nothing else would
    // bring them back to full size. The pressed tile shrinks afterwards, as it may be one of them.
    for (ItemPoint hinted : _itemsCanCombine)
        if (MatchItem* item = FindItem(hinted)) item->SetScale(settings.itemScale);
    _itemsCanCombine.clear();
    if (MatchItem* item = FindItem(p)) item->SetScale(ChainedScale());
}

void GridItemManager::FindItemsByMouse() {
    // Needs an open chain, which Update checks. It is taken before Move because backtracking drops
    // this tile from the chain: going from A, B, C back to B, C is the one to restore and B's line
    // follows the pointer.
    MatchItem* last = FindItem(_session->Chain().Tiles().back()); // before this move
    const auto cell = CellUnderPointer();
    if (!cell) {
        if (last) last->DrawLineTo(PointerWorld(), last->LevelColor());
        return;
    }
    const MoveResult move = _session->Move(*cell);
    switch (move.step) {
    case ChainStep::Same: break;
    case ChainStep::Backtracked:
        if (last) {
            last->SetScale(settings.itemScale);
            last->ClearLine();
        }
        if (MatchItem* now = FindItem(_session->Chain().Tiles().back())) now->DrawLineTo(PointerWorld(), now->LevelColor());
        Play("turnBack");
        break;
    case ChainStep::Joined:
        if (MatchItem* joined = FindItem(*cell)) {
            joined->SetScale(ChainedScale());
            // The line now ends at the joined tile's centre instead of trailing the pointer.
            if (last) last->DrawLineTo(joined->gameObject()->Position(), last->LevelColor());
        }
        Play("dragging");
        break;
    case ChainStep::Refused:
        if (last) last->DrawLineTo(PointerWorld(), last->LevelColor());
        break;
    }
    // The swap is applied first, so a release or reset in the same report works on handles that
    // are already exchanged.
    if (move.swapped) SwapTiles(move.swapped->first, move.swapped->second);
    if (move.released) ApplyRelease(*move.released);
    if (move.exhausted) CrResetGrid();
}

void GridItemManager::EndDragging() { ApplyRelease(_session->Release()); }

void GridItemManager::RestoreChainLook(const std::vector<ItemPoint>& chain) {
    for (ItemPoint p : chain)
        if (MatchItem* item = FindItem(p)) {
            item->SetScale(settings.itemScale);
            item->ClearLine();
        }
}

// Shared by pointer releases, presses that remove tiles and moves that close a chain. Ignored
// leaves the look and the hint untouched.
void GridItemManager::ApplyRelease(const ReleaseResult& release) {
    switch (release.kind) {
    case ReleaseResult::Kind::Ignored: return;
    case ReleaseResult::Kind::TooShort:
        RestoreChainLook(release.chain);
        Play("dragFailed");
        RestartHint();
        return;
    case ReleaseResult::Kind::Removed: ApplyRemove(release); return;
    }
}

// Replays the outcome in a fixed order: removals, merged tile, falls, refills. Each step relies on
// the slots the one before it left in _tiles.
void GridItemManager::ApplyRemove(const ReleaseResult& release) {
    const RemoveOutcome& outcome = release.outcome;
    Play("match");
    std::vector<MatchItem*> removed;
    for (ItemPoint p : outcome.removed) {
        if (MatchItem* item = FindItem(p)) {
            item->ClearLine();
            removed.push_back(item);
        }
        // The slot is emptied now while the object lives on in the removed list, so that the
        // merged tile or a falling one can take the cell.
        TileAt(p) = {};
    }
    MatchItem* merged = nullptr;
    if (outcome.mergedAt) {
        merged = CreateTile(*outcome.mergedAt, outcome.mergedLevel, _layout->CellPosition(*outcome.mergedAt));
        // Stored before the falls are applied, so a fall that starts at this cell carries the
        // merged tile with it.
        TileAt(*outcome.mergedAt) = merged;
        if (merged) {
            merged->LevelUp(settings.levelUpScaleIndex, settings.levelUpTime);
            // Raised before the falls, so listeners get the position where the merge happened.
            Merged.Raise(merged->gameObject()->Position(), outcome.points, release.freePowerUp);
        }
    }
    for (MatchItem* item : removed) {
        engine::GameObject* object = item->gameObject();
        if (!merged) {
            engine::Object::Destroy(object);
            continue;
        }
        // The merged tile may fall away at once; the removed ones fly to where it appeared.
        object->SetLocalScale(engine::Vec3{1, 1, 1} * ChainedScale());
        item->GlideTo(merged->gameObject()->LocalPosition(), settings.itemMovementSpeed, [object] { engine::Object::Destroy(object); });
    }
    // Falls must come bottom row first, as Gravity::Fall orders them. With a gap in row 4 and
    // tiles in rows 2 and 3, 3 moves to 4 and then 2 to 3; the other way round, the tile from row
    // 2 would overwrite the handle of the one in row 3.
    for (const TileMove& move : outcome.falls) {
        engine::Handle<MatchItem> tile = TileAt(move.from);
        TileAt(move.from) = {};
        TileAt(move.to) = tile;
        if (MatchItem* item = tile.Get()) {
            item->point = move.to;
            item->GlideTo(_layout->CellPosition(move.to), settings.itemMovementSpeed);
        }
    }
    std::set<int> filledColumns;
    for (const TileSpawn& spawn : outcome.spawns) {
        const engine::Vec3 top = _layout->CellPosition({0, spawn.to.y});
        // New tiles queue above the top row by stack number: with the top row at y = 5 and an
        // itemScale of 0.9, stack 2 starts at 6.8.
        const engine::Vec3 above{top.x, top.y + settings.itemScale * static_cast<float>(spawn.stack), top.z};
        MatchItem* item = CreateTile(spawn.to, spawn.level, above);
        TileAt(spawn.to) = item;
        if (item) item->DropTo(_layout->CellPosition(spawn.to), kSpawnDropSeconds);
        filledColumns.insert(spawn.to.y);
    }
    // One sound per refilled column, not per tile: five new tiles in two columns play it twice.
    for (std::size_t i = 0; i < filledColumns.size(); ++i) Play("fillDownCell");
    if (outcome.exhausted) CrResetGrid();
    else RestartHint();
}

void GridItemManager::SwapTiles(ItemPoint a, ItemPoint b) {
    engine::Handle<MatchItem> first = TileAt(a);
    TileAt(a) = TileAt(b);
    TileAt(b) = first;
    // The handles have already changed places, so FindItem(p) returns the tile that now belongs in
    // p and has to glide there.
    for (ItemPoint p : {a, b})
        if (MatchItem* item = FindItem(p)) {
            item->point = p;
            item->GlideTo(_layout->CellPosition(p), settings.itemMovementSpeed);
        }
}

SelectResult GridItemManager::UsePowerup(PowerupType type) {
    const SelectResult result = _session->Select(type);
    if (result == SelectResult::Selected && type == PowerupType::Scramble) Scramble();
    return result;
}

void GridItemManager::Scramble() {
    // Done while the chain can still be read and its tiles are still in their old cells.
    if (isDraggingItem()) RestoreChainLook(_session->Chain().Tiles());
    const auto result = _session->Scramble();
    if (!result) return;
    isScrambling = true;
    // Applied in the reported order, since a later pair may name a cell that an earlier one
    // changed.
    for (const auto& [a, b] : result->swapped) SwapTiles(a, b);
    // No unlock is scheduled on this path; isScrambling stays set until OnPowerupChanged sees
    // another type.
    if (result->exhausted) {
        CrResetGrid();
        return;
    }
    // Scramble stays the selected power-up for the whole lock time and is deselected only when the
    // lock runs out.
    _scrambleLock = RunAfter(settings.scrambleLockTime, [this] {
        isScrambling = false;
        GameManager::Instance()->Powerups().SetType(PowerupType::None, true);
    });
    RestartHint();
}

// Ends the board at once but leaves it visible. Both delays count from now: GridOver, which
// GameManager answers with game over, comes after 1 second, and the grid is hidden 2 seconds after
// that.
void GridItemManager::CrResetGrid() {
    _session->EndBoard();
    _itemsCanCombine.clear();
    PuzzlePrefs::SetInt(kNewGameKey, 1);
    RunAfter(1, [this] { GridOver.Raise(); });
    RunAfter(3, [this] {
        if (canPlayGame()) return; // a new board has started meanwhile
        if (engine::GameObject* grid = _gridObject.Get()) grid->SetActive(false);
    });
}

void GridItemManager::RestartHint() {
    // The old hint goes back to full size before its list is replaced, or its tiles would keep
    // their pulsed scale.
    for (ItemPoint p : _itemsCanCombine)
        if (MatchItem* item = FindItem(p)) item->SetScale(settings.itemScale);
    _idleSeconds = 0;
    // An empty list is also how the hint is switched off, because UpdateHint returns at once when
    // it finds one.
    _itemsCanCombine = canPlayGame() && settings.isAllowHint ? _grid->FindPossibleChain() : std::vector<ItemPoint>{};
}

void GridItemManager::UpdateHint(float dt) {
    if (_itemsCanCombine.empty() || isDraggingItem()) return;
    // Idle time stands still during a drag. One clock drives the whole hinted chain, so its tiles
    // pulse together.
    _idleSeconds += dt;
    const float scale = settings.itemScale * HintPulse::ScaleAt(settings, _idleSeconds);
    for (ItemPoint p : _itemsCanCombine)
        if (MatchItem* item = FindItem(p); item && !item->IsMoving()) item->SetScale(scale);
}

} // namespace game::Zentile
