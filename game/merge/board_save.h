#pragma once
// What the merge board keeps in the player state: the level of each of the 25 cells
// ("ListCell"n, 0 for empty) and a weapon box that was rolled but is not yet on the board
// ("PendingWeaponBox"k: a level, kGemSlot for a slot whose gems are already paid, 0 for a slot
// that came out empty).
// Reading checks what it finds, so a damaged or hand-edited save loads what is valid.
#include <array>

#include "game/save/e_temp_data.h"

namespace game {

class SaveData;
class SaveState;

class BoardSave {
public:
    static constexpr int kCellCount = 25;
    static constexpr int kBoxSlots = 5;
    static constexpr int kGemSlot = -1;
    using Board = std::array<int, kCellCount>;
    using Box = std::array<int, kBoxSlots>;

    // "ListCell" + n and "PendingWeaponBox" + k, found by name as the save's contract says.
    static eTempData CellSlot(int cell);
    static eTempData BoxSlot(int slot);

    // The saved board; a cell whose level is not a weapon of the table (1 .. maxLevel) reads
    // empty and is logged.
    static Board ReadBoard(const SaveState& state, int maxLevel);
    // The pending box, or all zero. A box with any slot that is neither 0, a level of the table
    // nor kGemSlot is dropped whole and logged.
    static Box ReadBox(const SaveState& state, int maxLevel);
    static bool HasBox(const Box& box);

    // Write every cell / box slot through SaveData; callers run them inside one batch.
    static void WriteBoard(SaveData& save, const Board& board);
    static void WriteBox(SaveData& save, const Box& box);

    static int EmptyCells(const Board& board);
    static int HighestLevel(const Board& board);
    static int WeaponCount(const Box& box);
};

} // namespace game
