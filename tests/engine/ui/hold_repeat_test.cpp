// Holding a control repeats its action after a delay, faster the longer it is held, one
// repetition a frame at most, in real time, until release, refusal or the object going away.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_repeat.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

constexpr Rect kButton{100, 100, 200, 80};
const Vec2 kCentre{200, 140};

struct HoldRepeatTest : UiFixture {
    HoldRepeatTest() {
        Image* image = Box("Buy", canvas, kButton);
        hold = image->gameObject()->AddComponent<HoldRepeat>();
        button = image->gameObject()->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        hold->SetAction([this] {
            frames.push_back(Time::FrameCount());
            return static_cast<int>(frames.size()) < refuseAt;
        });
    }
    void HoldFor(int frameCount) {
        Send(InputEvent::PointerDown(0, kCentre));
        for (int i = 0; i < frameCount; ++i) Frame();
    }
    void Release() { Send(InputEvent::PointerUp(0, kCentre)); }

    HoldRepeat* hold = nullptr;
    Button* button = nullptr;
    std::vector<long long> frames;
    int clicks = 0;
    int refuseAt = 1000;
};

TEST_F(HoldRepeatTest, AShortTapOnlyClicks) {
    HoldFor(20); // a third of a second, under the first delay
    Release();
    EXPECT_TRUE(frames.empty());
    EXPECT_FALSE(hold->Repeated());
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldRepeatTest, AHoldRepeatsFasterTheLongerItLastsUpToTheLimit) {
    const long long pressed = Time::FrameCount();
    HoldFor(240); // four seconds
    Release();
    // The first repetition comes after the delay (0.45 s is 27 frames of 1/60 s).
    EXPECT_NEAR(static_cast<double>(frames.front() - pressed), 28, 1);
    ASSERT_GE(frames.size(), 30u);
    EXPECT_TRUE(hold->Repeated());
    std::vector<long long> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_LE(gaps[i], gaps[i - 1] + 1) << "never slower";
    EXPECT_GE(gaps.front(), 9) << "starts near 0.17 s";
    EXPECT_EQ(gaps.back(), 3) << "ends at 20 a second";
    for (long long gap : gaps) EXPECT_GE(gap, 1) << "one a frame at most";
    const std::size_t after = frames.size();
    Frame();
    Frame();
    EXPECT_EQ(frames.size(), after) << "released: no more";
}

TEST_F(HoldRepeatTest, ARefusalEndsTheHold) {
    refuseAt = 3;
    HoldFor(240);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(hold->IsHeld());
}

TEST_F(HoldRepeatTest, TheFirstDelayIsRealTime) {
    Time::SetTimeScale(3);
    HoldFor(24);
    EXPECT_TRUE(frames.empty()) << "a tripled game speed does not shorten the delay";
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(frames.size(), 1u);
    Time::SetTimeScale(1);
}

TEST_F(HoldRepeatTest, HidingTheControlEndsTheHold) {
    HoldFor(40);
    const std::size_t before = frames.size();
    ASSERT_GE(before, 1u);
    hold->gameObject()->SetActive(false);
    hold->gameObject()->SetActive(true);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(frames.size(), before);
}

} // namespace
} // namespace engine::testing
