/*
 * Drives GoldIconPool on a small world built by hand: a counter object, a pool node under it and a
 * row of inactive icons. Build sets up that world for a chosen icon count and frame step, Play
 * starts a burst, and the frame driver moves game time on so that positions and active flags can
 * be read between frames. The tests cover how many icons a burst takes, where they land and how
 * they return for reuse. The landing test depends on the shared random source: it replays the
 * burst's draws from the same seed, so the order of draws is part of what it checks.
 */
#include "game/battle/gold_icon_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

// A counter with a pool of `icons` inactive icons and its pulse.
class RewardIconPoolTest : public ::testing::Test {
protected:
    void Build(int icons, double step = 1.0 / 60) {
        // The driver was built on a reference to the world, so it goes first. Build may run
        // several times in one test, and each run replaces the world that the old pool pointer
        // belonged to.
        driver.reset();
        world.reset(); // one world at a time
        world = std::make_unique<engine::World>();
        driver = std::make_unique<engine::FrameDriver>(*world, step);
        engine::World::Batch batch;
        GameObject* counter = GameObject::Create("GoldCounter");
        counter->SetLocalPosition(kCounter);
        engine::TweenAnimation::Settings pulse;
        pulse.kind = engine::TweenAnimation::Kind::PunchScale;
        pulse.endValue = {0.3f, 0.3f, 0};
        pulse.duration = 0.2f;
        // With automatic play off, a playing pulse can only mean that the pool started it, which
        // the last test relies on.
        pulse.autoPlay = engine::TweenAnimation::AutoPlay::Off;
        GameObject* node = GameObject::Create("GoldIconPool", counter);
        for (int i = 0; i < icons; ++i) GameObject::Create("Icon" + std::to_string(i), node)->SetActive(false);
        pool = node->AddComponent<GoldIconPool>();
        pool->_completeAni = counter->AddComponent<engine::TweenAnimation>(pulse);
    }
    // Looks at the pool's direct children only and returns them in child order, so front() is the
    // lowest-numbered icon still showing.
    std::vector<GameObject*> Active() const {
        std::vector<GameObject*> active;
        GameObject* node = pool->gameObject();
        for (std::size_t i = 0; i < node->ChildCount(); ++i)
            if (node->Child(i)->ActiveSelf()) active.push_back(node->Child(i));
        return active;
    }
    // Upper bound for one icon's trip: the delay, the longest possible jump and the flight home.
    static constexpr float kWholeFlight = RewardIconPool::kJumpDelay + RewardIconPool::kMaxJumpSeconds + RewardIconPool::kFlyHomeSeconds;
    static constexpr Vec3 kCounter{-1.0f, 5.0f, 0};
    static constexpr Vec3 kReward{3.0f, -2.0f, 0.5f};

    // Declared before the driver so that it is destroyed after it.
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FrameDriver> driver;
    GoldIconPool* pool = nullptr;
};

TEST_F(RewardIconPoolTest, ABurstShowsAsManyIconsAsAreFree) {
    struct Case {
        int busy;
        int asked;
        std::size_t shown;
    };
    // With 4 of 10 icons busy, 6 are free, so asking for 8 shows 6 and all 10 are active. Asking
    // for 16 from 10 free ones is capped at 10.
    for (const Case& c : {Case{0, 16, 10}, Case{0, 8, 8}, Case{0, 0, 0}, Case{4, 8, 6}}) {
        Build(10);
        GameObject* node = pool->gameObject();
        // Busy icons sit at even positions, so 4 busy ones are 0, 2, 4 and 6 and the burst has to
        // step over them instead of taking a block from the front.
        for (int i = 0; i < c.busy; ++i) node->Child(static_cast<std::size_t>(2 * i))->SetActive(true);
        pool->Play(c.asked, kReward);
        EXPECT_EQ(Active().size(), c.shown + static_cast<std::size_t>(c.busy)) << c.busy << " busy, " << c.asked << " asked";
        // Busy icons are skipped and keep flying where they are; free ones start at the reward.
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            GameObject* icon = node->Child(i);
            const bool busy = i % 2 == 0 && static_cast<int>(i / 2) < c.busy;
            if (icon->ActiveSelf() && !busy) {
                EXPECT_EQ(icon->Position(), kReward) << i;
            }
        }
    }
}

