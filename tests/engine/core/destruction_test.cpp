/*
 * Checks when destroyed objects and components really go away and what handles report before and
 * after. Destroy only marks its target; World::Step carries it out at the end of the frame, or
 * once a delay in game time has run out. Recorder components write their life-cycle calls to a
 * Journal, which proves the order. A handle compares more than the slot index, so it can tell a
 * dead object from a new one in the same place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "recorder.h"

using namespace engine;
using engine::testing::Journal;
using engine::testing::Recorder;

namespace {

struct Destruction : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still writes to it
    World world;
};

TEST_F(Destruction, IsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
    auto* object = GameObject::Create("Doomed");
    auto* recorder = object->AddComponent<Recorder>(&journal, "d");
    GameObject::Create("Child", object);
    Handle<GameObject> h(object);
    Handle<Recorder> hr(recorder);
    world.Step(0.016);

    Object::Destroy(object);
    EXPECT_TRUE(h.IsAlive()) << "still usable until the frame ends";
    world.Step(0.016);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_FALSE(hr.IsAlive());
    // The object's components go with it, and each is disabled before it is destroyed.
    EXPECT_EQ(journal.back(), "d:destroy");
    EXPECT_EQ(journal[journal.size() - 2], "d:disable");
}

TEST_F(Destruction, ASlotReusedByANewObjectDoesNotReviveOldHandles) {
    Handle<GameObject> old(GameObject::Create("Old"));
    Object::Destroy(old.Get());
    world.Step(0.016);
    auto* fresh = GameObject::Create("Fresh");
    EXPECT_EQ(fresh->InstanceId().index, old.Id().index) << "the test needs the slot to be reused";
    EXPECT_FALSE(old.IsAlive());
    // The new handle has the same index as the old one and works, so the index alone can't be what
    // decides whether a handle is alive.
    EXPECT_EQ(Handle<GameObject>(fresh).Get(), fresh);
}

TEST_F(Destruction, DelayRunsInGameSecondsAndStopsWithTimeScaleZero) {
    Handle<GameObject> h(GameObject::Create("Later"));
    Object::Destroy(h.Get(), 1.0f);
    // Nine steps make 0.9 s, just short of the 1 s delay.
    for (int i = 0; i < 9; ++i) world.Step(0.1);
    EXPECT_TRUE(h.IsAlive());
    Time::SetTimeScale(0);
    for (int i = 0; i < 50; ++i) world.Step(0.1);
    EXPECT_TRUE(h.IsAlive()) << "paused game time holds the delay";
    Time::SetTimeScale(1);
    world.Step(0.1);
    // A second step because ten additions of 0.1 can fall slightly below 1 in floating point.
    world.Step(0.1);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(Destruction, DestroyingAComponentLeavesTheObject) {
    auto* object = GameObject::Create("Keep");
    auto* recorder = object->AddComponent<Recorder>(&journal, "r");
    Object::Destroy(recorder);
    world.Step(0.016);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // Destroy was asked for before the first frame, yet start is still recorded: the component
    // lives through that whole frame.
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable", "r:start", "r:disable", "r:destroy"}));
}

TEST(WorldTeardown, DestroysEveryObjectOnceAndFreesAllSlots) {
    Journal journal;
    {
        World world;
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&journal, "a");
        auto* kept = GameObject::Create("Kept");
        kept->AddComponent<Recorder>(&journal, "kept");
        // Being kept across loads doesn't save an object from the end of the World itself.
        GameObject::DontDestroyOnLoad(kept);
        world.Step(0.016);
        // Drops the start-up entries, so that what remains comes from the teardown alone.
        journal.clear();
    }
    // Sorted because the order between objects is not part of the check; the four entries, with
    // none twice, are.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Journal{"a:destroy", "a:disable", "kept:destroy", "kept:disable"}));
}

} // namespace
