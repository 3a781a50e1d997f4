#pragma once
// The merge board in the real "Main" scene of a player, played with a finger through the input
// queue. Boards are set up the way a player's save holds them (the player state's operations,
// then a restart), and checked against what the store holds after every operation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/merge/board_save.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"
#include "game/ui/ui_toast_popup.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {

class BoardTest : public MainBattleTest {
protected:
    static constexpr double kStep = 1.0 / 60;
    using Board = BoardSave::Board;

    static constexpr int kPastEveryLock = 60;

    // New items fly in from the buy button; the board is ready once they have landed.
    static constexpr double kSettle = 0.5;

    // A player who has read the weapon menu's tutorial, so its dialog does not cover the board.
    static void TutorialRead() { ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1)); }

    void StartMain() {
        TutorialRead();
        LoadMain(kStep);
        RunFor(kSettle);
    }

    // Puts `board` (and the best weapon, gold, boxes) into the save and starts again from it.
    void StartWith(const Board& board, int myWeapon, std::int64_t gold = 10000, std::int64_t boxes = 0) {
        TutorialRead();
        if (SaveData::instance())
            Restart(kStep);
        else
            LoadMain(kStep);
        SaveData& save = Save();
        ASSERT_TRUE(save.Batch("test setup", [&] {
            BoardSave::WriteBoard(save, board);
            save.SaveMyWeapon(myWeapon);
            save.SaveGold(gold);
            save.AddWeaponBox(boxes - save.WeaponBox());
            // Past every content lock, so no unlock announcement covers the board mid-test.
            while (save.Stage <= kPastEveryLock) save.NextStage();
            return true;
        }));
        Restart(kStep);
        RunFor(kSettle);
    }

    static MergeManager& Merge() { return *MergeManager::instance(); }
    static Board Shown() { return Merge().CurrentBoard(); }
    // What a restart would read: the store, not memory.
    static SaveState Stored() {
        SaveState loaded;
        SaveTagReader reader(engine::Stores::Save(), SaveData::filename);
        SaveState::Visit(loaded, SaveOrder::LoadData, reader);
        return loaded;
    }
    static Board StoredBoard() {
        const SaveState state = Stored();
        Board board{};
        for (int n = 0; n < BoardSave::kCellCount; ++n)
            board[n] = state.ListTemp[static_cast<int>(BoardSave::CellSlot(n))];
        return board;
    }
    static BoardSave::Box StoredBox() {
        const SaveState state = Stored();
        BoardSave::Box box{};
        for (int k = 0; k < BoardSave::kBoxSlots; ++k) box[k] = state.ListTemp[static_cast<int>(BoardSave::BoxSlot(k))];
        return box;
    }

    static engine::Vec2 Cell(int n) { return MainBattleWorld::CentreOf(*Merge().Cells()[n].Get()->gameObject()); }
    // A control of the weapon menu by its path below the menu's root ("BoardPanel/Buy").
    static engine::GameObject& Control(std::string_view path) {
        return *Merge().gameObject()->FindChild(path);
    }
    static engine::Vec2 Named(std::string_view path) { return MainBattleWorld::CentreOf(Control(path)); }
    void DragCell(int from, int to) { Main().Drag(Cell(from), Cell(to)); }
    void TapAt(engine::Vec2 at) {
        Main().Press(at);
        Main().Release(at);
    }
    void Buy() { TapAt(Named("BoardPanel/Buy")); }
    // Game time for `n` charges of the buy button.
    void WaitForCharges(int n) { RunFor(MergeManager::kChargeSeconds * n + 0.05); }

    // The toast's text while it shows, else "".
    static std::string Toast() {
        const UIToastPopup* toast = Merge().toastPopup.Get();
        if (!toast || !toast->gameObject()->ActiveInHierarchy()) return "";
        return toast->uiText.Get()->GetText();
    }
    static std::string Local(std::string_view key) { return GameDataManager::instance()->GetStringData(key); }
    static std::int64_t Cost(int level) { return GameDataManager::instance()->GetWeaponData(level)->Weapon_BuyCost; }
};

} // namespace game::test
