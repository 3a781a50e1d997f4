// Weapon boxes: what a slot holds, and an opening that is paid once and reaches the board even
// when the game is left with the popup open.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/merge/weapon_box_roll.h"
#include "game/ui/ui_bingo_box_item.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

// Opens weapon boxes by finger and follows them through the store, the popup and the board.
// Opening takes a box, pays its gems and stores its slots as pending; the first OK opens what is
// still closed, and the second moves the weapons to the board and clears the pending box. The
// helpers wait out the popup's animations, so their order matters: OpenBox, then Ok twice.
class WeaponBoxTest : public BoardTest {
protected:
    // Looked up on each call, so tests can go on using it after a Restart has loaded the scene
    // again.
    static UIBingoBoxOpenPopup& Popup() { return *UIBingoBoxOpenPopup::instance(); }
    void OpenBox() {
        TapAt(Named("BoardPanel/WeaponBox"));
        RunFor(1); // the opening animation, then the five boxes
    }
    void Ok() {
        TapAt(MainBattleWorld::CentreOf(*Popup()._thisObj.Get()->FindChild("Window/OK")));
        RunFor(0.6);
    }
    // Two gem slots at 10 gems each make 20; weapon slots add nothing.
    static std::int64_t GemsOf(const BoardSave::Box& box) {
        return std::ranges::count(box, BoardSave::kGemSlot) *
               WeaponBoxRoll::GemsPerSlot(*GameDataManager::instance());
    }
};

TEST_F(WeaponBoxTest, ASlotHoldsAWeaponSomeLevelsBelowTheBestOrGems) {
    StartMain();
    const GameDataManager& data = *GameDataManager::instance();
    // The odds add up to bands ending at 500, 800, 900, 950 and 980, and band k gives a weapon k
    // levels below the best. So r 499 at best 20 gives 19, r 500 gives 18, and 980 upwards gives
    // gems. At best 7, r 960 falls in the fifth band: 7 - 5 = 2.
    const WeaponBoxRoll::Chances odds{500, 300, 100, 50, 30};
    struct Case {
        int r, best, slot;
    };
    const Case cases[] = {
        {0, 6, 1},     {999, 6, 1},  {999, 1, 1}, // up to 6 always level 1, never gems
        {0, 20, 19},   {499, 20, 19}, {500, 20, 18}, {799, 20, 18}, {899, 20, 17},
        {949, 20, 16}, {979, 20, 15}, {980, 20, BoardSave::kGemSlot},
        {960, 7, 2}, // the fifth band at 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeaponBoxRoll::Slot(c.r, c.best, odds, data), c.slot) << "r " << c.r << ", best " << c.best;
    // The shipped chances add up to 950, so of the values 0 to 999 the last 50 give gems.
    EXPECT_EQ(WeaponBoxRoll::ReadChances(data), (WeaponBoxRoll::Chances{30, 100, 220, 300, 300}));
    EXPECT_EQ(WeaponBoxRoll::GemsPerSlot(data), 10);
}

// Gems and weapons arrive at different times: the gems are stored with the opening, the weapons
// wait in the pending box until the second OK. Each restart checks that neither is given twice.
TEST_F(WeaponBoxTest, AnOpenedBoxIsPaidOnceAndResumedAfterLeavingTheGameUntilItsWeaponsAreOnTheBoard) {
    StartWith(Board{9}, 20, 10000, 2);
    const std::int64_t gems = Save().GemCount();
    OpenBox();
    ASSERT_TRUE(Popup().IsOpen());
    const BoardSave::Box rolled = StoredBox();
    ASSERT_TRUE(BoardSave::HasBox(rolled));
    // Five bands below a best weapon of 20 leave levels 15 to 19.
    for (int slot : rolled) EXPECT_TRUE(slot == BoardSave::kGemSlot || (slot >= 15 && slot <= 19)) << slot;
    EXPECT_EQ(Stored().WeaponBox(), 1) << "one box taken";
    EXPECT_EQ(Stored().GemCount(), gems + GemsOf(rolled)) << "its gems paid with it";
    EXPECT_EQ(StoredBoard(), (Board{9})) << "its weapons not yet on the board";

    // Quit with the popup open: the same box comes back, paid for already.
    Restart(kStep);
    RunFor(1);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(StoredBox(), rolled);
    EXPECT_EQ(Stored().WeaponBox(), 1);
    EXPECT_EQ(Stored().GemCount(), gems + GemsOf(rolled));
    // Gem slots are left out and the slot order is kept, as MergeList must have it after the
    // resume.
    std::vector<int> weapons;
    for (int slot : rolled)
        if (slot > 0) weapons.push_back(slot);
    EXPECT_EQ(Popup().MergeList(), weapons);

    Ok(); // opens the boxes still closed
    EXPECT_TRUE(std::ranges::all_of(Popup()._item, [](const auto& h) { return h.Get()->IsBtnClick; }));
    EXPECT_EQ(StoredBoard(), (Board{9}));
    Ok(); // hands them to the board
    EXPECT_FALSE(Popup().IsOpen());
    Board expected{9};
    // Cell 0 already holds the 9, so the weapons fill the empty cells from 1 on, in slot order.
    std::ranges::copy(weapons, expected.begin() + 1);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(StoredBoard(), expected);
    EXPECT_FALSE(BoardSave::HasBox(StoredBox()));
    EXPECT_FALSE(Merge().IsSummoning());

    Restart(kStep);
    RunFor(1);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Shown(), expected) << "placed once";
    EXPECT_EQ(Stored().GemCount(), gems + GemsOf(rolled)) << "paid once";
}

// At a best weapon of 6 the roll does not matter, so the box can be compared exactly. One box is
// opened by a tap, the first Ok opens the other four, and the second places all five.
TEST_F(WeaponBoxTest, ABestWeaponOfSixOrLessGetsFiveLevelOneWeapons) {
    StartWith(Board{}, 6, 10000, 1);
    OpenBox();
    EXPECT_EQ(StoredBox(), (BoardSave::Box{1, 1, 1, 1, 1}));
    TapAt(MainBattleWorld::CentreOf(*Popup()._item[2].Get()->gameObject()));
    EXPECT_TRUE(Popup()._item[2].Get()->IsBtnClick) << "a tap opens one box";
    EXPECT_FALSE(Popup()._item[0].Get()->IsBtnClick);
    Ok();
    Ok();
    EXPECT_EQ(Shown(), (Board{1, 1, 1, 1, 1}));
}

} // namespace
} // namespace game::test
