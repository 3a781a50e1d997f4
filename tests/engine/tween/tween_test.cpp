/*
 * Steps a world frame by frame and compares tweened values and callback times with figures worked
 * out by hand. A tween made through Tweens needs no further call to run: it moves with the next
 * frames the driver steps, and ease, delay, loops and listeners are chained on before that.
 * TweenRunner::Current() keeps the playing ones. The fixed step lets times be read as frame
 * counts, 0.5 s being four frames, and the shared log shows in which frame and order callbacks
 * ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

struct Tweening : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125}; // exact in binary: frames land on known tween times
    GameObject* box = GameObject::Create("Box");
    std::vector<std::string> log;

    // Adds the frame number to the text, so one comparison of the log checks both the order and
    // the timing of callbacks.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

TEST_F(Tweening, MoveFollowsGameTimeAndItsScale) {
    struct Case {
        float timeScale;
        TimeMode mode;
        long long framesToHalf;
    };
    // Half of the 1 s tween is 0.5 s, or four frames at scale 1. Scale 2 halves that and 0.5
    // doubles it, while unscaled tweens keep to four even at scale 0 or 4.
    const Case cases[] = {{1, TimeMode::Game, 4}, {2, TimeMode::Game, 2}, {0.5f, TimeMode::Game, 8},
                          {0, TimeMode::Unscaled, 4}, {4, TimeMode::Unscaled, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // The tween reads its start from the box, which the case before left at the end point.
        box->SetLocalPosition({0, 0, 0});
        Time::SetTimeScale(c.timeScale);
        TweenPtr t = Tweens::Move(box, {8, 4, 0}, 1.0f, Space::Local);
        t->SetEase(Ease::Linear).SetTimeMode(c.mode);
        driver.StepFrames(c.framesToHalf);
        EXPECT_EQ(box->LocalPosition(), (Vec3{4, 2, 0}));
        EXPECT_TRUE(t->IsPlaying());
        driver.StepFrames(c.framesToHalf);
        EXPECT_EQ(box->LocalPosition(), (Vec3{8, 4, 0}));
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST_F(Tweening, TimeScaleZeroHoldsAGameTimeTween) {
    TweenPtr t = Tweens::Scale(box, {3, 3, 3}, 0.5f);
    t->OnComplete([&] { Note("done"); });
    Time::SetTimeScale(0);
    driver.StepFrames(50);
    EXPECT_EQ(box->LocalScale(), Vec3::One());
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    driver.StepFrames(4);
    EXPECT_EQ(box->LocalScale(), (Vec3{3, 3, 3}));
    // Frames are counted while game time stands still: 50 held frames plus four for the 0.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"done@54"}));
}

TEST_F(Tweening, WorldMoveReachesTheWorldPointUnderAMovedParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    box->SetParent(parent);
    // Without a Space argument the target is a world point. Under this parent it is local (-5, 3),
    // since (0 - 10) / 2 = -5 and 6 / 2 = 3.
    Tweens::Move(box, {0, 6, 0}, 0.25f);
    driver.StepFrames(2);
    EXPECT_NEAR(box->Position().x, 0, 1e-5);
    EXPECT_NEAR(box->Position().y, 6, 1e-5);
}

TEST_F(Tweening, DelayWaitsAndStartValuesAreReadWhenTheTweenBegins) {
    TweenPtr t = Tweens::Move(box, {10, 0, 0}, 0.5f, Space::Local);
    t->SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { Note("done"); });
    driver.StepFrames(1);
    box->SetLocalPosition({2, 0, 0}); // moved during the delay: the tween starts from here
    driver.StepFrames(1);
    // The second frame uses up the 0.25 s delay and does not move the box yet.
    EXPECT_EQ(box->LocalPosition(), (Vec3{2, 0, 0}));
    driver.StepFrames(2);
    // Two of four moving frames lead half-way from 2 to 10. A start read at creation would have
    // given 5.
    EXPECT_EQ(box->LocalPosition(), (Vec3{6, 0, 0}));
    driver.StepFrames(4);
    // Two frames of delay and four of movement; the two further frames stepped add no second call.
    EXPECT_EQ(log, (std::vector<std::string>{"done@6"}));
    EXPECT_EQ(box->LocalPosition(), (Vec3{10, 0, 0}));
}

TEST_F(Tweening, CompletionRunsListenersInOrderAndTweensInStartOrder) {
    GameObject* other = GameObject::Create("Other");
    // Started first but the longest, so it ends last, in frame 4. The other two both end in frame
    // 3, and there the one started earlier reports first.
    TweenPtr late = Tweens::Delay(0.5f, box);
    TweenPtr first = Tweens::Rotate(other, 90, 0.375f);
    TweenPtr second = Tweens::Delay(0.375f);
    // Registered before any listener of first, to show that the order between tweens does not come
    // from when listeners were added.
    second->OnComplete([&] { Note("second"); });
    first->OnComplete([&] { Note("first-a"); });
    const Tween::ListenerId removed = first->AddCompleteListener([&] { Note("removed"); });
    first->OnComplete([&] { Note("first-b"); });
    first->RemoveCompleteListener(removed);
    late->OnComplete([&] { Note("late"); });
    {
        GameObject* owner = GameObject::Create("Owner");
        // Bound to an owner that is destroyed before the tween ends, so the listener must drop out
        // while the tween itself goes on.
        late->OnComplete([&] { Note("owned"); }, owner);
        Object::Destroy(owner);
    }
    driver.StepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"first-a@3", "first-b@3", "second@3", "late@4"}));
    EXPECT_FLOAT_EQ(other->LocalRotation(), 90);
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

TEST_F(Tweening, RestartAndRewindReturnToTheFirstStartValues) {
    box->SetLocalScale({1, 1, 1});
    // A punch swells and comes back, so its end value is the scale it started from.
    TweenPtr pulse = Tweens::PunchScale(box, {0.5f, 0.5f, 0}, 0.5f);
    pulse->OnComplete([&] { Note("pulse"); });
    driver.StepFrames(2);
    EXPECT_GT(box->LocalScale().x, 1.2f);
    pulse->Restart(); // mid-pulse: must not take the swollen scale as its new start
    EXPECT_EQ(box->LocalScale(), Vec3::One());
    // The restart in frame 2 begins a full 0.5 s anew: nothing at frame 5, completion at frame 6.
    driver.StepFrames(3);
    EXPECT_TRUE(log.empty());
    driver.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pulse@6"}));
    EXPECT_NEAR(box->LocalScale().x, 1, 1e-6);

    TweenPtr move = Tweens::Move(box, {4, 0, 0}, 1.0f, Space::Local);
    move->OnComplete([&] { Note("move"); });
    driver.StepFrames(4);
    // Rewind puts the start value back and leaves the tween stopped; the 20 frames that follow
    // must not move the box.
    move->Rewind();
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
    driver.StepFrames(20);
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(move->IsPlaying());
    move->Restart();
    driver.StepFrames(8);
    // 6 frames for the pulse, 4 before the rewind, 20 idle and 8 for the whole second.
    EXPECT_EQ(log.back(), "move@38");

    move->Restart(); // a completed tween restarts too
    move->Complete();
    EXPECT_EQ(box->LocalPosition(), (Vec3{4, 0, 0}));
    // Complete jumps to the end at once and runs the listener too, which makes the third entry
    // after one for the pulse and one for the move.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Tweening, DestroyedTargetStopsItsTweenQuietly) {
    GameObject* icon = GameObject::Create("Icon", box);
    int calls = 0;
    TweenPtr t = Tweens::Jump(icon, {5, 0, 0}, 1, 2, 0.5f);
    t->OnComplete([&] { ++calls; });
    TweenPtr fill = Tweens::Value([] { return 1.0f; }, [&](float) { ++calls; }, 0, 1, icon);
    Object::Destroy(box); // the icon dies with its parent at the end of the next frame
    driver.StepFrames(1);
    // The value tween may still call its setter in the frame in which the icon dies, so only calls
    // after that frame are counted.
    calls = 0;
    driver.StepFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(t->IsKilled());
    EXPECT_TRUE(fill->IsKilled());
    // Both calls on a killed tween do nothing: no listener runs and nothing is playing afterwards.
    t->Restart();
    t->Complete();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

TEST_F(Tweening, KillStopsWithoutCallbacksAndKillTweensOfTargetsOneObject) {
    GameObject* other = GameObject::Create("Other");
    int calls = 0;
    TweenPtr a = Tweens::Move(box, {1, 0, 0}, 0.25f);
    TweenPtr b = Tweens::Scale(box, {2, 2, 2}, 0.25f);
    TweenPtr c = Tweens::Move(other, {1, 0, 0}, 0.25f);
    for (const TweenPtr& t : {a, b, c}) t->OnComplete([&] { ++calls; });
    // Comes before the first frame, so the box never moves; the one completion counted below
    // belongs to the other object's tween.
    TweenRunner::Current().KillTweensOf(box);
    driver.StepFrames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(other->LocalPosition(), (Vec3{1, 0, 0}));
}

TEST_F(Tweening, JumpArcPeaksAtItsHeightOncePerHop) {
    struct Case {
        int jumps;
        float sample; // progress at a peak
    };
    // The first peak lies in the middle of the first hop, at 1 / (2 * jumps). With eight frames to
    // the second these samples are frames 4, 2 and 1, and the equality test below is exact because
    // eighths are exact in binary.
    for (const Case& c : {Case{1, 0.5f}, Case{2, 0.25f}, Case{4, 0.125f}}) {
        SCOPED_TRACE(c.jumps);
        box->SetLocalPosition({0, 1, 0});
        TweenPtr t = Tweens::Jump(box, {8, 1, 0}, 2, c.jumps, 1, Space::Local);
        t->SetEase(Ease::Linear);
        float highest = 0;
        int landings = 0;
        float previousY = 1;
        for (int frame = 1; frame <= 8; ++frame) {
            driver.StepFrames(1);
            const float y = box->LocalPosition().y;
            highest = std::max(highest, y);
            // A landing is a frame back at the ground height of 1 that follows a frame above it,
            // so the start is not counted but the last frame is.
            if (std::abs(y - 1) < 1e-5 && previousY > 1) ++landings;
            if (static_cast<float>(frame) / 8 == c.sample) {
                // Ground 1 plus jump height 2.
                EXPECT_NEAR(y, 3, 1e-5) << "peak height";
            }
            previousY = y;
        }
        EXPECT_NEAR(highest, 3, 1e-5);
        EXPECT_EQ(landings, c.jumps);
        EXPECT_EQ(box->LocalPosition(), (Vec3{8, 1, 0}));
    }
}

TEST_F(Tweening, ChainedTweensRunOneAfterTheOtherLikeARewardIcon) {
    // Delay 0.125, jump 0.5, then home in 0.25: each link starts the frame after the last ends.
    box->SetLocalPosition({0, 0, 0});
    TweenPtr jump = Tweens::Jump(box, {2, 0, 1}, 1, 1, 0.5f, Space::Local);
    jump->SetDelay(0.125f).OnComplete([&] {
        Note("landed");
        Tweens::Move(box, {0, 0, 0}, 0.25f, Space::Local)->OnComplete([&] { Note("home"); });
    });
    driver.StepFrames(12);
    // One frame of delay and four of jump give 5. The move made inside the callback begins in
    // frame 6 and needs two frames.
    EXPECT_EQ(log, (std::vector<std::string>{"landed@5", "home@7"}));
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(Tweening, YoyoLoopsComeBackAndInfiniteLoopsKeepGoing) {
    TweenPtr yoyo = Tweens::Move(box, {4, 0, 0}, 0.5f, Space::Local);
    // With Yoyo the second loop runs backwards, and the completion waits for both: four frames out
    // and four back.
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { Note("yoyo"); });
    driver.StepFrames(4);
    EXPECT_EQ(box->LocalPosition(), (Vec3{4, 0, 0}));
    driver.StepFrames(2);
    EXPECT_EQ(box->LocalPosition(), (Vec3{2, 0, 0}));
    driver.StepFrames(2);
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"yoyo@8"}));

    TweenPtr spin = Tweens::Rotate(box, 360, 0.25f);
    spin->SetEase(Ease::Linear).SetLoops(Tween::kInfiniteLoops);
    // One turn takes two frames, so 40 frames make 20 full turns and the odd one stops the box
    // half-way through the next.
    driver.StepFrames(41);
    EXPECT_TRUE(spin->IsPlaying());
    EXPECT_FLOAT_EQ(box->LocalRotation(), 180);
}

TEST_F(Tweening, ValueColourAndFloatTweensDriveTheirSetters) {
    float fill = 1;
    Color colour = Color::White();
    std::vector<float> seen;
    Tweens::Value([&] { return fill; }, [&](float v) { fill = v; }, 0.5f, 0.25f, box)->SetEase(Ease::Linear);
    Tweens::Colour([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0, 0, 0}, 0.25f, box)
        ->SetEase(Ease::Linear);
    Tweens::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    driver.StepFrames(1);
    // The getter gave 1 as the start; after half of 0.25 s the value is half-way to 0.5.
    EXPECT_FLOAT_EQ(fill, 0.75f);
    EXPECT_EQ(colour, (Color{1, 0.5f, 0.5f, 0.5f}));
    driver.StepFrames(4);
    EXPECT_FLOAT_EQ(fill, 0.5f);
    EXPECT_EQ(colour, (Color{1, 0, 0, 0}));
    // The setter runs once per frame, from the first step rather than from the start value 10, and
    // not again in the fifth frame, when the tween is over.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20}));
}

TEST_F(Tweening, ShakeEndsWhereItStarted) {
    box->SetLocalPosition({3, 3, 0});
    Tweens::Shake(box, 0.5f, 0.4f, 3);
    float farthest = 0;
    // Looks at the three frames before the end; the fourth completes the 0.5 s and must restore
    // the position exactly.
    for (int i = 0; i < 3; ++i) {
        driver.StepFrames(1);
        farthest = std::max(farthest, (box->LocalPosition() - Vec3{3, 3, 0}).Length());
    }
    EXPECT_GT(farthest, 0.05f);
    // Axes may add up to slightly more than the strength of 0.4, so the limit leaves 20 percent of
    // room.
    EXPECT_LE(farthest, 0.4f * 1.2f);
    driver.StepFrames(1);
    EXPECT_EQ(box->LocalPosition(), (Vec3{3, 3, 0}));
}

} // namespace
