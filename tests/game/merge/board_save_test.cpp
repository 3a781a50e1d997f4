// A damaged save: the board loads what is valid, says once what it dropped, and plays on.
#include <gtest/gtest.h>

#include "engine/store/stores.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "tests/game/log_lines.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

// Damage goes into a running game's save and a restart loads it: 12, 1 and 65 stay, while 66, -3
// and 9999 become empty cells. The cleaned board is stored again, so a second start finds nothing
// to reject.
TEST_F(BoardTest, ASavedBoardWithBadCellsLoadsTheValidOnesAndLogsEachRejectOnce) {
    // Levels outside the table, negative, and a value too large to read as a cell.
    Board saved{0, 12, 66, -3, 1, 9999, 65};
    StartMain();
    ASSERT_TRUE(Save().Batch("damage", [&] {
        BoardSave::WriteBoard(Save(), saved);
        Save().SaveMyWeapon(5);
        // PurchaseLevel(65) is 57, so this gold covers the purchase at the end, made after the
        // load has raised myWeapon from 5 to 65.
        Save().SaveGold(Cost(MergeManager::PurchaseLevel(65)));
        return true;
    }));
    // 5,000,000,000 exceeds the 32-bit limit of 2,147,483,647, so it goes straight to the store
    // under cell 7's key, after the batch so that WriteBoard cannot overwrite it.
    ASSERT_TRUE(engine::Stores::Save().SaveLong(
        engine::SaveStore::Identifier(SaveData::filename, "ListTemp" + std::to_string(static_cast<int>(BoardSave::CellSlot(7)))),
        5'000'000'000));

    LogLines log;
    Restart(kStep);
    RunFor(kSettle);
    EXPECT_EQ(Shown(), (Board{0, 12, 0, 0, 1, 0, 65}));
    EXPECT_EQ(StoredBoard(), Shown()) << "what was dropped is dropped from the save too";
    for (const char* rejected : {"board cell 2 holds 66", "board cell 3 holds -3", "board cell 5 holds 9999"})
        EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, rejected)) << rejected;
    EXPECT_EQ(Save().myWeapon, 65) << "a board above the equipped weapon raises it";
    EXPECT_EQ(Stored().myWeapon, 65);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, "myWeapon is raised"));

    log.Clear();
    Restart(kStep);
    EXPECT_FALSE(log.HasFragment(engine::LogLevel::Warning, "board cell")) << "logged once, not at every start";
    WaitForCharges(1);
    Buy();
    EXPECT_EQ(Shown()[0], MergeManager::PurchaseLevel(65)) << "the game goes on";
}

// One bad slot condemns the box: 3 is a level the board could hold, yet it is dropped along with
// 70 and -5.
TEST_F(BoardTest, APendingBoxThatIsNotABoxIsDroppedWhole) {
    StartMain();
    ASSERT_TRUE(Save().Batch("damage", [&] {
        BoardSave::WriteBox(Save(), BoardSave::Box{3, 0, 70, 0, -5});
        return true;
    }));
    LogLines log;
    Restart(kStep);
    // A valid pending box has its popup open again this long after a restart, so a closed popup
    // here means the box was refused.
    RunFor(1);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Warning, "pending weapon box (3,0,70,0,-5)"));
    EXPECT_FALSE(UIBingoBoxOpenPopup::instance()->IsOpen());
    EXPECT_EQ(Shown(), Board{}) << "nothing of it reaches the board";
}

} // namespace
} // namespace game::test
