// Random play against a model of the board: thousands of purchases, drags, deletions, box
// openings and restarts from a seeded source, played with a finger. After every operation the
// board on screen is the model's, and so is the board a restart would read.
#include <gtest/gtest.h>

#include <random>

#include "game/ui/ui_bingo_box_open_popup.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

class BoardModelTest : public BoardTest {
protected:
    static constexpr int kOperations = 2000;
    // Longer than a merge effect and a closing popup (a popup shown again within its close
    // delay is hidden by that close).
    static constexpr double kSettleAfter = 0.6;

    std::mt19937 random{20261224};
    Board model{};
    // How often each kind of change really happened, so the run is known to cover them all.
    int merges = 0, deletions = 0, boxesPlaced = 0, boxesResumed = 0, restarts = 0;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    static int FirstEmpty(const Board& b) {
        for (int n = 0; n < BoardSave::kCellCount; ++n)
            if (b[n] == 0) return n;
        return -1;
    }
    void Settle() {
        RunFor(kSettleAfter);
        // The popups that cover the board (a new best weapon, a mercenary the stage unlocked)
        // are dismissed as the player would; their shade takes taps until they have closed.
        if (UILevelUpPopup* up = UILevelUpPopup::instance(); up->_thisObj.Get()->ActiveSelf()) {
            up->OnCancel();
            RunFor(kSettleAfter);
        }
        if (UIMercenaryGetPopup* hired = UIMercenaryGetPopup::instance(); hired->_thisObj.Get()->ActiveSelf()) {
            hired->OnOk();
            RunFor(kSettleAfter);
        }
    }

    void BuyOne() {
        // A charge that would land during the tap's two frames is waited for, so the model
        // knows whether the tap finds one.
        if (Merge().dfItemCount() == 0 && (1 - Merge().curTime()) * MergeManager::kChargeSeconds < 0.1) RunFor(0.15);
        const bool canBuy = Merge().dfItemCount() > 0 && FirstEmpty(model) >= 0 &&
                            Save().GoldCount() >= Cost(MergeManager::PurchaseLevel(Save().myWeapon));
        const int level = MergeManager::PurchaseLevel(Save().myWeapon);
        Buy();
        if (canBuy) model[FirstEmpty(model)] = level;
    }
    void DragOne() {
        const int from = Pick(BoardSave::kCellCount);
        const int to = Pick(BoardSave::kCellCount);
        const bool merging = from != to && model[from] > 0 && model[from] == model[to] &&
                            model[to] < GameDataManager::instance()->MAX_WEAPON_COUNT();
        DragCell(from, to);
        if (!merging) return;
        ++merges;
        model[to] += 1;
        model[from] = 0;
    }
    void DeleteOne() {
        const int cell = Pick(BoardSave::kCellCount);
        Main().Drag(Cell(cell), Named("BoardPanel/Trash"));
        UICommonPopup& popup = *UICommonPopup::instance();
        if (model[cell] == 0) {
            ASSERT_FALSE(popup._thisObj.Get()->ActiveSelf()) << "an empty cell has nothing to throw away";
            return;
        }
        ASSERT_TRUE(popup._thisObj.Get()->ActiveSelf()) << "cell " << cell << " level " << model[cell];
        RunFor(0.3);
        const bool yes = Pick(2) == 0;
        TapAt(MainBattleWorld::CentreOf(yes ? *popup._yesBtn.Get() : *popup._noBtn.Get()));
        if (yes) {
            model[cell] = 0;
            ++deletions;
        }
    }
    void OpenBoxOne() {
        TapAt(Named("BoardPanel/WeaponBox"));
        RunFor(1);
        UIBingoBoxOpenPopup& popup = *UIBingoBoxOpenPopup::instance();
        if (BoardSave::EmptyCells(model) < 5) {
            ASSERT_FALSE(popup.IsOpen());
            // The character says why; a tap dismisses it, as the player would.
            UIDialog& dialog = *UIManager::instance()->_playerDialog.Get();
            ASSERT_TRUE(dialog.gameObject()->ActiveSelf());
            dialog.OnClose();
            return;
        }
        ASSERT_TRUE(popup.IsOpen());
        const BoardSave::Box box = StoredBox();
        if (Pick(2) == 0) {
            // Left with the popup open; it comes back with the same box.
            Restart(kStep);
            RunFor(1);
            ASSERT_TRUE(UIBingoBoxOpenPopup::instance()->IsOpen());
            ASSERT_EQ(StoredBox(), box);
            ++boxesResumed;
        }
        for (int k = 0; k < 2; ++k) {
            const engine::GameObject& ok = *UIBingoBoxOpenPopup::instance()->_thisObj.Get()->FindChild("Window/OK");
            TapAt(MainBattleWorld::CentreOf(ok));
            RunFor(0.6);
        }
        for (int slot : box)
            if (slot > 0) model[FirstEmpty(model)] = slot;
        ++boxesPlaced;
    }
};

TEST_F(BoardModelTest, RandomPlayKeepsScreenSaveAndModelTheSame) {
    StartWith(Board{}, 1, 4'000'000'000'000, 1'000'000);
    std::string history;
    for (int op = 0; op < kOperations; ++op) {
        const int kind = Pick(10);
        const char* what = "";
        if (kind < 4) {
            what = "buy";
            BuyOne();
        } else if (kind < 8) {
            what = "drag";
            DragOne();
        } else if (kind == 8) {
            const int which = Pick(6);
            if (which == 0) {
                what = "restart";
                Restart(kStep);
                RunFor(kSettle);
                ++restarts;
            } else if (which < 3) {
                what = "box";
                OpenBoxOne();
            } else {
                what = "delete";
                DeleteOne();
            }
        } else {
            what = "wait";
            RunFor(2);
        }
        Settle();
        history += std::string(what) + " ";
        if (history.size() > 80) history.erase(0, history.size() - 80);
        ASSERT_EQ(Shown(), model) << history << "operation " << op << " (" << what << ")";
        ASSERT_EQ(StoredBoard(), model) << "operation " << op << " (" << what << ")";
        ASSERT_FALSE(BoardSave::HasBox(StoredBox())) << "operation " << op << " (" << what << ")";
        ASSERT_EQ(Stored().myWeapon, std::max(Save().myWeapon, BoardSave::HighestLevel(model)));
        ASSERT_FALSE(DragAndDropItem::dragDisabled());
        ASSERT_FALSE(HasFailure()) << "operation " << op << " (" << what << ") after " << history;
    }
    EXPECT_GE(Save().myWeapon, 4) << "merges raised the best weapon";
    for (const int happened : {merges, deletions, boxesPlaced, boxesResumed, restarts}) EXPECT_GT(happened, 0);
}

} // namespace
} // namespace game::test
