// The merge board of "Main" played with a finger: buying, merging, refusals, deleting and the
// saved board after each of them.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/battle/game_manager.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_effect.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "tests/engine/store/store_test_support.h"
#include "game/frame/util_string.h"
#include "tests/game/log_lines.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

using Board = BoardSave::Board;

// The created level is checked first as a plain function, then through the button. The cases fit
// eight levels below the equipped weapon and no lower than 1: 9 gives 1, 10 gives 2, 30 gives 22,
// 65 gives 57.
TEST_F(BoardTest, PurchaseLevelFollowsTheEquippedWeapon) {
    struct Case {
        int myWeapon;
        int created;
    };
    for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{30, 22}, Case{65, 57}})
        EXPECT_EQ(MergeManager::PurchaseLevel(c.myWeapon), c.created) << "myWeapon " << c.myWeapon;

    // Through the button: the price is the created level's, the weapon lands in the first empty cell.
    StartWith(Board{3, 0, 5}, 30, 1'000'000'000);
    WaitForCharges(1);
    // Read after the wait, because the battle runs on meanwhile and its kills pay gold; a value
    // taken earlier would not match the exact price checked below.
    const std::int64_t gold = Save().GoldCount();
    Buy();
    EXPECT_EQ(Shown(), (Board{3, 22, 5}));
    EXPECT_EQ(StoredBoard(), Shown());
    EXPECT_EQ(Save().GoldCount(), gold - Cost(22));
    EXPECT_EQ(Stored().GoldCount(), Save().GoldCount());
}

// Charges start at zero, so the first tap is refused, and silently: unlike a full board or missing
// gold, a missing charge shows no toast.
TEST_F(BoardTest, ChargesRefillInGameTimeUpToSixteenAndEachPurchaseUsesOne) {
    StartMain();
    EXPECT_EQ(Merge().dfItemCount(), 0);
    std::int64_t gold = Save().GoldCount();
    Buy();
    EXPECT_EQ(Shown(), Board{}) << "no charge: nothing happens";
    EXPECT_EQ(Save().GoldCount(), gold);
    EXPECT_EQ(Toast(), "");

    WaitForCharges(1);
    EXPECT_EQ(Merge().dfItemCount(), 1);
    gold = Save().GoldCount();
    Buy();
    EXPECT_EQ(Shown(), (Board{1}));
    EXPECT_EQ(Merge().dfItemCount(), 0);
    EXPECT_EQ(Save().GoldCount(), gold - Cost(1));

    // Starting from no charges, sixteen fit into 60 seconds as long as one takes no more than
    // about 3.75 seconds; a longer kChargeSeconds needs a longer wait here.
    RunFor(60);
    EXPECT_EQ(Merge().dfItemCount(), MergeManager::GetDFItemCount());
    EXPECT_EQ(Merge().defaultItemCount.Get()->GetText(), "16/16");
}

// Two refusals with a charge at hand: no empty cell, then too little gold. In both, the gold and
// the charges must be the same after the tap as before it.
TEST_F(BoardTest, RefusedPurchasesTakeNothing) {
    Board full{};
    full.fill(2);
    StartWith(full, 5);
    WaitForCharges(2);
    const std::int64_t gold = Save().GoldCount();
    Buy();
    EXPECT_EQ(Toast(), Local("ToastPopup_FullSlot_GuideText"));
    EXPECT_EQ(Save().GoldCount(), gold);
    EXPECT_EQ(Merge().dfItemCount(), 2);

    StartWith(Board{}, 5, 0);
    WaitForCharges(1);
    // Guards the premise of the second half: gold was set to 0, but kills during the wait add
    // some. With Cost(1) in hand the purchase, at level 1 for weapon 5, would go through.
    ASSERT_LT(Save().GoldCount(), Cost(1)) << "the kills of a few seconds pay less than a weapon";
    const std::int64_t poor = Save().GoldCount();
    Buy();
    EXPECT_EQ(Toast(), Local("ToastPopup_GoldLack_GuideText"));
    EXPECT_EQ(Shown(), Board{});
    EXPECT_EQ(Stored().GoldCount(), poor) << "no gold taken";
    EXPECT_EQ(Merge().dfItemCount(), 1) << "nor a charge";
}

