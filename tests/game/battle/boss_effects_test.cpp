// The self-running effects of the boss arena in a bare world: the torch flicker, the scrolling
// sky, the punch flurry, the tween group, the thrown fireballs and the straight-line projectile.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "game/battle/create_projectile.h"
#include "game/battle/enable_tweens.h"
#include "game/battle/infinity_punch_effect.h"
#include "game/battle/light_flicker.h"
#include "game/battle/projectile.h"
#include "game/battle/projectile2.h"
#include "game/battle/uv_scroll.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

// Builds each effect by hand in an empty world, without the battle scene, so a test sees just the
// components it adds.
class BossEffectsTest : public ::testing::Test {
protected:
    // A hundred frames a second: the 0.05 s margins around the expected times below are five
    // frames wide.
    static constexpr double kStep = 0.01;

    void SetUp() override { engine::Log::SetQuiet(true); }
    // The driver and the contact system were built on the world, so they go before it. The
    // template registry is shared beyond the fixture, hence cleared, so that no test finds
    // another's templates.
    void TearDown() override {
        contacts.reset();
        driver.reset();
        world.reset();
        engine::Templates::ClearRegistry();
        engine::Log::SetQuiet(false);
    }
    void Frames(long long n) { driver->StepFrames(n); }
    void RunFor(double seconds) { driver->RunFor(seconds); }
    // Destruction may be requested before the object is really gone, so a requested one already
    // counts as dead.
    static bool Alive(const engine::Handle<GameObject>& object) { return object && !object->IsDestroyRequested(); }

    // Declared first because members are initialised in order and the next two take a reference to
    // the world.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::FrameDriver> driver = std::make_unique<engine::FrameDriver>(*world, kStep);
    std::unique_ptr<engine::ContactSystem2D> contacts = std::make_unique<engine::ContactSystem2D>(*world);
};

TEST_F(BossEffectsTest, TheFlickerShinesAtTheMeanOfItsLastDrawsAndResetForgetsThem) {
    GameObject* torch = GameObject::Create("Torch");
    auto* light = torch->AddComponent<engine::Light2D>();
    auto* flicker = torch->AddComponent<LightFlicker>();
    flicker->light = light;
    flicker->minIntensity = 0.2f;
    flicker->maxIntensity = 0.6f;
    flicker->smoothing = 3;

    // The draws the component will make, one a frame.
    engine::Random::Seed(5);
    // Seeding with 5 twice gives the test and the component the same sequence, which holds only
    // while nothing else draws from the random source during these frames.
    std::vector<float> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(engine::Random::Range(0.2f, 0.6f));
    engine::Random::Seed(5);
    std::deque<float> window;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        window.push_back(draws[static_cast<std::size_t>(i)]);
        if (window.size() > 3) window.pop_front();
        // Divides by what the window holds, not by 3: the first frame shows draw 0 alone, the
        // second the mean of draws 0 and 1, and the fourth the mean of draws 1 to 3.
        const float mean = std::accumulate(window.begin(), window.end(), 0.0f) / static_cast<float>(window.size());
        EXPECT_NEAR(light->Intensity(), mean, 1e-5f) << "frame " << i;
        EXPECT_GE(light->Intensity(), 0.2f);
        EXPECT_LE(light->Intensity(), 0.6f);
    }
    // Without the reset the sixth frame would show the mean of draws 3 to 5.
    flicker->Reset();
    Frames(1);
    EXPECT_NEAR(light->Intensity(), draws[5], 1e-5f) << "after Reset only the new draw counts";
}

TEST_F(BossEffectsTest, TheScrollMovesTheSpritesPictureWhileSetAndShownOnly) {
    auto* sky = GameObject::Create("Sky")->AddComponent<engine::SpriteRenderer>();
    auto* scroll = sky->gameObject()->AddComponent<UVScroll>();
    scroll->_renderer = sky;
    scroll->uvAnimationRate = {0.25f, -0.1f};
    RunFor(1);
    EXPECT_NEAR(sky->TextureOffset().x, 0.25f, 1e-4f);
    EXPECT_NEAR(sky->TextureOffset().y, -0.1f, 1e-4f);
    RunFor(4);
    EXPECT_NEAR(sky->TextureOffset().x, 0.25f, 1e-3f) << "five seconds: a whole picture and a quarter";

    scroll->scroll = false;
    RunFor(1);
    EXPECT_NEAR(sky->TextureOffset().x, 0.25f, 1e-3f);
    scroll->scroll = true;
    sky->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(sky->TextureOffset().x, 0.25f, 1e-3f) << "a hidden sprite is not touched";
    // The value 0.5 is the wrapped 0.25 plus one hidden second at 0.25; had the second with scroll
    // off counted as well, it would be 0.75.
    EXPECT_NEAR(scroll->uvOffset.x, 0.5f, 1e-3f) << "but the scroll goes on";
}

