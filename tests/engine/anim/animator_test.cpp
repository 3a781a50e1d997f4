/*
 * Drives an Animator with fixed 0.125 s steps and checks which events fire, on which frame, and
 * which state each layer is in. An EventLog on the same object receives the events and writes them
 * with the frame number, so one list of strings proves order, timing and count at once. Frames
 * count from 1 in a new World, so an event at time t is due on frame t / 0.125 at normal speed.
 * Speeds, restarts, state ends, poses, triggers and disabling are then checked against that
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Writes every event it receives as "name@frame" and can react to one by name.
class EventLog : public Component, public AnimationEventReceiver {
public:
    explicit EventLog(std::vector<std::string>* log) : _log(log) {}
    std::function<void(const AnimationEvent&)> react;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // Logged before react runs, so an event whose reaction replays a state or hides the object
        // still appears in the log.
        _log->push_back(e.name + "@" + std::to_string(Time::FrameCount()));
        if (react) react(e);
    }

private:
    std::vector<std::string>* _log;
};

// The events sit at 0.25 s and at the very end, so with the default duration they are due on
// frames 2 and 8, and a loop brings them again on 10 and 16.
AnimationState Attack(float duration = 1, bool loop = true) {
    AnimationState state("Attack", duration);
    state.At(duration, "OnCompleteAnimation").At(0.25f, "Attack"); // out of order on purpose
    if (loop) state.Looping();
    return state;
}

struct Animators : ::testing::Test {
    // Members initialise in declared order: the driver needs the world, and events needs both hero
    // and the address of log.
    World world;
    FrameDriver driver{world, 0.125};
    std::vector<std::string> log;
    GameObject* hero = GameObject::Create("Hero");
    EventLog* events = hero->AddComponent<EventLog>(&log);

    Animator* Make(std::vector<AnimationState> states) { return hero->AddComponent<Animator>(std::move(states)); }
};

TEST(AnimatorEvents, FireOncePerPassOnTheFrameTheirTimeIsReached) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        float timeScale;
        std::vector<std::string> expected;
    };
    // Each frame advances 0.125 * animatorSpeed * stateSpeed * timeScale. With a state speed of
    // 0.5 that is 0.0625 s, so 0.25 s is reached on frame 4 and 1 s on frame 16; the next Attack
    // would be frame 20, past the 18 stepped. A time scale of 0 never reaches any event.
    const Case cases[] = {
        {1, 1, 1, {"Attack@2", "OnCompleteAnimation@8", "Attack@10", "OnCompleteAnimation@16", "Attack@18"}},
        {2, 1, 1, {"Attack@1", "OnCompleteAnimation@4", "Attack@5", "OnCompleteAnimation@8", "Attack@9",
                   "OnCompleteAnimation@12", "Attack@13", "OnCompleteAnimation@16", "Attack@17"}},
        {1, 0.5f, 1, {"Attack@4", "OnCompleteAnimation@16"}},
        {1, 1, 0.5f, {"Attack@4", "OnCompleteAnimation@16"}},
        {1, 1, 0, {}},
    };
    for (const Case& c : cases) {
        // Packs the three speeds into one number to tell the cases apart in a failure: 2, 1, 1
        // shows as 211 and 1, 0.5, 1 as 106.
        SCOPED_TRACE(c.animatorSpeed * 100 + c.stateSpeed * 10 + c.timeScale);
        World fresh; // one World per case: frame numbers from 1 again
        FrameDriver steps(fresh, 0.125);
        std::vector<std::string> seen;
        GameObject* o = GameObject::Create("Mercenary");
        o->AddComponent<EventLog>(&seen);
        AnimationState state = Attack();
        // The speed has to be set before the state is copied into the vector on the next line; a
        // later change to this local would not reach the animator.
        state.speed = c.stateSpeed;
        auto* animator = o->AddComponent<Animator>(std::vector<AnimationState>{state});
        animator->SetSpeed(c.animatorSpeed);
        Time::SetTimeScale(c.timeScale);
        steps.StepFrames(18);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(Animators, PlayRestartsFromTheStartEvenInTheSameState) {
    Animator* animator = Make({AnimationState("Idle", 1).Looping(), Attack(1, false)});
    animator->Play("Attack");
    driver.StepFrames(3);
    // The state is 0.375 s in and has fired Attack on frame 2. The restart sets it back to 0 at
    // frame 3, so Attack is due again two frames later, on 5, and the end eight frames later, on
    // 11.
    animator->Play("Attack");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
    driver.StepFrames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"Attack@2", "Attack@5", "OnCompleteAnimation@11"}));
}

TEST_F(Animators, AStateThatEndsHoldsOrMovesOnAndTellsItsEndOnce) {
    Animator* animator = Make({AnimationState("Idle", 1).Looping(), AnimationState("Damage", 0.25f).Then("Idle"),
                               AnimationState("Death", 0.5f).At(0.5f, "OnDeathAnimationComplete")});
    std::vector<std::string> ends;
    animator->AddStateEndListener([&](const std::string& s, int layer) {
        ends.push_back(s + "/" + std::to_string(layer) + "@" + std::to_string(Time::FrameCount()));
    });
    animator->Play("Idle");
    // Cutting off Idle is not an end: the listener hears nothing for it, and ends starts with
    // Damage.
    animator->Play("Damage");
    // Damage lasts 0.25 s, so it ends on frame 2 and its Then moves the layer to Idle within that
    // same frame.
    driver.StepFrames(2);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    animator->Play("Death");
    // Death needs 4 frames and ends on frame 6. With neither a loop nor a Then it holds at
    // normalized time 1, and the 16 frames after that must repeat neither the end call nor the
    // event.
    driver.StepFrames(20);
    EXPECT_TRUE(animator->IsInState(0, "Death"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(ends, (std::vector<std::string>{"Damage/0@2", "Death/0@6"}));
    EXPECT_EQ(log, (std::vector<std::string>{"OnDeathAnimationComplete@6"}));
}

TEST_F(Animators, AnEventThatReplaysOrHidesStopsTheRestOfThePass) {
    // Both events share one time, so they fall due in the same pass and Late can be dropped only
    // by what Fire's reaction does.
    AnimationState fire = AnimationState("Fire", 0.5f).At(0.125f, "Fire").At(0.125f, "Late");
    Animator* animator = Make({AnimationState("Idle", 1).Looping(), fire});
    int fires = 0;
    events->react = [&](const AnimationEvent& e) {
        if (e.name != "Fire") return;
        if (++fires == 1) animator->Play("Fire"); // replay: "Late" of the old pass never comes
        else hero->SetActive(false);              // hidden: nothing more fires
    };
    animator->Play("Fire");
    // Frame 1 fires and replays from 0, so the new pass reaches 0.125 s on frame 2 and hides the
    // object there. Neither pass gets to Late, and the last four frames add nothing.
    driver.StepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire@1", "Fire@2"}));
}

TEST_F(Animators, EnablingReplaysTheFirstStateAndItsPose) {
    // A popup: "Open" grows it from scale 0, "Close" shrinks it.
    auto grow = [](GameObject& o, float p) { o.SetLocalScale({p, p, 1}); };
    auto shrink = [](GameObject& o, float p) { o.SetLocalScale({1 - p, 1 - p, 1}); };
    Animator* animator =
        Make({AnimationState("Open", 0.25f).Posed(grow), AnimationState("Close", 0.25f).Posed(shrink)});
    // The pose at progress 0 is applied as soon as the component is added, before a frame has run;
    // otherwise the popup would show at its own scale first.
    EXPECT_EQ(hero->LocalScale(), (Vec3{0, 0, 1}));
    driver.StepFrames(1);
    EXPECT_EQ(hero->LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    // Two frames would be enough to finish; the rest show that an ended state keeps its last pose
    // and stays the current one.
    driver.StepFrames(4);
    EXPECT_TRUE(animator->IsInState(0, "Open"));
    EXPECT_EQ(hero->LocalScale(), (Vec3{1, 1, 1}));
    animator->Play("Close");
    driver.StepFrames(2);
    EXPECT_FALSE(animator->IsInState(0, "Open"));
    EXPECT_EQ(hero->LocalScale(), (Vec3{0, 0, 1}));
    hero->SetActive(false);
    hero->SetActive(true);
    // Close has also left the scale at 0, so the state name is what proves that enabling went back
    // to the first state.
    EXPECT_TRUE(animator->IsInState(0, "Open"));
    EXPECT_EQ(hero->LocalScale(), (Vec3{0, 0, 1}));
}

TEST_F(Animators, RealTimeAnimatorRunsWhileTheGameIsPaused) {
    Animator* animator = Make({AnimationState("Open", 0.5f)});
    animator->SetTimeMode(TimeMode::Unscaled);
    Time::SetTimeScale(0);
    // Two unscaled steps give 0.25 s of the 0.5 s state, although the game time scale is 0.
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
}

TEST_F(Animators, LayersTriggersSpeedsAndUnknownNames) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Animator* animator = Make({AnimationState("Idle", 1).Looping().Speed(0.5f),
                               AnimationState("NewScore", 0.5f).OnTrigger("Reward")});
    // The states given at creation form layer 0, so the first added layer gets index 1 and starts
    // its own first state at once.
    const int face = animator->AddLayer({AnimationState("Blink", 2).Looping()});
    EXPECT_EQ(face, 1);
    EXPECT_FLOAT_EQ(animator->CurrentStateSpeed(0), 0.5f);
    EXPECT_TRUE(animator->IsInState(1, "Blink"));
    // Layers that don't exist are answered quietly: false for a state query and an empty name for
    // layer 7.
    EXPECT_FALSE(animator->IsInState(2, "Blink"));
    EXPECT_EQ(animator->CurrentStateName(7), "");

    // A trigger switches state inside the call, with no frame in between, and leaves layer 1 alone
    // because no state there listens for Reward.
    animator->SetTrigger("Reward");
    EXPECT_TRUE(animator->IsInState(0, "NewScore"));
    EXPECT_TRUE(animator->IsInState(1, "Blink"));

    // An unknown state leaves the current one playing, and the second request for the same name
    // adds no further log line.
    animator->Play("Run");
    animator->Play("Run");
    EXPECT_TRUE(animator->IsInState(0, "NewScore"));
    EXPECT_FALSE(animator->HasState("Run"));
    // The sink refers to the local lines, so it is removed before the ASSERT below, which can
    // leave the test early.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Run"), std::string::npos);
}

TEST_F(Animators, EventsCarryTheirParameters) {
    // An event at time 0 waits for the first step and fires on frame 1, not during creation, so a
    // reaction attached after Make still gets it.
    Make({AnimationState("Cast", 1).At(0, "PlayParticle3", 2.5f, "x")});
    float speed = 0;
    std::string text;
    events->react = [&](const AnimationEvent& e) {
        speed = e.floatParameter;
        text = e.stringParameter;
    };
    driver.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"PlayParticle3@1"}));
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(text, "x");
}

} // namespace
