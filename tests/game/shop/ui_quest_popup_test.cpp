// Daily quests: raised by event kind only while a period runs, stopped at the goal, claimed
// once with the reward and the clearing count in one batch, drawn with the mark on the button.
#include "game/ui/ui_quest_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/util_string.h"
#include "game/save/stored_times.h"
#include "game/shop/daily_reward_controller.h"
#include "game/ui/ui_quest_item.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::test {
namespace {

// Relies on the progress values lying in a row in eTempData: Progress(4) is Quest0Progress + 4. A
// value inserted inside that run would make the tests read another quest's slot without a compile
// error.
eTempData Progress(int n) { return static_cast<eTempData>(static_cast<int>(eTempData::Quest0Progress) + n); }
// Same arithmetic for the claimed flags, which need their own unbroken run from Quest0GetItem.
eTempData Claimed(int n) { return static_cast<eTempData>(static_cast<int>(eTempData::Quest0GetItem) + n); }

class UIQuestPopupTest : public ShopTest {
public:
    // The base runs first because AddItems hangs its objects on the root and the quests component
    // that the fixture supplies.
    void SetUp() override {
        ShopTest::SetUp();
        AddItems();
    }
    // One row per quest, as the popup lists them.
    void AddItems() {
        engine::World::Batch batch;
        quests->_notiMark = engine::GameObject::Create("NotiMark", root);
        // Rows are found by position, so the list must start empty: leftovers would shift Item(n)
        // away from quest n.
        quests->_arrQuest.clear();
        for (int n = 0; n < UIQuestPopup::kQuestCount; ++n) {
            engine::GameObject* row = engine::GameObject::Create("Quest" + std::to_string(n), quests->gameObject());
            auto* item = row->AddComponent<UIQuestItem>();
            // The index equals the row's place in _arrQuest. That is what lets Item(n), Quest(n),
            // Progress(n) and Claimed(n) speak of the same quest.
            item->_questIdx = n;
            const auto text = [row](const char* name) {
                return engine::GameObject::Create(name, row)->AddComponent<engine::Text>();
            };
            item->_title = text("Title");
            item->_desc = text("Desc");
            item->_count = text("Count");
            item->_rewardCount = text("Reward");
            item->_progress = engine::GameObject::Create("Bar", row)->AddComponent<engine::Image>();
            item->_btnDisabled = engine::GameObject::Create("Disabled", row);
            item->_objSuccess = engine::GameObject::Create("Success", row);
            quests->_arrQuest.push_back(item);
        }
    }
    void StartPeriod() {
        // What is stored is the end of the period, not its start; the constant is in hours, hence
        // the 3600. A failed ASSERT here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(StoredTimes::Set(DailyRewardController::DAILY_QUEST,
                                     engine::Clock::UtcNow().AddSeconds(Constant("DailyQuestPlayTime") * 3600.0)));
    }
    static const QuestData& Quest(int n) { return *GameDataManager::instance()->GetQuestData(n); }
    UIQuestItem& Item(int n) { return *quests->_arrQuest[static_cast<std::size_t>(n)].Get(); }
    // Writes the goal straight into the save instead of sending events, so it works without a
    // running period and draws nothing by itself.
    void Reach(int n) { Save().SetTempData(Progress(n), Quest(n).CheckCount); }
};

TEST_F(UIQuestPopupTest, NoEventCountsBeforeTheFirstPeriodOrAfterItEnds) {
    for (int type = 0; type <= 5; ++type) quests->QuestProgress(type);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(Save().GetTempData(Progress(n)), 0) << n;
    StartPeriod();
    // The clock lands exactly on the stored end, so the end moment itself must already count as
    // over.
    Away(Constant("DailyQuestPlayTime") * 3600.0);
    quests->QuestProgress(eQuestType::StageClearCount);
    EXPECT_EQ(Save().GetTempData(Progress(1)), 0);
}

TEST_F(UIQuestPopupTest, AnEventRaisesEveryQuestOfItsKindUpToTheGoal) {
    StartPeriod();
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        quests->QuestProgress(type);
        // Looks at the other quests too: those of a different kind must still be at 0, not merely
        // the matching ones at 1.
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(Save().GetTempData(Progress(n)), static_cast<int>(Quest(n).QuestType) == type ? 1 : 0) << n;
        // Back to zero, or the next kind would be compared with counts left by this one.
        for (int n = 0; n < 10; ++n) Save().SetTempData(Progress(n), 0);
    }
    // At the goal a quest stops; the other quest of the kind goes on.
    Save().SetTempData(Progress(4), Quest(4).CheckCount);
    Save().SetTempData(Progress(5), Quest(5).CheckCount);
    // Quests 5 and 9 share this kind. Quest 5 already stands at its goal and must not move, while
    // quest 9 goes from 0 to 1 on the same event.
    quests->QuestProgress(eQuestType::FlyWitchTouchCount);
    EXPECT_EQ(Save().GetTempData(Progress(5)), Quest(5).CheckCount);
    EXPECT_EQ(Save().GetTempData(Progress(9)), 1);
}

