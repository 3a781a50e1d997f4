// Reward buttons on the injected clock: use, wait, reuse; the clock set back and forward; a
// restart and a trip across time zones during a countdown; the grant and its time as one.
#include "game/shop/daily_reward_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/save/legacy_time_text.h"
#include "game/save/stored_times.h"
#include "game/frame/util_string.h"
#include "game/shop/countdown_text.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::test {
namespace {

using Kind = eDailyRewardController;
// Seconds, the unit that the clock, the waits and the stored ends are compared in. kYear is a
// plain 365 days, just a jump far longer than any cool-down here.
constexpr double kDay = 86400, kYear = 365 * kDay;

// Puts reward buttons into the ShopTest scene. Button builds one, Started also runs a frame so
// that it is ready, and Use presses it and returns the moment its wait counts from. Restart
// destroys the scene with its buttons, so a pointer from before it must not be used afterwards.
class DailyRewardControllerTest : public ShopTest {
protected:
    // The kind and the label are set inside the callback, which Add runs before the component
    // wakes, so the button never starts with a default kind or without a label.
    DailyRewardController* Button(Kind kind) {
        return Add<DailyRewardController>("RewardButton", [&](DailyRewardController& button) {
            button._rewardState = kind;
            engine::GameObject* label = engine::GameObject::Create("Label", button.gameObject());
            button._dailyRewardBtnText = label->AddComponent<engine::Text>();
        });
    }
    static std::string Label(const DailyRewardController& button) { return button._dailyRewardBtnText->GetText(); }
    // Starts the button (its Start runs in the next frame).
    DailyRewardController* Started(Kind kind) {
        DailyRewardController* button = Button(kind);
        Frames(1);
        return button;
    }
    // Presses the button and answers yes to its offer; the moment of the grant.
    engine::DateTime Use(DailyRewardController& button) {
        // Read before the press, because answering the popup runs a second of frames and moves the
        // clock. The wait counts from the press, not from the popup's close.
        const engine::DateTime pressed = engine::Clock::UtcNow();
        button.GetReward();
        // Both the popup and its yes button must be showing. A use without an offer, or a message
        // that has no yes button, is left unanswered.
        if (Shown(popups.popup->_thisObj.Get()) && Shown(popups.popup->_yesBtn.Get())) Yes();
        return pressed;
    }
    // Moves the clock to `seconds` after `from`.
    void AwayUntil(engine::DateTime from, double seconds) { Away(from.AddSeconds(seconds).SecondsSince(engine::Clock::UtcNow())); }
};

TEST_F(DailyRewardControllerTest, FirstStartEveryButtonIsAvailableWithItsLabel) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::GOLD_X2, "CommonPopup_Button_FreeUse"},     {Kind::EXP_X2, "CommonPopup_Button_FreeUse"},
        {Kind::SPEED_UP, "CommonPopup_Button_FreeUse"},    {Kind::FREE_WEAPON_BOX, "CommonPopup_Button_ADUse"},
        {Kind::DAILY_QUEST, "Daily_QuestPopup_Title"},     {Kind::FREE_GEM_BOX, "CommonPopup_Button_ADUse"},
    };
    // The buttons pile up in one scene without a restart, so each must be available beside the
    // earlier ones.
    for (const auto& [kind, key] : cases) {
        DailyRewardController* button = Started(kind);
        EXPECT_TRUE(button->CanRewardNow()) << key;
        EXPECT_EQ(Label(*button), Local(key)) << static_cast<int>(kind);
    }
}

// Each kind: what its use grants, how long it then waits, and that it is usable again after.
struct GrantCase {
    Kind kind;
    double waitSeconds;
    // Receives the gem and box counts from before the use, so a check compares the gain and not a
    // fixed balance.
    std::function<void(ShopTest&, std::int64_t gems, std::int64_t boxes)> check;
};

