#include "game/ui/ui_toast_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/scenes/message_overlays_builder.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIToastPopupTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        toast = Built([&] { return MessageOverlaysBuilder::BuildToast(canvas); });
        driver.StepFrames(1);
    }
    bool ToastShown() const { return Shown(toast->gameObject()); }
    // Game seconds until the toast hides (frame time summed in floats may need one frame more).
    void ExpectHiddenAfter(double gameSeconds) {
        int frames = 0;
        while (ToastShown() && frames < 1000) {
            driver.StepFrames(1);
            ++frames;
        }
        const double shown = frames * kStep * engine::Time::TimeScale();
        EXPECT_GE(shown, gameSeconds - 1e-6);
        EXPECT_LE(shown, gameSeconds + kStep * engine::Time::TimeScale() + 1e-6);
    }

    engine::Handle<UIToastPopup> toast;
};

TEST_F(UIToastPopupTest, StartsHiddenAndHidesItselfAfterMaxTime) {
    EXPECT_FALSE(ToastShown());
    toast->SetEnable("빈 칸이 없어요!");
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(toast->uiText->GetText(), "빈 칸이 없어요!");
    ExpectHiddenAfter(1.0);
}

TEST_F(UIToastPopupTest, ASecondMessageWithinTheTimeRestartsItWithTheNewText) {
    toast->SetEnable("첫째");
    driver.RunFor(0.7);
    ASSERT_TRUE(ToastShown());
    toast->SetEnable("둘째");
    EXPECT_EQ(toast->uiText->GetText(), "둘째");
    EXPECT_EQ(toast->curTime, 0);
    ExpectHiddenAfter(1.0); // a full maxTime after the second call
}

TEST_F(UIToastPopupTest, FollowsTheSceneMaxTimeAndTheGameSpeed) {
    toast->maxTime = 2.5f;
    toast->SetEnable("느리게");
    ExpectHiddenAfter(2.5);

    engine::Time::SetTimeScale(2); // frame time is game time: twice as fast at game speed 2
    toast->SetEnable("빠르게");
    ExpectHiddenAfter(2.5);
    engine::Time::SetTimeScale(1);
}

} // namespace
} // namespace game
