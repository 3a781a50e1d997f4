/*
 * Steps particle systems through fixed frames of 0.125 s and compares the live particles with
 * counts worked out by hand. Settings come from Steady (a constant rate) or Bursts (timed groups),
 * a test changes what it needs, and Make attaches the system to an object. The step is an exact
 * binary fraction, so frame times add up without rounding and the counts can be compared exactly.
 * The seed test builds its own world for each run instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

using namespace engine;

namespace {

// Ten particles a second that live one second each level off at 10 alive.
ParticleSystem::Settings Steady() {
    ParticleSystem::Settings s;
    s.emissionRate = 10;
    s.lifetimeMin = s.lifetimeMax = 1;
    return s;
}

// With a rate of 0, each particle counted comes from a burst, given as time and count: 5 at the
// start and 3 at half a second.
ParticleSystem::Settings Bursts() {
    ParticleSystem::Settings s;
    s.looping = false;
    s.emissionRate = 0;
    s.bursts = {{0, 5}, {0.5f, 3}};
    s.lifetimeMin = s.lifetimeMax = 0.25f;
    return s;
}

// The world is declared before the driver because the driver is built from it; members are
// initialised in the order they are declared.
struct Particles : ::testing::Test {
    World world;
    FrameDriver driver{world, 0.125};
    GameObject* emitter = GameObject::Create("Emitter");

    // Without an object the system goes on the shared emitter, which can carry several systems at
    // once.
    ParticleSystem* Make(ParticleSystem::Settings s, GameObject* on = nullptr) {
        return (on ? on : emitter)->AddComponent<ParticleSystem>(std::move(s));
    }
};

TEST_F(Particles, RateAndLifetimeGiveASteadyCount) {
    ParticleSystem* p = Make(Steady());
    // One frame emits 10 x 0.125 = 1.25 particles, of which one whole particle appears; the
    // fraction carries over, so 8 frames give 10.
    driver.StepFrames(1);
    EXPECT_EQ(p->ParticleCount(), 1u);
    driver.StepFrames(7);
    EXPECT_EQ(p->ParticleCount(), 10u);
    for (int i = 0; i < 30; ++i) {
        driver.StepFrames(1);
        ASSERT_EQ(p->ParticleCount(), 10u) << "frame " << Time::FrameCount();
        // A particle whose age reaches its lifetime must already be gone when the frame ends.
        for (const Particle& q : p->Particles()) ASSERT_LT(q.age, q.lifetime);
    }
}

TEST_F(Particles, BurstsComeOncePerCycleAndAShortSystemEnds) {
    ParticleSystem* once = Make(Bursts());
    GameObject* other = GameObject::Create("Looping");
    ParticleSystem::Settings looping = Bursts();
    looping.looping = true;
    ParticleSystem* again = Make(looping, other);
    std::vector<std::size_t> counts;
    std::vector<std::size_t> loopCounts;
    for (int i = 0; i < 12; ++i) {
        driver.StepFrames(1);
        counts.push_back(once->ParticleCount());
        loopCounts.push_back(again->ParticleCount());
    }
    // Bursts at frames 1 (t 0..0.125) and 4 (t 0.5); each lives 0.25 s = 2 frames.
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 5, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0}));
    // The cycle is 8 frames, one second, so the first burst returns in frame 9 and the second in
    // frame 12.
    EXPECT_EQ(loopCounts, (std::vector<std::size_t>{5, 5, 0, 3, 3, 0, 0, 0, 5, 5, 0, 3}));
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(again->IsEmitting());
}

TEST_F(Particles, SimulationSpeedAndTimeScaleChangeTheClock) {
    ParticleSystem::Settings s = Bursts();
    s.bursts = {{0, 4}};
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    ParticleSystem* fast = Make(s);
    // Each frame now ages these particles by 0.25 s, and those of the slow system below by 0.0625
    // s.
    fast->SetSimulationSpeed(2);
    ParticleSystem* slow = Make(s, GameObject::Create("Slow"));
    slow->SetSimulationSpeed(0.5f);
    // Born in frame 1, 0.5 s of life: 2 more frames at double speed, 8 at half speed.
    driver.StepFrames(2);
    EXPECT_EQ(fast->ParticleCount(), 4u);
    driver.StepFrames(1);
    EXPECT_EQ(fast->ParticleCount(), 0u);
    EXPECT_EQ(slow->ParticleCount(), 4u);
    // At scale 0 frames still run but no game time passes, so 100 of them must not age the slow
    // burst.
    Time::SetTimeScale(0);
    driver.StepFrames(100);
    EXPECT_EQ(slow->ParticleCount(), 4u);
    Time::SetTimeScale(1);
    // With the 3 frames before the pause this makes 8, an age of 7 x 0.0625 = 0.4375 s; the next
    // frame reaches 0.5 s and ends the burst.
    driver.StepFrames(5);
    EXPECT_EQ(slow->ParticleCount(), 4u);
    driver.StepFrames(1);
    EXPECT_EQ(slow->ParticleCount(), 0u);
}

TEST_F(Particles, StopClearAndPlayWithChildren) {
    ParticleSystem* p = Make(Steady());
    GameObject* child = GameObject::Create("Sparks", emitter);
    ParticleSystem::Settings quiet = Steady();
    quiet.playOnAwake = false;
    ParticleSystem* sparks = Make(quiet, child);
    driver.StepFrames(8);
    EXPECT_EQ(sparks->ParticleCount(), 0u);
    // Emission ends at 1 s. Four frames later, at 1.5 s, those born in the first half second have
    // expired and 5 of the 10 remain.
    p->Stop();
    driver.StepFrames(4);
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_EQ(p->ParticleCount(), 5u) << "those out live their life";
    // With emission stopped and no particle left, the system no longer counts as playing.
    p->Clear();
    EXPECT_EQ(p->ParticleCount(), 0u);
    EXPECT_FALSE(p->IsPlaying());

    p->Play(); // children too
    driver.StepFrames(8);
    EXPECT_EQ(p->ParticleCount(), 10u);
    EXPECT_EQ(sparks->ParticleCount(), 10u);
    // The child is left out here, so it must go on emitting until its parent object is deactivated
    // below.
    p->Stop(WithChildren::No, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->ParticleCount(), 0u);
    EXPECT_TRUE(sparks->IsEmitting());
    emitter->SetActive(false);
    EXPECT_EQ(sparks->ParticleCount(), 0u);
}

TEST_F(Particles, ParticlesStayInTheirShapeSpreadAndCap) {
    ParticleSystem::Settings s = Steady();
    // One frame would emit 1000 x 0.125 = 125 particles, so the cap of 50 is reached at once.
    s.emissionRate = 1000;
    s.maxParticles = 50;
    s.shapeRadius = 0.5f;
    s.directionDegrees = 90;
    s.spreadDegrees = 60;
    s.speedMin = 1;
    s.speedMax = 2;
    s.startColor = Color{1, 0, 0, 1};
    s.endAlphaFactor = 0;
    ParticleSystem* p = Make(s);
    driver.StepFrames(1);
    ASSERT_EQ(p->ParticleCount(), 50u);
    for (const Particle& q : p->Particles()) {
        // Velocity is constant here, so taking back velocity times age gives the birthplace, which
        // must lie within the shape's radius.
        const Vec3 start = q.position - q.velocity * q.age;
        EXPECT_LE(start.XY().Length(), 0.5f + 1e-4f);
        const float speed = q.velocity.Length();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 2 + 1e-4f);
        // The spread is the full width of the cone: 60 degrees around 90 allows 60 to 120.
        const float angle = std::atan2(q.velocity.y, q.velocity.x) * 180 / 3.14159265f;
        EXPECT_GE(angle, 60 - 1e-3f);
        EXPECT_LE(angle, 120 + 1e-3f);
        EXPECT_EQ(q.color.r, 1);
        // Alpha falls in a straight line to the end factor 0: a quarter through its life a
        // particle has 0.75.
        EXPECT_FLOAT_EQ(q.color.a, 1 - q.age / q.lifetime);
    }
    p->SetTint(Color{0, 1, 0, 1});
    p->Clear();
    driver.StepFrames(1);
    // The tint replaces the red start colour; multiplying the two would leave green at 1 x 0 = 0.
    // Clear removed the red particles, so the front one was born after the change.
    EXPECT_EQ(p->Particles().front().color.g, 1);
}

TEST(ParticleSeeds, SameSeedAndPlaceReplayTheSameEffect) {
    // Each run gets a fresh world, so the seed is the one thing that can differ. The positions are
    // copied out because the system does not outlive that world.
    auto run = [](std::uint64_t seed) {
        World w;
        FrameDriver d(w, 0.125);
        ParticleSystem::Settings s = Steady();
        s.seed = seed;
        s.speedMin = 0;
        s.speedMax = 5;
        ParticleSystem* p = GameObject::Create("E")->AddComponent<ParticleSystem>(s);
        d.StepFrames(5);
        std::vector<float> xs;
        for (const Particle& q : p->Particles()) xs.push_back(q.position.x);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem::Settings s = Steady();
    s.speedMin = s.speedMax = 0;
    s.space = SimulationSpace::World;
    ParticleSystem* inWorld = Make(s);
    s.space = SimulationSpace::Local;
    ParticleSystem* local = Make(s);
    driver.StepFrames(1);
    emitter->SetPosition({5, 0, 0});
    driver.StepFrames(1);
    // Speed 0 leaves the emitter's move as the one cause of motion. The front particle was born at
    // the origin before the move: in world space it stays there, in local space it is carried
    // along to x 5.
    EXPECT_EQ(inWorld->WorldPosition(inWorld->Particles().front()), (Vec3{0, 0, 0}));
    EXPECT_EQ(local->WorldPosition(local->Particles().front()), (Vec3{5, 0, 0}));
}

} // namespace