TEST_F(BossEffectsTest, EachPunchShowsItsEffectForThreeSecondsAndEventsStartThem) {
    GameObject* punch = GameObject::Create("Punch");
    auto* effect = punch->AddComponent<InfinityPunchEffect>();
    std::vector<GameObject*> effects;
    for (const char* name : {"Effect01", "Effect02", "Effect03"}) {
        effects.push_back(GameObject::Create(name, punch));
        effects.back()->SetActive(false);
    }
    effect->effect01 = effects[0];
    effect->effect02 = effects[1];
    effect->effect03 = effects[2];
    std::vector<engine::AnimationState> states;
    // With the three-second display, effect 1 shows from 0 to 3 s, effect 2 from 0.5 to 3.5 s and
    // effect 3 from 1.5 to 4.5 s; the checks below fall between these ends.
    states.push_back(engine::AnimationState("Flurry", 2.0f).At(0.5f, "StartEffect02").At(1.5f, "StartEffect03"));
    auto* animator = punch->AddComponent<engine::Animator>(std::move(states));

    // Called directly, while the other two are started by the animator, which finds the methods by
    // the names in the events.
    effect->StartEffect01();
    EXPECT_TRUE(effects[0]->ActiveSelf());
    EXPECT_FALSE(effects[1]->ActiveSelf());
    animator->Play("Flurry");
    RunFor(1.0);
    EXPECT_TRUE(effects[1]->ActiveSelf()) << "the event at 0.5 s";
    EXPECT_FALSE(effects[2]->ActiveSelf());
    RunFor(1.0);
    EXPECT_TRUE(effects[2]->ActiveSelf()) << "the event at 1.5 s";
    RunFor(0.95);
    EXPECT_TRUE(effects[0]->ActiveSelf()) << "2.95 s after its start";
    RunFor(0.1);
    EXPECT_FALSE(effects[0]->ActiveSelf()) << "3.05 s after its start";
    EXPECT_TRUE(effects[1]->ActiveSelf());
    RunFor(1.0);
    EXPECT_FALSE(effects[1]->ActiveSelf());
    EXPECT_TRUE(effects[2]->ActiveSelf());
    RunFor(1.0);
    EXPECT_FALSE(effects[2]->ActiveSelf());
}

