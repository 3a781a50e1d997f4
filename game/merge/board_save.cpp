/*
 * Translates the merge board and the pending weapon box between fixed-size arrays and numbered
 * slots of the save. Reads take the values straight from SaveState::ListTemp and filter them;
 * writes go through SaveData::SetTempData, one call per slot. No state is kept here, so a caller
 * reads an array, changes its copy and writes the whole of it back.
 */
#include "game/merge/board_save.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/frame/enum_util.h"
#include "game/save/save_data.h"

namespace game {
namespace {

eTempData Named(const std::string& name) {
    // Every name asked for is a member; a miss would be a build defect of the enum.
    return EnumUtil::Parse<eTempData>(name).Value();
}

bool IsWeaponLevel(int level, int maxLevel) { return level >= 1 && level <= maxLevel; }

} // namespace

eTempData BoardSave::CellSlot(int cell) { return Named("ListCell" + std::to_string(cell)); }

eTempData BoardSave::BoxSlot(int slot) { return Named("PendingWeaponBox" + std::to_string(slot)); }

BoardSave::Board BoardSave::ReadBoard(const SaveState& state, int maxLevel) {
    Board board{};
    for (int n = 0; n < kCellCount; ++n) {
        const int level = state.ListTemp[static_cast<int>(CellSlot(n))];
        if (level == 0) continue;
        // A cell has no gem marker, so -1 is refused here although ReadBox accepts it.
        if (!IsWeaponLevel(level, maxLevel)) {
            engine::Log::Warning("MergeManager: board cell " + std::to_string(n) + " holds " + std::to_string(level) +
                                 ", not a weapon level; the cell is left empty");
            continue;
        }
        board[n] = level;
    }
    return board;
}

BoardSave::Box BoardSave::ReadBox(const SaveState& state, int maxLevel) {
    Box box{};
    for (int k = 0; k < kBoxSlots; ++k) box[k] = state.ListTemp[static_cast<int>(BoxSlot(k))];
    if (!HasBox(box)) return box;
    // One bad slot rejects all five: with maxLevel 30, {3, 0, -1, 31, 2} fails on the 31.
    const bool valid = std::ranges::all_of(box, [&](int v) { return v == 0 || v == kGemSlot || IsWeaponLevel(v, maxLevel); });
    if (valid) return box;
    std::string values;
    for (int v : box) values += (values.empty() ? "" : ",") + std::to_string(v);
    engine::Log::Warning("MergeManager: the pending weapon box (" + values + ") is not a box; it is dropped");
    return Box{};
}

bool BoardSave::HasBox(const Box& box) {
    return std::ranges::any_of(box, [](int v) { return v != 0; });
}

void BoardSave::WriteBoard(SaveData& save, const Board& board) {
    for (int n = 0; n < kCellCount; ++n) save.SetTempData(CellSlot(n), board[n]);
}

void BoardSave::WriteBox(SaveData& save, const Box& box) {
    for (int k = 0; k < kBoxSlots; ++k) save.SetTempData(BoxSlot(k), box[k]);
}

int BoardSave::EmptyCells(const Board& board) { return static_cast<int>(std::ranges::count(board, 0)); }

// The array has 25 elements, so max_element always has one to return; an empty board gives 0.
int BoardSave::HighestLevel(const Board& board) { return *std::ranges::max_element(board); }

// Gem slots are -1 and empty ones 0, so {4, -1, 0, 2, 0} counts 2, the number of cells the box
// needs.
int BoardSave::WeaponCount(const Box& box) {
    return static_cast<int>(std::ranges::count_if(box, [](int v) { return v > 0; }));
}

} // namespace game