TEST_F(UIQuestPopupTest, ClockSetBackCannotStretchThePeriod) {
    StartPeriod();
    Away(-2 * 86400.0);
    // With the clock two days back, the stored end lies two days plus a full period ahead; the
    // time left must be cut to one period.
    EXPECT_NEAR(quests->TimeUntilReward(), Constant("DailyQuestPlayTime") * 3600.0, 1e-3);
    Away(Constant("DailyQuestPlayTime") * 3600.0);
    // Shows that the cut lasts. Had the old end stayed in the store, two days would still remain
    // at this point and quests would go on counting.
    EXPECT_FALSE(quests->CanQuestProgress());
}

TEST_F(UIQuestPopupTest, EachQuestIsClaimedOnceForItsRewardAndCountsTowardsClearing) {
    // Starts at 1 because quest 0 counts the claims of the others; it is claimed on its own below.
    // No period is started, so claiming must not depend on one.
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        const QuestData& quest = Quest(n);
        EXPECT_FALSE(UIQuestPopup::Claim(n)) << "below the goal";
        Reach(n);
        // Read after the goal is set and just before the tap, so each difference below comes from
        // this one claim.
        const std::int64_t gems = Save().GemCount(), gold = Save().GoldCount(), boxes = Save().WeaponBox();
        const int clearing = Save().GetTempData(Progress(0));
        Item(n).OnSuccess();
        // The three balance checks together also prove that nothing else was paid: for a gem
        // quest, gold and boxes are expected to stay as they were.
        EXPECT_EQ(Save().GemCount(), gems + (quest.RewardType == eShopItemType::Gem ? quest.RewardCount : 0));
        EXPECT_EQ(Save().GoldCount(), gold + (quest.RewardType == eShopItemType::Gold ? quest.RewardCount : 0));
        EXPECT_EQ(Save().WeaponBox(), boxes + (quest.RewardType == eShopItemType::WeaponBox ? quest.RewardCount : 0));
        EXPECT_EQ(Save().GetTempData(Claimed(n)), 1);
        EXPECT_EQ(Save().GetTempData(Progress(0)), clearing + 1);
        // A second tap on the same row must add neither the reward nor another step to quest 0.
        Item(n).OnSuccess();
        EXPECT_EQ(Save().GemCount(), gems + (quest.RewardType == eShopItemType::Gem ? quest.RewardCount : 0));
        EXPECT_EQ(Save().GetTempData(Progress(0)), clearing + 1);
    }
    // Nine claims: quest 0 is past its goal of five, drawn full; claiming it does not raise it.
    EXPECT_EQ(Save().GetTempData(Progress(0)), 9);
    quests->TotalRefresh();
    // The label prints the raw count, while the bar stops at full: 9 of 5 would be 1.8 but is
    // drawn as 1.0.
    EXPECT_EQ(Item(0)._count->GetText(), "9 / " + std::to_string(Quest(0).CheckCount));
    EXPECT_EQ(Item(0)._progress->FillAmount(), 1.0f);
    EXPECT_TRUE(UIQuestPopup::Claim(0));
    EXPECT_EQ(Save().GetTempData(Progress(0)), 9);
    // What is in memory is in the file.
    Restart();
    EXPECT_EQ(Save().GetTempData(Claimed(0)), 1);
    EXPECT_EQ(Save().GetTempData(Progress(0)), 9);
}

TEST_F(UIQuestPopupTest, RowsAndTheMarkShowWhatCanBeClaimed) {
    quests->TotalRefresh();
    EXPECT_FALSE(quests->_notiMark->ActiveSelf());
    const QuestData& quest = Quest(3);
    EXPECT_EQ(Item(3)._title->GetText(), Local(quest.NameStringId));
    EXPECT_EQ(Item(3)._desc->GetText(), Util_String::Format(Local(quest.DescStringId), {std::to_string(quest.CheckCount)}));
    // Quest 0's description is expected as it stands in the table, with no goal put into it,
    // unlike quest 3's.
    EXPECT_EQ(Item(0)._desc->GetText(), Local(Quest(0).DescStringId));
    EXPECT_EQ(Item(3)._rewardCount->GetText(), std::to_string(quest.RewardCount));
    EXPECT_TRUE(Item(3)._btnDisabled->ActiveSelf());
    EXPECT_FALSE(Item(3)._objSuccess->ActiveSelf());

    Save().SetTempData(Progress(3), quest.CheckCount / 2);
    quests->TotalRefresh();
    // The half is taken in whole numbers before the float division, so an odd goal of 5 would give
    // 2 / 5 = 0.4, not 0.5.
    EXPECT_FLOAT_EQ(Item(3)._progress->FillAmount(), static_cast<float>(quest.CheckCount / 2) / quest.CheckCount);
    EXPECT_FALSE(quests->_notiMark->ActiveSelf());

    Reach(3);
    quests->TotalRefresh();
    EXPECT_TRUE(quests->_notiMark->ActiveSelf());
    EXPECT_FALSE(Item(3)._btnDisabled->ActiveSelf());
    Item(3).OnSuccess();
    // There is no TotalRefresh between the tap and these checks: OnSuccess has to redraw both the
    // row and the mark.
    EXPECT_FALSE(quests->_notiMark->ActiveSelf());
    // The disabled cover is used both below the goal and after the claim; only the success object
    // tells the two apart.
    EXPECT_TRUE(Item(3)._btnDisabled->ActiveSelf());
    EXPECT_TRUE(Item(3)._objSuccess->ActiveSelf());
}

} // namespace
} // namespace game::test
