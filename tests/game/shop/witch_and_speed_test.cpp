// The bonus witch on game time at each game speed, her gift, and the speed control's modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/frame/util_string.h"
#include "game/save/stored_times.h"
#include "game/shop/ui_center_ads.h"
#include "game/shop/ui_game_speed.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::test {
namespace {

class WitchAndSpeedTest : public ShopTest {
public:
    // The time scale is global; left at double or triple it would speed up the tests that follow.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ShopTest::TearDown();
    }
    UICenterAds* Witch() {
        auto* ads = Add<UICenterAds>("CenterAds", [](UICenterAds& a) {
            a._bounsWitch = engine::GameObject::Create("Witch", a.gameObject());
        });
        // Objects are created active, so the witch has to be hidden by hand to begin as absent.
        ads->_bounsWitch->SetActive(false);
        return ads;
    }
    UIGameSpeed* Speed() {
        return Add<UIGameSpeed>("GameSpeed", [](UIGameSpeed& s) {
            s._x1 = engine::GameObject::Create("x1", s.gameObject());
            s._x2 = engine::GameObject::Create("x2", s.gameObject());
            s._x3 = engine::GameObject::Create("x3", s.gameObject());
        });
    }
    // Packs the three indicators into one number: x1 is 1, x2 is 2, x3 is 4. A lone x2 gives 2 and
    // all three give 7, so one comparison also catches an indicator lit by mistake.
    static int Shown(const UIGameSpeed& s) {
        return (s._x1->ActiveSelf() ? 1 : 0) + (s._x2->ActiveSelf() ? 2 : 0) + (s._x3->ActiveSelf() ? 4 : 0);
    }
};

TEST_F(WitchAndSpeedTest, WitchComesEveryFiveMinutesOfGameTimeAtEachSpeed) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Stored before Speed() builds the control, which takes its mode from here when it starts.
        ASSERT_TRUE(engine::Stores::Prefs().SetInt(UIGameSpeed::kSpeedKey, mode));
        Speed();
        UICenterAds* ads = Witch();
        Frames(1);
        // The interval is in game seconds, so real time shrinks with the speed: 300 would take
        // 300, 150 and 100 real seconds for modes 0, 1 and 2. This assumes the speed constants are
        // 2 and 3.
        const double realSeconds = UICenterAds::kInterval / (mode + 1.0);
        // Stops half a second short, then runs one second, so the appearance is pinned to within
        // half a second either way.
        RunReal(realSeconds - 0.5);
        EXPECT_FALSE(ads->_bounsWitch->ActiveSelf());
        RunReal(1);
        EXPECT_TRUE(ads->_bounsWitch->ActiveSelf());
        // She stays until tapped, through the next appearance too.
        RunReal(realSeconds);
        EXPECT_TRUE(ads->_bounsWitch->ActiveSelf());
        Restart();
    }
}

TEST_F(WitchAndSpeedTest, AcceptedGiftCountsATouchAndPaysTwelveToTwentyThreeGemsOnce) {
    // A quest period runs, so the touch counts.
    ASSERT_TRUE(StoredTimes::Set("DAILY_QUEST", engine::Clock::UtcNow().AddSeconds(3600)));
    UICenterAds* ads = Witch();
    Frames(1);
    // Shown by hand to skip the wait for the interval.
    ads->_bounsWitch->SetActive(true);
    const std::int64_t gems = Save().GemCount();
    ads->OnBounsWitch();
    EXPECT_TRUE(PopupShows("BounsWitchThreeOrSixDeleteAds"));
    No();
    EXPECT_TRUE(ads->_bounsWitch->ActiveSelf());
    EXPECT_EQ(Save().GemCount(), gems);

    ads->OnBounsWitch();
    Yes();
    // The amount is random, so it is measured from the balance, then checked against its range and
    // used to build the expected message.
    const std::int64_t gift = Save().GemCount() - gems;
    EXPECT_GE(gift, 12);
    EXPECT_LE(gift, 23);
    EXPECT_TRUE(Popup2Shows(Util_String::Format(Local("BounsWitchThreeOrSixResult"), {std::to_string(gift)})));
    EXPECT_FALSE(ads->_bounsWitch->ActiveSelf());
    // Quests 5 and 9 both count witch touches. The value is 1 after two offers, so the declined
    // one did not count.
    EXPECT_EQ(Save().GetTempData(eTempData::Quest5Progress), 1);
    EXPECT_EQ(Save().GetTempData(eTempData::Quest9Progress), 1);
    // A second offer answered for the same witch pays nothing.
    ads->OnBounsWitch();
    Yes();
    EXPECT_EQ(Save().GemCount(), gems + gift);
}