TEST_F(DailyRewardControllerTest, UseWaitReuseForEveryKind) {
    // The waits are in seconds. DailyQuestPlayTime is in hours, hence the 3600, and the gem box
    // waits a fixed day that comes from no table.
    const GrantCase cases[] = {
        {Kind::GOLD_X2, Constant("GoldBuffCoolTime"),
         [](ShopTest& t, auto, auto) {
             // The free use is spent at the first grant. After that the gold button offers the ad
             // label instead, even when its wait is over.
             EXPECT_EQ(t.Save().AdsFreeGold, 0);
             EXPECT_TRUE(t.myInfo->_buffGold->ActiveSelf());
         }},
        {Kind::EXP_X2, Constant("ExpBuffCoolTime"),
         [](ShopTest& t, auto, auto) {
             EXPECT_EQ(t.Save().AdsFreeExp, 0);
             EXPECT_TRUE(t.myInfo->_buffExp->ActiveSelf());
         }},
        {Kind::SPEED_UP, Constant("MaterialBoosterBuffCoolTime"),
         [](ShopTest& t, auto, auto) {
             EXPECT_EQ(t.Save().AdsFreeSppedUp, 0);
             EXPECT_TRUE(t.myInfo->_buffSpeed->ActiveSelf());
         }},
        {Kind::FREE_WEAPON_BOX, Constant("FreePetBoxGetCoolTime"),
         [](ShopTest& t, auto, std::int64_t boxes) {
             // The box count comes from the table, so the stock and the number in the message must
             // both follow it.
             const auto count = static_cast<std::int64_t>(Constant("FreePetBoxGetCount"));
             EXPECT_EQ(t.Save().WeaponBox(), boxes + count);
             EXPECT_TRUE(t.Popup2Shows(
                 Util_String::Format(t.Local("ADS_RESULT_WEAPON_BOX_GET"), {std::to_string(count)})));
         }},
        {Kind::DAILY_QUEST, Constant("DailyQuestPlayTime") * 3600.0,
         [](ShopTest& t, auto, auto) { EXPECT_TRUE(t.Shown(t.quests->_thisObj.Get())); }},
        {Kind::FREE_GEM_BOX, kDay,
         [](ShopTest& t, std::int64_t gems, auto) {
             EXPECT_EQ(t.Save().GemCount(), gems + 240);
             EXPECT_TRUE(t.Popup2Shows(t.Local("CommonPopup_TimeFreeGem_Get")));
         }},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DailyRewardController* button = Started(c.kind);
        // Taken anew in each pass, since the save outlives Restart and carries the grants of
        // earlier kinds along.
        const std::int64_t gems = Save().GemCount(), boxes = Save().WeaponBox();
        const engine::DateTime used = Use(*button);
        c.check(*this, gems, boxes);
        // Exact equality: the stored end is the press plus the wait, with nothing added for the
        // time the popup took to close.
        EXPECT_EQ(StoredTimes::Get(button->_rewardString), used.AddSeconds(c.waitSeconds));
        EXPECT_NEAR(button->TimeUntilReward(), used.AddSeconds(c.waitSeconds).SecondsSince(engine::Clock::UtcNow()), 1e-6);
        // The label otherwise changes with its own second. Refreshing it here makes it and
        // TimeUntilReward speak of the same clock reading.
        button->RefreshLabel();
        EXPECT_EQ(Label(*button), CountdownText::Format(button->TimeUntilReward()));

        // Pressed again while it waits: the cool-down message (the quest list for the quests).
        const std::int64_t gemsAfter = Save().GemCount(), boxesAfter = Save().WeaponBox();
        // CompleteAds is the grant without the offer, so it must refuse by itself while the wait
        // runs. GetReward below then tries the same through the button.
        EXPECT_FALSE(button->CompleteAds());
        button->GetReward();
        if (c.kind == Kind::DAILY_QUEST) EXPECT_TRUE(Shown(quests->_thisObj.Get()));
        else EXPECT_TRUE(PopupShows("CommonPopup_BuffCoolTimeGuideText"));
        // Closes the message, so that the later Use meets only the popup its own press opens.
        popups.popup->OnOk();
        EXPECT_EQ(Save().GemCount(), gemsAfter);
        EXPECT_EQ(Save().WeaponBox(), boxesAfter);

        // One frame after this, a little under half a second is still left. The run that follows
        // crosses the end with the button alive, so it must become available without a restart.
        AwayUntil(used, c.waitSeconds - 0.5);
        Frames(1);
        EXPECT_FALSE(button->CanRewardNow());
        RunFor(1);
        EXPECT_TRUE(button->CanRewardNow());
        // The second use has to start a new wait, not just find the old one over.
        Use(*button);
        EXPECT_FALSE(button->CanRewardNow());
        Restart();
    }
}

