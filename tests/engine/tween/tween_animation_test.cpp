/*
 * Exercises the TweenAnimation component: when it plays by itself, how it restarts, and how it is
 * found by id in a tree of objects. Most tests take their settings from Rise and adjust them
 * before adding the component. They step the driver and compare positions with a linear move, so
 * the frame at which a tween began can be read from how far it got. Completion listeners are
 * checked for how often they run across repeated plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_runner.h"

using namespace engine;

namespace {

// A linear move to height 2 in 0.5 s, which is four frames of the fixture's driver and 0.5 units
// per frame when it starts from zero.
TweenAnimation::Settings Rise(std::string id, TweenAnimation::AutoPlay autoPlay) {
    TweenAnimation::Settings s;
    s.id = std::move(id);
    s.kind = TweenAnimation::Kind::Move;
    s.endValue = {0, 2, 0};
    s.duration = 0.5f;
    s.ease = Ease::Linear;
    s.autoPlay = autoPlay;
    return s;
}

struct TweenAnimations : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125};
};

TEST_F(TweenAnimations, AnEnableTweenReplaysFromItsFirstStartOnEveryActivation) {
    GameObject* number = GameObject::Create("DamageNumber");
    // Switched off before the component is added, so that the first activation is the one in the
    // loop.
    number->SetActive(false);
    auto* rise = number->AddComponent<TweenAnimation>(Rise("rise", TweenAnimation::AutoPlay::OnEnable));
    int done = 0;
    rise->AddCompleteListener([&] {
        ++done;
        number->SetActive(false); // the pool's number hides itself at the end
    });
    for (int shown = 1; shown <= 3; ++shown) {
        number->SetActive(true);
        driver.StepFrames(2);
        // The object was left at height 2 by the round before. Had the tween taken that as its
        // start, it would stand still at 2 instead of passing 1.
        EXPECT_EQ(number->LocalPosition(), (Vec3{0, 1, 0}));
        driver.StepFrames(2);
        EXPECT_EQ(done, shown);
        EXPECT_FALSE(number->ActiveSelf());
        EXPECT_EQ(number->LocalPosition(), (Vec3{0, 2, 0}));
    }
}

TEST_F(TweenAnimations, StartTweenPlaysOnceAndOffTweenWaitsForRestart) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<TweenAnimation>(Rise("a", TweenAnimation::AutoPlay::OnStart));
    auto* manual = b->AddComponent<TweenAnimation>(Rise("b", TweenAnimation::AutoPlay::Off));
    driver.StepFrames(4); // Start runs in frame 1, so the tween moves from frame 2 on
    // Three moving frames at 0.5 units each.
    EXPECT_EQ(a->LocalPosition(), (Vec3{0, 1.5f, 0}));
    driver.StepFrames(1);
    EXPECT_EQ(a->LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(b->LocalPosition(), (Vec3{0, 0, 0}));
    manual->Restart();
    driver.StepFrames(4);
    EXPECT_EQ(b->LocalPosition(), (Vec3{0, 2, 0}));
}

TEST_F(TweenAnimations, ReplacedListenersAndRebuildGiveOneHitPerFlight) {
    // A projectile: each shot sets a new end point, swaps its listeners and rebuilds.
    GameObject* bullet = GameObject::Create("Bullet");
    TweenAnimation::Settings s = Rise("flight", TweenAnimation::AutoPlay::Off);
    s.space = Space::World;
    auto* flight = bullet->AddComponent<TweenAnimation>(s);
    int hits = 0;
    for (int shot = 1; shot <= 3; ++shot) {
        const Vec3 launch{static_cast<float>(shot), 0, 0};
        const Vec3 aim{static_cast<float>(shot), 4, 0};
        bullet->SetActive(true);
        bullet->SetPosition(launch);
        flight->SetEndValue(aim);
        // Without this the listeners would pile up: the second shot would count two hits and bring
        // the total to 3.
        flight->RemoveAllCompleteListeners();
        flight->AddCompleteListener([&] { ++hits; });
        flight->AddCompleteListener([&] { bullet->SetActive(false); });
        // Restart alone goes back to the first start value, so a new launch point needs a rebuild,
        // made after the position and the end point are set.
        flight->Rebuild();
        flight->Restart();
        driver.StepFrames(2);
        EXPECT_EQ(bullet->Position(), (Vec3{launch.x, 2, 0})) << "starts from this shot's launch point";
        // Two frames would be enough to finish; the other four show that the completion does not
        // run again.
        driver.StepFrames(6);
        EXPECT_EQ(hits, shot);
        EXPECT_FALSE(bullet->ActiveSelf());
    }
}

TEST_F(TweenAnimations, TweensAreFoundAndRestartedByIdAmongDescendants) {
    GameObject* root = GameObject::Create("Effect");
    GameObject* first = GameObject::Create("First", root);
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* deep = GameObject::Create("Deep", first);
    auto* t1 = first->AddComponent<TweenAnimation>(Rise("number", TweenAnimation::AutoPlay::Off));
    hidden->AddComponent<TweenAnimation>(Rise("number", TweenAnimation::AutoPlay::Off));
    deep->AddComponent<TweenAnimation>(Rise("glow", TweenAnimation::AutoPlay::Off));
    // An inactive object still counts: its tween is restarted by id below and moves to the end
    // like the visible one.
    hidden->SetActive(false);

    // Two objects carry this id, and the one that comes first in the tree is returned.
    EXPECT_EQ(TweenAnimation::FindIn(*root, "number"), t1);
    EXPECT_EQ(TweenAnimation::FindIn(*root, "glow")->gameObject(), deep);
    EXPECT_EQ(TweenAnimation::FindIn(*root, "missing"), nullptr);

    // The result is the number of tweens restarted, here those of First and Hidden.
    EXPECT_EQ(TweenAnimation::RestartByIdIn(*root, "number"), 2);
    driver.StepFrames(4);
    EXPECT_EQ(first->LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(hidden->LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(deep->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(TweenAnimation::RestartAllIn(*root), 3);
    EXPECT_EQ(first->LocalPosition(), (Vec3{0, 0, 0})) << "restart goes back to the start";
}

TEST_F(TweenAnimations, ValueAndColourKindsDriveTheirAccessAndDieWithTheObject) {
    GameObject* bar = GameObject::Create("Bar");
    float fill = 1;
    Color tint = Color::White();
    TweenAnimation::Settings trail = Rise("trail", TweenAnimation::AutoPlay::Off);
    trail.kind = TweenAnimation::Kind::Value;
    trail.endFloat = 0.25f;
    // Two frames of waiting, then four of movement.
    trail.delay = 0.25f;
    auto* t = bar->AddComponent<TweenAnimation>(trail);
    t->SetValueAccess([&] { return fill; }, [&](float v) { fill = v; });
    TweenAnimation::Settings fade = Rise("fade", TweenAnimation::AutoPlay::OnStart);
    fade.kind = TweenAnimation::Kind::Fade;
    fade.endFloat = 0;
    auto* f = bar->AddComponent<TweenAnimation>(fade);
    // Set before any frame is stepped, because this tween plays on Start and needs its getter and
    // setter by then.
    f->SetColourAccess([&] { return tint; }, [&](Color c) { tint = c; });

    t->Restart();
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(fill, 1) << "still in its delay";
    driver.StepFrames(2);
    // Frames 3 and 4 cover half of the way from 1 to 0.25.
    EXPECT_FLOAT_EQ(fill, 0.625f);
    // It moved in frames 2, 3 and 4, so three quarters of the alpha are gone.
    EXPECT_EQ(tint, (Color{1, 1, 1, 0.25f})) << "the start tween began in frame 1";
    driver.StepFrames(1);
    EXPECT_EQ(tint, (Color{1, 1, 1, 0}));

    Object::Destroy(bar);
    // Destruction is carried out within a frame, so the runner is asked only after one has passed.
    driver.StepFrames(1);
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

} // namespace