TEST_F(WitchAndSpeedTest, GiftsCoverTwelveToTwentyThreeAndNothingElse) {
    // A fixed seed makes the draws repeat from run to run, so reaching both ends of the range does
    // not depend on luck.
    engine::Random::Seed(5);
    UICenterAds* ads = Witch();
    Frames(1);
    // Both start outside the range on the far side, so the first gift replaces each of them.
    int low = 100, high = 0;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t before = Save().GemCount();
        // Pays on each call although the witch is hidden, so the rule of one gift per witch must
        // be kept by the callers of CompleteAds.
        ASSERT_TRUE(ads->CompleteAds());
        const int gift = static_cast<int>(Save().GemCount() - before);
        low = std::min(low, gift);
        high = std::max(high, gift);
    }
    EXPECT_EQ(low, 12);
    EXPECT_EQ(high, 23);
}

TEST_F(WitchAndSpeedTest, TapsCycleNormalDoubleTripleAndTheModeSurvivesARestart) {
    UIGameSpeed* speed = Speed();
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Shown(*speed), 1);
    // Pairs of expected scale and indicator mask. The fourth tap goes round to double again, so
    // the mode left for the restart differs from the default.
    const std::pair<float, int> taps[] = {{Constant("GameSpeedValue"), 2}, {Constant("GameSpeedx3Value"), 4}, {1, 1}, {Constant("GameSpeedValue"), 2}};
    for (const auto& [scale, shown] : taps) {
        speed->OnClick();
        EXPECT_EQ(engine::Time::TimeScale(), scale);
        EXPECT_EQ(Shown(*speed), shown);
    }
    // Without this the scale would still be double from the last tap, and the final check would
    // pass even if the stored mode were ignored.
    engine::Time::SetTimeScale(1);
    Restart();
    Speed();
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), Constant("GameSpeedValue"));
}

TEST_F(WitchAndSpeedTest, StoredModeOutOfRangeChangesNothingUntilTheNextTap) {
    // A tap adds one and goes to 0 only when the result is above 2: 3 becomes 4, then 0, and -3
    // becomes -2. A plain remainder would turn 3 into 1.
    const std::pair<int, int> cases[] = {{3, 0}, {7, 0}, {-3, -2}, {-1, 0}};
    for (const auto& [stored, next] : cases) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(engine::Stores::Prefs().SetInt(UIGameSpeed::kSpeedKey, stored));
        // A marker value: if it is still there after the first frame, the control left the scale
        // alone.
        engine::Time::SetTimeScale(1.5f);
        UIGameSpeed* speed = Speed();
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), 1.5f);
        EXPECT_EQ(Shown(*speed), 7); // the indicators as the scene left them
        speed->OnClick();
        EXPECT_EQ(engine::Stores::Prefs().GetInt(UIGameSpeed::kSpeedKey), next);
        // After the tap, mode 0 sets normal speed, but -2 is still out of range, so the marker
        // stays.
        EXPECT_EQ(engine::Time::TimeScale(), next == 0 ? 1.0f : 1.5f);
        Restart();
    }
}

} // namespace
} // namespace game::test