TEST_F(DailyRewardControllerTest, GemBoxCountsDownFromJustUnderADayAndShowsDaysNowhere) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    const engine::DateTime used = Use(*button);
    // Use has already let about a second pass, so this fixes the clock at exactly one second after
    // the press: 86400 - 1 = 86399, shown as 23:59:59. At a full 86400 the text would carry a day
    // part.
    AwayUntil(used, 1);
    button->RefreshLabel();
    EXPECT_EQ(Label(*button), "23:59:59");
    // 86400 - 18002.5 leaves 68397.5 seconds, which is 18:59:57.5. The half second is dropped, not
    // rounded up.
    AwayUntil(used, 5 * 3600 + 2.5);
    button->RefreshLabel();
    EXPECT_EQ(Label(*button), "18:59:57");
}

TEST_F(DailyRewardControllerTest, DeclinedOfferGrantsAndStoresNothing) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    const std::int64_t gems = Save().GemCount();
    button->GetReward();
    EXPECT_TRUE(PopupShows("CommonPopup_TimeFreeGemDeleteAds"));
    No();
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_TRUE(button->CanRewardNow());
    // No time is stored at all, which differs from a stored time that has already passed.
    EXPECT_FALSE(StoredTimes::Get(DailyRewardController::FREE_GEM_BOX));
}

TEST_F(DailyRewardControllerTest, AnOfferAcceptedTwicePaysOnce) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    const std::int64_t gems = Save().GemCount();
    EXPECT_TRUE(button->CompleteAds());
    // The first call stored the next time, so the second is refused and the total gain stays 240,
    // not 480.
    EXPECT_FALSE(button->CompleteAds());
    EXPECT_EQ(Save().GemCount(), gems + 240);
}

// Used at the start, then the clock is changed: what is left to wait, and when it ends.
struct ClockCase {
    const char* name;
    double shift;
    // After a rollback the stored end lies further off than one cool-down and is pulled in to
    // exactly one. Ten minutes back would otherwise leave wait + 600 seconds. After a forward jump
    // the end has passed, so 0 is left.
    double leftAfterShift;
};

TEST_F(DailyRewardControllerTest, ClockSetBackNeverWaitsLongerThanTheCoolDownAndForwardEndsIt) {
    const double wait = Constant("FreePetBoxGetCoolTime");
    const ClockCase cases[] = {
        {"back 10 minutes", -600, wait},
        {"back 2 days", -2 * kDay, wait},
        {"forward a year", kYear, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyRewardController* button = Started(Kind::FREE_WEAPON_BOX);
        // Granted directly, with no popup to run the clock on, so the shift counts from the moment
        // of use.
        ASSERT_TRUE(button->CompleteAds());
        Away(c.shift);
        // The running button meets the changed clock in this frame. The tolerance below covers the
        // time the frame itself takes.
        Frames(1);
        EXPECT_NEAR(button->TimeUntilReward(), c.leftAfterShift, 0.1);
        // The pulled-in end is kept: a restart does not bring the rollback's extra wait back.
        Restart();
        button = Started(Kind::FREE_WEAPON_BOX);
        EXPECT_NEAR(button->TimeUntilReward(), c.leftAfterShift, 0.2);
        // One cool-down from the shifted clock is enough, even with that clock still two days
        // behind.
        Away(c.leftAfterShift);
        Frames(1);
        EXPECT_TRUE(button->CanRewardNow());
        // The stored end survives Restart. Without this and the clock's return to kStart, the next
        // case would begin with a waiting button.
        ASSERT_TRUE(StoredTimes::Clear(DailyRewardController::FREE_WEAPON_BOX));
        engine::Clock::SetFixed(kStart);
        Restart();
    }
}

TEST_F(DailyRewardControllerTest, UseAfterAForwardJumpIsNotReplayedByTheRollback) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    Away(kYear);
    const std::int64_t gems = Save().GemCount();
    ASSERT_TRUE(button->CompleteAds());
    // The stored end is now a year and a day ahead. It is pulled in to one day from the present
    // reading, so the box is neither free again nor locked for a year.
    Away(-kYear);
    Frames(1);
    EXPECT_FALSE(button->CompleteAds());
    EXPECT_EQ(Save().GemCount(), gems + 240);
    EXPECT_NEAR(button->TimeUntilReward(), kDay, 0.1);
}