// A store that takes no writes (a full disk): the purchase stands whole on screen and in memory,
// the store keeps the board before it, and the board and its gold are stored together later.
TEST_F(BoardTest, APurchaseThatCannotBeStoredYetIsStoredWholeLater) {
    StartMain();
    WaitForCharges(1);
    const std::int64_t gold = Save().GoldCount();
    {
        // The limit lasts for this block, so the purchase alone meets the failing store and
        // SaveUnsaved below can write again.
        engine::store_test::FileSizeLimit full(0);
        Buy();
    }
    EXPECT_EQ(Shown(), (Board{1}));
    EXPECT_LT(Save().GoldCount(), gold);
    // Board and gold are checked as a pair: the store must hold both from before the purchase,
    // since one without the other would give a free weapon or lose the gold after a restart.
    EXPECT_EQ(StoredBoard(), Board{});
    EXPECT_EQ(Stored().GoldCount(), gold);
    ASSERT_TRUE(Save().SaveUnsaved());
    EXPECT_EQ(StoredBoard(), Shown());
    EXPECT_EQ(Stored().GoldCount(), Save().GoldCount());
}

// The cases share one board and run in order. The first four leave it unchanged, so the last still
// finds two 4s: cell 1 becomes 5 and cell 0 becomes empty. A case that changes the board must come
// last or alter the boards expected after it.
TEST_F(BoardTest, DropsDecideByLevelAndTheSavedBoardFollowsEachOne) {
    StartWith(Board{4, 4, 6, 0, 0, 65, 65}, 8);
    struct Case {
        const char* what;
        int from, to;
        Board after;
        const char* toast; // "" none
    };
    const Case cases[] = {
        {"unequal levels: nothing moves", 0, 2, {4, 4, 6, 0, 0, 65, 65}, "ToastPopup_MergePetDisagree_GuideText"},
        {"an empty cell: nothing moves", 0, 3, {4, 4, 6, 0, 0, 65, 65}, ""},
        {"the cell it came from", 0, 0, {4, 4, 6, 0, 0, 65, 65}, ""},
        {"top level on top level", 5, 6, {4, 4, 6, 0, 0, 65, 65}, "MergeWeaponMax"},
        {"equal levels merge into the target", 0, 1, {0, 5, 6, 0, 0, 65, 65}, ""},
    };
    for (const Case& c : cases) {
        // Without the pause, an effect still showing would refuse the next merge, and an old toast
        // would be read as this case's.
        RunFor(1.2); // toasts and merge effects of the case before are gone
        DragCell(c.from, c.to);
        EXPECT_EQ(Shown(), c.after) << c.what;
        EXPECT_EQ(StoredBoard(), c.after) << c.what;
        EXPECT_EQ(Toast(), *c.toast ? Local(c.toast) : "") << c.what;
        EXPECT_FALSE(DragAndDropItem::dragDisabled()) << c.what << ": the drag ended";
        // After a merge the source cell has no item and the check passes at once; after a refused
        // drop its item must take raycasts again, or no finger could pick it up.
        EXPECT_FALSE(Merge().Cells()[c.from].Get()->MyDadItem() &&
                     !Merge().Cells()[c.from].Get()->MyDadItem()->image.Get()->RaycastTarget())
            << c.what << ": the item can be picked up again";
    }

    // Outside any cell (over the battlefield) nothing changes either.
    Main().Drag(Cell(1), {360, 1000});
    EXPECT_EQ(Shown(), (Board{0, 5, 6, 0, 0, 65, 65}));
}

// The board takes the merge at the drop, not at the end of the effect: it reads {0, 4, 3, 3} while
// the effect still shows. The drag refused in that time succeeds unchanged once the effect is
// over.
TEST_F(BoardTest, ASecondMergeWhileTheEffectShowsIsRefused) {
    StartWith(Board{3, 3, 3, 3}, 8);
    DragCell(0, 1);
    ASSERT_TRUE(MergeEffect::Instance()->IsShowing());
    DragCell(2, 3);
    EXPECT_EQ(Toast(), Local("MergeManager_Instance_SetToastPopup"));
    EXPECT_EQ(Shown(), (Board{0, 4, 3, 3}));
    RunFor(1);
    EXPECT_FALSE(MergeEffect::Instance()->IsShowing());
    EXPECT_TRUE(Merge().Cells()[1].Get()->MyDadItem()->gameObject()->ActiveSelf()) << "shown again when it ends";
    DragCell(2, 3);
    EXPECT_EQ(Shown(), (Board{0, 4, 0, 4}));
}

