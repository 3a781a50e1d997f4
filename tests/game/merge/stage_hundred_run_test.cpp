// A new player who does nothing but buy and merge whenever possible, by finger on the real
// "Main", gets past the hundredth stage's boss within 90 minutes of game time on the shipped
// tables. Whatever covers the board in between (a new weapon, a hired mercenary, an unlock
// line of the character) is dismissed as a player would, and a boss that outlasted its clock
// is challenged again once the weapon has improved.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/battle/game_manager.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

class StageHundredRunTest : public BoardTest {
protected:
    static constexpr double kMinutes = 90;
    static constexpr double kThink = 0.25; // game seconds between two of the player's moves

    // Closes what covers the board; true when something was closed.
    bool Dismiss() {
        if (UILevelUpPopup* up = UILevelUpPopup::instance(); up && up->_thisObj.Get()->ActiveSelf()) {
            up->OnCancel();
            return true;
        }
        if (UIMercenaryGetPopup* hired = UIMercenaryGetPopup::instance(); hired && hired->_thisObj.Get()->ActiveSelf()) {
            hired->OnOk();
            return true;
        }
        if (UIDialog* dialog = UIManager::instance()->_playerDialog.Get(); dialog && dialog->gameObject()->ActiveSelf()) {
            TapAt(MainBattleWorld::CentreOf(*dialog->gameObject()));
            return true;
        }
        return false;
    }
    // The highest level held twice, merged; false when no two weapons match.
    bool MergeBest() {
        const Board board = Shown();
        for (int level = GameDataManager::instance()->MAX_WEAPON_COUNT() - 1; level >= 1; --level) {
            int first = -1;
            for (int n = 0; n < BoardSave::kCellCount; ++n) {
                if (board[n] != level) continue;
                if (first < 0) {
                    first = n;
                    continue;
                }
                DragCell(n, first);
                return true;
            }
        }
        return false;
    }
};

TEST_F(StageHundredRunTest, BuyingAndMergingAloneBeatsTheHundredthBossWithinNinetyMinutes) {
    StartMain();
    ASSERT_EQ(Save().Stage, 1);
    int bestAtLastTry = 0;
    const double start = engine::Time::GameTime();
    double minutes = 0;
    while (Save().Stage <= 100 && minutes < kMinutes) {
        if (!Dismiss()) {
            UIStageInfo& stage = *UIStageInfo::Instance();
            if (stage._btnWaitBossChallenge.Get()->ActiveInHierarchy() && Save().myWeapon > bestAtLastTry) {
                bestAtLastTry = Save().myWeapon;
                TapAt(MainBattleWorld::CentreOf(*stage._btnWaitBossChallenge.Get()));
            } else if (Merge().dfItemCount() > 0 && Merge().GetBlankCount() > 0 &&
                       Save().GoldCount() >= Cost(MergeManager::PurchaseLevel(Save().myWeapon))) {
                Buy();
            } else {
                (void)MergeBest();
            }
        }
        RunFor(kThink);
        minutes = (engine::Time::GameTime() - start) / 60;
    }
    RecordProperty("stage", Save().Stage);
    RecordProperty("minutes", std::to_string(minutes));
    RecordProperty("bestWeapon", Save().myWeapon);
    EXPECT_GT(Save().Stage, 100) << "after " << minutes << " minutes of game time, best weapon " << Save().myWeapon;
    EXPECT_LE(minutes, kMinutes);
    EXPECT_EQ(StoredBoard(), Shown());
}

} // namespace
} // namespace game::test