TEST_F(DailyRewardControllerTest, RestartAndTimeZoneChangeKeepTheCountdown) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    ASSERT_TRUE(button->CompleteAds());
    Away(3600);
    Restart();
    // Changed while no button exists, as on a journey with the game closed. An hour has passed, so
    // 82800 seconds must remain; an end tied to local time would be hours off.
    engine::Clock::SetFixedUtcOffset(-8 * 3600);
    button = Started(Kind::FREE_GEM_BOX);
    EXPECT_NEAR(button->TimeUntilReward(), kDay - 3600, 0.1);
    EXPECT_FALSE(button->CompleteAds());
}

TEST_F(DailyRewardControllerTest, NameDeletionDoesNotPayTheFreeBoxesAgain) {
    for (Kind kind : {Kind::FREE_GEM_BOX, Kind::FREE_WEAPON_BOX}) ASSERT_TRUE(Started(kind)->CompleteAds());
    ASSERT_TRUE(engine::Stores::Prefs().DeleteAll()); // "이름 삭제" on the logo screen
    Restart();
    // Both boxes still wait although the preferences are empty, so their times must also be kept
    // outside them.
    for (Kind kind : {Kind::FREE_GEM_BOX, Kind::FREE_WEAPON_BOX}) EXPECT_FALSE(Started(kind)->CanRewardNow());
}

TEST_F(DailyRewardControllerTest, OlderStoredTimesAreReadAndAnUnparsableOneIsAvailable) {
    const std::int64_t seoul = 9 * 3600;
    engine::Clock::SetFixedUtcOffset(seoul);
    // Written straight into the preferences in the older local form, two hours ahead. It is packed
    // with the same offset that the clock now has, so it must read back as 7200 seconds.
    ASSERT_TRUE(engine::Stores::Prefs().SetString(
        "FREE_GEM_BOX", LegacyTimeText::Format(engine::Clock::UtcNow().AddSeconds(7200), seoul)));
    ASSERT_TRUE(engine::Stores::Prefs().SetString("FREE_WEAPON_BOX", "not a time"));
    EXPECT_NEAR(Started(Kind::FREE_GEM_BOX)->TimeUntilReward(), 7200, 0.1);
    // Text that is no time counts as nothing stored, so the button is available and not locked for
    // good.
    EXPECT_TRUE(Started(Kind::FREE_WEAPON_BOX)->CanRewardNow());
    EXPECT_EQ(log.Count("StoredTimes: the stored FREE_WEAPON_BOX \"not a time\" is no time; read as none"), 1u);
}

// A restored cloud copy: each reward keeps the later of this device's next time and the copy's,
// so a box taken on either side is not paid again, and a copy from a clock far ahead still waits
// no longer than one cool-down from now.
TEST_F(DailyRewardControllerTest, CloudLoadKeepsTheLaterNextTimeOfDeviceAndCopy) {
    using Next = std::optional<double>; // seconds from the start; none: available
    struct Case {
        const char* name;
        Next device, copy;
        double waitAfterRestart; // seconds left, an hour after the start
    };
    // Worked for "copy later": the copy's end is 86400 + 1800, the load comes 3600 later, so 84600
    // is left, which is kDay - 1800. In the last case the end is still almost a year off and is
    // cut to one day.
    const Case cases[] = {
        {"copy later", kDay, kDay + 1800, kDay - 1800},
        {"device later", kDay, 10 * 3600, kDay - 3600},
        {"only the copy", std::nullopt, kDay + 1800, kDay - 1800},
        {"only the device", kDay, std::nullopt, kDay - 3600},
        {"neither", std::nullopt, std::nullopt, 0},
        {"copy from a clock a year ahead", kDay, kYear, kDay},
    };
    // An absent time clears the key, so nothing from the previous case remains. The lambda returns
    // nothing because ASSERT_TRUE needs a void function.
    const auto store = [](Next next) {
        ASSERT_TRUE(next ? StoredTimes::Set(DailyRewardController::FREE_GEM_BOX, kStart.AddSeconds(*next))
                         : StoredTimes::Clear(DailyRewardController::FREE_GEM_BOX));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::SetFixed(kStart);
        // One store plays both devices in turn: the copy is taken while it holds the copy's time,
        // then the device's own time replaces it.
        store(c.copy);
        const std::string copy = Save().GetCloudSaveData();
        store(c.device);
        Away(3600);
        ASSERT_TRUE(Save().LoadCloudData(copy));
        Restart(); // the game starts again from the loaded state
        DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
        EXPECT_NEAR(button->TimeUntilReward(), c.waitAfterRestart, 0.1);
        EXPECT_EQ(button->CanRewardNow(), c.waitAfterRestart == 0);
    }
}