TEST_F(BossEffectsTest, TheTweenGroupSendsTheTweenOfAnIdToAPointWithTheNumberAndRestartsAll) {
    GameObject* group = GameObject::Create("Group");
    GameObject* number = GameObject::Create("Number", group);
    GameObject* spark = GameObject::Create("Spark", group);
    // No end value is given here: SetPosition supplies the target. Autoplay is off in both tweens,
    // so neither moves before the group restarts them.
    engine::TweenAnimation::Settings fly;
    fly.id = "fly";
    fly.kind = engine::TweenAnimation::Kind::Move;
    fly.duration = 0.5f;
    fly.ease = engine::Ease::Linear;
    fly.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    number->AddComponent<engine::TweenAnimation>(fly);
    engine::TweenAnimation::Settings grow;
    grow.id = "grow";
    grow.kind = engine::TweenAnimation::Kind::Scale;
    grow.endValue = {2, 2, 1};
    grow.duration = 0.5f;
    grow.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    spark->AddComponent<engine::TweenAnimation>(grow);
    auto* text = number->AddComponent<engine::Text>();
    auto* tweens = group->AddComponent<EnableTweens>();
    tweens->_text = text;
    Frames(1);

    ASSERT_TRUE(tweens->GetTween("fly"));
    EXPECT_EQ(tweens->GetTween("fly")->gameObject(), number);
    EXPECT_EQ(tweens->GetTween("none"), nullptr);
    tweens->SetPosition("fly", {3, 1, 0}, 12345);
    EXPECT_EQ(text->GetText(), "12345");
    // Longer than both 0.5 s tweens, so the end values are reached whatever the easing.
    RunFor(0.6);
    EXPECT_NEAR(number->LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(number->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(spark->LocalScale().x, 2.0f, 1e-4f) << "every tween of the group restarted";

    tweens->SetPosition("none", {9, 9, 0}, 7);
    EXPECT_EQ(text->GetText(), "12345") << "an unknown id changes nothing";
}

TEST_F(BossEffectsTest, FireballsComeOneAtATimeAndExplodeOnTheirFirstHit) {
    // An empty template is enough: the test looks only for an object named after the path's last
    // part and for its position.
    engine::Templates::Register("Test/Explosion", [](GameObject&) {});
    engine::Templates::Register("Test/Fireball", [](GameObject& root) {
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        root.AddComponent<engine::Rigidbody2D>();
        auto* projectile = root.AddComponent<Projectile>();
        projectile->Velocity = {-5, 0};
        projectile->explosion = "Test/Explosion";
        // The order matters: Trail, as the first child, is the one destroyed after
        // DestroyChildren, while Glow outlives it.
        GameObject::Create("Trail", &root);
        GameObject::Create("Glow", &root);
    });
    GameObject* thrower = GameObject::Create("Thrower");
    thrower->SetLocalPosition({2, 0, 0});
    auto* create = thrower->AddComponent<CreateProjectile>();
    create->Time = 1.0f;
    create->Fireball = "Test/Fireball";
    GameObject* ward = GameObject::Create("Ward");
    ward->SetLocalPosition({-2, 0, 0});
    ward->AddComponent<engine::BoxCollider2D>();

    RunFor(0.95);
    EXPECT_EQ(thrower->ChildCount(), 0u) << "the first comes after Time";
    RunFor(0.1);
    ASSERT_EQ(thrower->ChildCount(), 1u);
    engine::Handle<GameObject> first = thrower->Child(0);
    // Thrown at about 1 s from x = 2, it has flown some 0.05 s and stands near 1.75.
    EXPECT_GT(first->Position().x, 1.7f) << "from the thrower";
    // 3.3 units to the ward's edge at 5 a second: a hit after about 0.66 s; none before.
    RunFor(0.5);
    EXPECT_TRUE(Alive(first));
    EXPECT_LT(first->Position().x, 0.0f) << "it flies at its velocity";
    EXPECT_EQ(thrower->ChildCount(), 1u) << "no second while the first flies";
    // Reaches 1.85 s, past the hit at about 1.66 s and before the next tick at 2 s, so the Trail
    // and Glow found below belong to the first fireball.
    RunFor(0.3);
    EXPECT_FALSE(Alive(first));
    engine::Handle<GameObject> trail = GameObject::Find("Trail");
    engine::Handle<GameObject> glow = GameObject::Find("Glow");
    ASSERT_TRUE(trail && glow) << "the children are let go";
    EXPECT_EQ(trail->Parent(), nullptr);
    // Its circle (radius 0.2) touches the ward's edge at -1.5.
    EXPECT_NEAR(trail->Position().x, -1.33f, 0.06f) << "where the fireball hit";

    engine::Handle<GameObject> blast = GameObject::Find("Explosion");
    ASSERT_TRUE(blast) << "the explosion is left behind";
    EXPECT_NEAR(blast->Position().x, trail->Position().x, 1e-4f);

    RunFor(0.2); // the tick at 2 s finds the first one gone
    EXPECT_EQ(thrower->ChildCount(), 1u) << "the next one comes once the first is gone";
    // Later fireballs leave their own Trail and Glow by then, but the handles still name the first
    // one's.
    RunFor(1.8); // about 2.2 s after the hit
    EXPECT_FALSE(Alive(trail)) << "the first child goes after DestroyChildren";
    EXPECT_TRUE(Alive(glow));
    EXPECT_TRUE(Alive(blast));
    RunFor(2.0);
    EXPECT_FALSE(Alive(blast)) << "the explosion goes after DestroyExplosion";
}

TEST_F(BossEffectsTest, TheStraightProjectileReachesItsTargetAtItsSpeedOrStopsEarly) {
    GameObject* target = GameObject::Create("Target");
    target->SetLocalPosition({4, 0, 0});
    auto* shot = GameObject::Create("Shot")->AddComponent<Projectile2>();
    // The last argument is the speed. The third one turns the shot: (1, 1) gives 45 degrees, while
    // the flight still runs along x to the target at (4, 0).
    shot->Fire(target, {0, 0, 0}, {1, 1, 0}, 2);
    EXPECT_FLOAT_EQ(shot->gameObject()->LocalRotation(), 45.0f);
    RunFor(1);
    EXPECT_NEAR(shot->MovementValue(), 0.5f, 1e-3f);
    EXPECT_NEAR(shot->gameObject()->Position().x, 2.0f, 1e-2f);
    // This call comes in mid-flight and is ignored; 1 s plus 1.05 s just passes the 2 s the first
    // flight needs.
    shot->Fire(target, {9, 9, 0}, {}, 100);
    RunFor(1.05);
    EXPECT_FALSE(shot->IsActive()) << "4 units at 2 a second: there after 2 s (a second Fire changed nothing)";
    EXPECT_NEAR(shot->gameObject()->Position().x, 4.0f, 1e-4f);

    shot->disappearAfterTime = 0.5f;
    // Once the shot has arrived, Fire works again. The limit cuts the flight at 0.5 s, where 1 of
    // 4 units is done, hence 0.25.
    shot->Fire(target, {0, 0, 0}, {}, 2);
    RunFor(1);
    EXPECT_FALSE(shot->IsActive());
    EXPECT_NEAR(shot->MovementValue(), 0.25f, 0.01f) << "stopped after 0.5 s of flight";

    shot->Fire(target, {0, 0, 0}, {}, 2);
    RunFor(0.2);
    // At 0.2 s the shot is a tenth of the way, well before the 0.5 s limit still set, so it is
    // Explode that stops it.
    shot->Explode();
    const float stoppedAt = shot->MovementValue();
    RunFor(0.5);
    // Compared exactly, since a stopped shot must not change its progress again.
    EXPECT_EQ(shot->MovementValue(), stoppedAt);
}

} // namespace
} // namespace game