// Two merges on either side of the best weapon, 8: 5 and 5 make 6, which raises nothing, while 8
// and 8 make 9, which is equipped and stored before the popup is answered.
TEST_F(BoardTest, ANewBestWeaponIsEquippedInTheMergeItselfAndSurvivesQuittingWithThePopupOpen) {
    StartWith(Board{5, 5, 8, 8}, 8);
    DragCell(0, 1);
    EXPECT_EQ(Save().myWeapon, 8) << "below the best: nothing is raised";
    EXPECT_FALSE(UILevelUpPopup::instance()->_thisObj.Get()->ActiveSelf());
    // Lets the first merge's effect end; the second merge would otherwise be refused.
    RunFor(1);

    DragCell(2, 3);
    EXPECT_TRUE(UILevelUpPopup::instance()->_thisObj.Get()->ActiveSelf());
    EXPECT_EQ(Stored().myWeapon, 9) << "saved with the merge, before the popup closes";
    EXPECT_EQ(Stored().viewWeapon, 9);
    // The price stays at level 1 because PurchaseLevel(9) is still 1; it first rises at weapon 10.
    EXPECT_EQ(Merge()._weaponCost.Get()->GetText(), Util_String::ChangeCurrency(Cost(1)));

    // The popup is deliberately left open, so whatever survives must have been stored by the merge
    // itself.
    Restart(kStep);
    EXPECT_EQ(Save().myWeapon, 9);
    EXPECT_EQ(Shown(), (Board{0, 6, 0, 9}));
}

TEST_F(BoardTest, TheTrashAsksAndDeletesOnlyOnYesForGood) {
    StartWith(Board{7, 2}, 8);
    UICommonPopup& popup = *UICommonPopup::instance();
    Main().Drag(Cell(0), Named("BoardPanel/Trash"));
    ASSERT_TRUE(popup._thisObj.Get()->ActiveSelf());
    EXPECT_NE(popup._info.Get()->GetText().find(Local(GameDataManager::instance()->GetWeaponData(7)->Weapon_Name_StringID)),
              std::string::npos);
    TapAt(MainBattleWorld::CentreOf(*popup._noBtn.Get()));
    EXPECT_EQ(Shown(), (Board{7, 2}));

    // The popup must finish closing after the No, because one shown again within its close delay
    // is hidden by that earlier close.
    RunFor(1);
    Main().Drag(Cell(0), Named("BoardPanel/Trash"));
    TapAt(MainBattleWorld::CentreOf(*popup._yesBtn.Get()));
    EXPECT_EQ(Shown(), (Board{0, 2}));
    EXPECT_EQ(StoredBoard(), Shown());
    Restart(kStep);
    EXPECT_EQ(Shown(), (Board{0, 2})) << "a deleted weapon does not come back";
}

// Cells 2 and 3 hold equal levels on purpose: had the second finger's drag started, they would
// have merged into a 4. The unchanged board and the same draggedItem show that it did not, and the
// first finger's drop still merges 2 and 2 into 3.
TEST_F(BoardTest, ASecondFingerNeverStartsASecondDrag) {
    StartWith(Board{2, 2, 3, 3}, 8);
    Main().Press(Cell(0), 0);
    Main().MoveTo(Cell(0), Cell(1), 0);
    DragAndDropItem* first = DragAndDropItem::draggedItem();
    ASSERT_NE(first, nullptr);
    // A second finger drags 2 onto 3 and lets go while the first still holds its weapon.
    Main().Drag(Cell(2), Cell(3), 1);
    EXPECT_EQ(DragAndDropItem::draggedItem(), first);
    EXPECT_EQ(Shown(), (Board{2, 2, 3, 3}));
    Main().Release(Cell(1), 0);
    EXPECT_EQ(Shown(), (Board{0, 3, 3, 3}));
    EXPECT_FALSE(DragAndDropItem::dragDisabled());
}

// The tutorial counts calls, not purchases: both taps come before the first charge, the first
// leaves Tutorial01 at 0 and the second stores 1 and switches to the next tutorial object.
TEST_F(BoardTest, TheSecondCreateCallCompletesTheFirstTutorialEvenWhenItFails) {
    StartMain();
    ASSERT_TRUE(Merge()._tutorial01.Get()->ActiveSelf());
    Buy(); // no charge: fails
    EXPECT_EQ(Save().GetTempData(eTempData::Tutorial01), 0);
    Buy();
    EXPECT_EQ(Stored().ListTemp[static_cast<int>(eTempData::Tutorial01)], 1);
    EXPECT_FALSE(Merge()._tutorial01.Get()->ActiveSelf());
    EXPECT_TRUE(Merge()._tutorial02.Get()->ActiveSelf());

    Restart(kStep);
    EXPECT_FALSE(Merge()._tutorial01.Get()->ActiveSelf());
    EXPECT_TRUE(Merge()._tutorial02.Get()->ActiveSelf()) << "until the first merge";
}

} // namespace
} // namespace game::test