TEST_F(DailyRewardControllerTest, ARunningButtonPaysNothingAfterACopyWithTheRewardTakenIsLoaded) {
    DailyRewardController* button = Started(Kind::FREE_GEM_BOX);
    ASSERT_TRUE(StoredTimes::Set(DailyRewardController::FREE_GEM_BOX, kStart.AddSeconds(kDay)));
    const std::string copy = Save().GetCloudSaveData(); // the box taken on the other phone
    // The device itself has not taken the box, so the running button was available until the load.
    ASSERT_TRUE(StoredTimes::Clear(DailyRewardController::FREE_GEM_BOX));
    ASSERT_TRUE(Save().LoadCloudData(copy));
    const std::int64_t gems = Save().GemCount();
    // The grant must go by the stored time as it is now, not by what the button read when it
    // started.
    EXPECT_FALSE(button->CompleteAds()) << "before the scene starts again from the loaded state";
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_NEAR(button->TimeUntilReward(), kDay, 0.1);
}

TEST_F(DailyRewardControllerTest, CloudLoadThatCannotBeWrittenKeepsTheDevicesTime) {
    const engine::DateTime device = kStart.AddSeconds(kDay);
    // Later than the device's own time, so a load that did go through would show as a changed
    // value.
    ASSERT_TRUE(StoredTimes::Set(DailyRewardController::FREE_GEM_BOX, kStart.AddSeconds(2 * kDay)));
    const std::string copy = Save().GetCloudSaveData();
    ASSERT_TRUE(StoredTimes::Set(DailyRewardController::FREE_GEM_BOX, device));
    {
        // Files can take no bytes while this object lives. The inner scope ends the limit before
        // the restart, which then runs with normal writes.
        engine::store_test::FileSizeLimit full(0);
        EXPECT_FALSE(Save().LoadCloudData(copy));
    }
    EXPECT_EQ(StoredTimes::Get(DailyRewardController::FREE_GEM_BOX), device);
    Restart();
    // Asked again after the scene is rebuilt, so the failed load must not come to light at the
    // next start either.
    EXPECT_EQ(StoredTimes::Get(DailyRewardController::FREE_GEM_BOX), device);
}

TEST_F(DailyRewardControllerTest, GoldLabelAfterTheFreeUseAndTheQuestCount) {
    // Starts the quest period first, so that the gold use below is counted towards a quest.
    Started(Kind::DAILY_QUEST)->CompleteAds();
    DailyRewardController* gold = Started(Kind::GOLD_X2);
    Use(*gold);
    EXPECT_EQ(Save().GetTempData(eTempData::Quest4Progress), 1);
    // A whole cool-down on top of the second that Use has already run, so the wait is surely over.
    Away(Constant("GoldBuffCoolTime"));
    RunFor(1.1); // the label's next second
    EXPECT_EQ(Label(*gold), Local("CommonPopup_Button_ADUse"));
    gold->GetReward();
    EXPECT_TRUE(PopupShows("CommonPopup_FreeBuffGuideText_Gold"));
}

TEST_F(DailyRewardControllerTest, QuestPeriodClearsEveryQuestClaimedOrNot) {
    for (int i = 0; i < 10; ++i) {
        // Reaches the ten progress and ten claim entries by adding the index to the first of each,
        // so both groups must stay consecutive in eTempData.
        Save().SetTempData(static_cast<eTempData>(static_cast<int>(eTempData::Quest0Progress) + i), 7);
        Save().SetTempData(static_cast<eTempData>(static_cast<int>(eTempData::Quest0GetItem) + i), 1);
    }
    Use(*Started(Kind::DAILY_QUEST));
    // The zeros are read after the rebuild, so the clearing must have reached the save and not
    // just the running scene.
    Restart();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Save().GetTempData(static_cast<eTempData>(static_cast<int>(eTempData::Quest0Progress) + i)), 0) << i;
        EXPECT_EQ(Save().GetTempData(static_cast<eTempData>(static_cast<int>(eTempData::Quest0GetItem) + i)), 0) << i;
    }
    // The period begun by the use is still running after the restart. Restart has also set quests
    // to the new popup.
    EXPECT_TRUE(quests->CanQuestProgress());
}

} // namespace
} // namespace game::test