TEST_F(RewardIconPoolTest, IconsLandWithinTheBoxAroundTheStartAtItsHeight) {
    constexpr int kIcons = 24;
    // The fine step matters: an icon leaves for the counter once its jump ends, and at 1/60 s the
    // first frame after landing could already be more than 0.01 away.
    Build(kIcons, 1.0 / 10000);
    // The draws the burst makes for each icon, in order: sideways, depth, bounces, seconds.
    struct Landing {
        Vec3 point;
        float seconds;
    };
    constexpr std::uint64_t kSeed = 99;
    engine::Random::Seed(kSeed);
    std::vector<Landing> landings;
    for (int i = 0; i < kIcons; ++i) {
        const float a = engine::Random::Range(-2.0f, 2.0f);
        const float b = engine::Random::Range(-1.5f, 1.5f);
        // The number of bounces is not needed here, but its draw must still be taken, or the
        // seconds drawn next would differ from those of the burst.
        static_cast<void>(engine::Random::Between(1, 2));
        landings.push_back({kReward + Vec3{a, 0, b}, engine::Random::Range(0.5f, 0.75f)});
    }
    // Seeding again rewinds the source, so Play draws the same values as the loop above.
    engine::Random::Seed(kSeed);
    pool->Play(kIcons, kReward);
    const double start = engine::Time::GameTime();

    std::vector<bool> checked(kIcons, false);
    float widest = 0, deepest = 0;
    // The time limit ends the loop even if an icon never lands; the count afterwards then shows
    // that it was missed.
    while (engine::Time::GameTime() - start < kWholeFlight) {
        driver->StepFrames(1);
        for (int i = 0; i < kIcons; ++i) {
            if (checked[static_cast<std::size_t>(i)]) continue;
            const Landing& landing = landings[static_cast<std::size_t>(i)];
            if (engine::Time::GameTime() - start < RewardIconPool::kJumpDelay + landing.seconds) continue;
            // The frame its jump ends: on the ground at its landing point.
            const Vec3 at = pool->gameObject()->Child(static_cast<std::size_t>(i))->Position();
            EXPECT_NEAR(at.x, landing.point.x, 0.01f) << i;
            EXPECT_NEAR(at.y, kReward.y, 0.01f) << i;
            EXPECT_NEAR(at.z, landing.point.z, 0.01f) << i;
            widest = std::max(widest, std::abs(at.x - kReward.x));
            deepest = std::max(deepest, std::abs(at.z - kReward.z));
            checked[static_cast<std::size_t>(i)] = true;
        }
    }
    EXPECT_EQ(std::count(checked.begin(), checked.end(), true), kIcons);
    EXPECT_LE(widest, 2.0f);
    EXPECT_LE(deepest, 1.5f);
    // 24 draws spread over the box rather than piling up in its middle.
    EXPECT_GT(widest, 1.0f);
    EXPECT_GT(deepest, 0.75f);
}

TEST_F(RewardIconPoolTest, IconsFlyHomeHideAndServeTheNextBurst) {
    Build(8);
    pool->Play(8, kReward);
    // Halfway through the shortest possible jump no icon can have landed, so all eight still show
    // and the pulse has not begun.
    driver->RunFor(RewardIconPool::kJumpDelay + RewardIconPool::kMinJumpSeconds * 0.5f);
    EXPECT_EQ(Active().size(), 8u);
    EXPECT_FALSE(pool->_completeAni->IsPlaying());
    // Home is the counter: each icon ends at the pool's own position, then hides there.
    bool pulsed = false;
    Vec3 lastSeen;
    // The cap of 10 seconds turns an icon that never hides into a failed check instead of an
    // endless loop.
    while (!Active().empty() && engine::Time::GameTime() < 10) {
        // Read before the step, because a hidden icon is back at zero and no longer shows where
        // its flight ended. The 0.5 tolerance below allows for the movement of that last frame.
        lastSeen = Active().front()->Position();
        driver->StepFrames(1);
        pulsed = pulsed || pool->_completeAni->IsPlaying();
    }
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(pulsed);
    EXPECT_NEAR((lastSeen - kCounter).Length(), 0.0f, 0.5f);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(pool->gameObject()->Child(i)->Position(), Vec3{}) << i;

    pool->Play(8, kReward);
    EXPECT_EQ(Active().size(), 8u);
}

} // namespace
} // namespace game
