// The visual pieces of the battle in a bare world: the frame animation, the effect service,
// the lightning's contact, the particle events, the spawn pool and the spin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/image.h"
#include "game/battle/effect_manager.h"
#include "game/battle/play_event.h"
#include "game/battle/rotate_object.h"
#include "game/battle/spawn_pool_manager.h"
#include "game/battle/sprite_animation.h"
#include "game/battle/thunder_bolt.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

// Each test gets its own world, a frame driver with steps of 0.01 s and a contact system. The
// fixture also registers two small effect templates, so the effect and spawn pools can build
// objects without the game's real prefabs.
class EffectComponentsTest : public ::testing::Test {
protected:
    // The world comes first because the driver and the contact system are both built on it. The
    // Bolt template wires the trigger box into ThunderBolt by hand, since the component is given
    // its collider through a field.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        world = std::make_unique<engine::World>();
        driver = std::make_unique<engine::FrameDriver>(*world, 1.0 / 100);
        contacts = std::make_unique<engine::ContactSystem2D>(*world);
        engine::Templates::Register("Test/Effect/Spark", [](GameObject&) {});
        engine::Templates::Register("Test/Effect/Bolt", [](GameObject& root) {
            auto* box = root.AddComponent<engine::BoxCollider2D>();
            box->SetTrigger(true);
            root.AddComponent<ThunderBolt>()->_collider = box;
        });
    }
    // Takes things down in the reverse of the build order, so the driver and the contact system
    // never outlive the world they refer to.
    void TearDown() override {
        contacts.reset();
        driver.reset();
        world.reset();
        engine::Log::SetQuiet(false);
    }
    EffectManager* BuildEffects() {
        engine::World::Batch batch;
        auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        // The list is indexed by the enum's value. Sizing it to Main_Monster_Get_Coin + 1 makes
        // room for both entries set below, and the slots left alone stay without a template, which
        // the one-shot test relies on for Explosion.
        effects->_listEffect.resize(static_cast<std::size_t>(EffectState::Main_Monster_Get_Coin) + 1);
        effects->_listEffect[static_cast<std::size_t>(EffectState::LightingHit)] = {"Test/Effect/Spark"};
        effects->_listEffect[static_cast<std::size_t>(EffectState::ThunderBolt)] = {"Test/Effect/Bolt"};
        return effects;
    }
    // Counts only objects at the top of the world, so a copy held under another object is not
    // included. Objects already marked for destruction are skipped, because they can still be met
    // until they are removed.
    static std::size_t RootsNamed(const std::string& name) {
        std::size_t n = 0;
        engine::World::Current().ForEachRoot([&](GameObject& root) { n += root.Name() == name && !root.IsDestroyRequested(); });
        return n;
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FrameDriver> driver;
    std::unique_ptr<engine::ContactSystem2D> contacts;
};

TEST_F(EffectComponentsTest, SpriteAnimationShowsEachFrameForItsTimeAndRestartsOnPlay) {
    SpriteAnimation* animation = nullptr;
    {
        engine::World::Batch batch;
        GameObject* object = GameObject::Create("Sparkle");
        auto* image = object->AddComponent<engine::Image>();
        animation = object->AddComponent<SpriteAnimation>();
        animation->_image = image;
        for (int f = 0; f < 5; ++f) animation->_arrSprite.push_back(engine::SpriteProvider::Load("Test/Frame/" + std::to_string(f)));
        // The object starts hidden, so Play has to switch it on as well as show the first frame.
        object->SetActive(false);
    }
    const auto shown = [&] { return animation->_image->Sprite()->Path(); };
    animation->Play();
    EXPECT_EQ(shown(), "Test/Frame/0");
    driver->RunFor(0.13); // 0.12 in: the third frame
    EXPECT_EQ(shown(), "Test/Frame/2");
    animation->Play();
    EXPECT_EQ(shown(), "Test/Frame/0");
    // Time counts from the second Play: 0.29 / 0.06 is 4.8, so the fifth frame shows. Counted from
    // the first Play it would be 0.42 s, past the 0.30 s the five frames last.
    driver->RunFor(0.29);
    EXPECT_TRUE(animation->gameObject()->ActiveSelf());
    EXPECT_EQ(shown(), "Test/Frame/4");
    driver->RunFor(0.02); // 5 x 0.06 after the last Play
    EXPECT_FALSE(animation->gameObject()->ActiveSelf());
}

TEST_F(EffectComponentsTest, PooledEffectsByNameAndByTemplate) {
    EffectManager& effects = *BuildEffects();
    driver->StepFrames(1);
    // A name finds nothing until a pool of that name exists. The template call below creates it
    // under the last part of its path, which is why the later lookups by "Spark" succeed.
    EXPECT_EQ(effects.GetEffect("Spark", {1, 2, 0}, 0), nullptr);

    GameObject* first = effects.GetEffect(EffectTemplate{"Test/Effect/Spark"}, {1, 2, 0}, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), effects.gameObject());
    EXPECT_EQ(first->Position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(first->Rotation(), 30);
    // All busy: the pool grows; a hidden copy is taken again.
    GameObject* second = effects.GetEffect("Spark", {}, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(effects._effectPool["Spark"]._effects.size(), 2u);
    // Hiding the first copy makes it free again, so the next request returns that same object and
    // the pool stays at two.
    effects.Deactive(first, EffectManager::KeepWithManager::Yes);
    EXPECT_EQ(effects.GetEffect("Spark", {}, 0), first);

    // Adds to the existing pool instead of replacing it: 2 copies and 3 new ones make 5.
    effects.CreateEffectPool(EffectTemplate{"Test/Effect/Spark"}, 3);
    EXPECT_EQ(effects._effectPool["Spark"]._effects.size(), 5u);
    // The delay is 0.5 s: the copy still shows after 0.4 s and is hidden after 0.6 s.
    effects.DelayedDeactive(second, 0.5f);
    driver->RunFor(0.4);
    EXPECT_TRUE(second->ActiveSelf());
    driver->RunFor(0.2);
    EXPECT_FALSE(second->ActiveSelf());

    // Copies destroyed elsewhere leave the pools at the next clean.
    engine::Object::Destroy(second);
    driver->RunFor(EffectManager::kCleanInterval);
    EXPECT_EQ(effects._effectPool["Spark"]._effects.size(), 4u);
    effects.ClearPool();
    driver->StepFrames(1);
    EXPECT_TRUE(effects._effectPool["Spark"]._effects.empty());
    EXPECT_EQ(effects.gameObject()->ChildCount(), 0u);
}

TEST_F(EffectComponentsTest, OneShotEffectsLiveTheirTime) {
    EffectManager& effects = *BuildEffects();
    GameObject* target = GameObject::Create("Target");
    target->SetLocalPosition({5, 0, 0});
    driver->StepFrames(1);
    // This copy lives 0.5 s at twice the size and stands at the top of the world. The next one
    // lives 1 s as a child of the target, where its offset (0, 1, 0) is added to the target's (5,
    // 0, 0).
    GameObject* big = effects.CreateEffectScaler(EffectState::LightingHit, {1, 1, 0}, 0, 0.5f, 2.0f);
    GameObject* held = effects.CreateEffect(EffectState::LightingHit, target, {0, 1, 0}, 0, 1.0f);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(big->LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(held->Position(), (Vec3{5, 1, 0}));
    EXPECT_EQ(RootsNamed("Spark"), 1u);
    driver->RunFor(0.6);
    EXPECT_EQ(RootsNamed("Spark"), 0u);
    EXPECT_EQ(target->ChildCount(), 1u);
    // 1.1 s have now passed in all, beyond the 1 s life of the held copy.
    driver->RunFor(0.5);
    EXPECT_EQ(target->ChildCount(), 0u);
    // A state without a template makes nothing.
    EXPECT_EQ(effects.CreateEffect(EffectState::Explosion, {}, 0, 1), nullptr);
}

TEST_F(EffectComponentsTest, LightningSparksOnTheMonsterOnlyAndAOneShotBoltSwitchesOff) {
    EffectManager& effects = *BuildEffects();
    {
        engine::World::Batch batch;
        for (const char* tag : {"Monster", "Untagged"}) {
            GameObject* body = GameObject::Create(std::string(tag) + "Body");
            body->SetTag(tag);
            // The bodies stand 10 apart and are 2 wide, so a bolt can touch only the one it is
            // placed on. The tag is then what decides about the spark.
            body->SetLocalPosition({std::string(tag) == "Monster" ? 0.0f : 10.0f, 0, 0});
            body->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        }
    }
    driver->StepFrames(1);
    // A bolt over the other body: no spark.
    GameObject* miss = effects.CreateEffect(EffectState::ThunderBolt, {10, 0, 0}, 0, 2.0f);
    // Contacts are found while frames run, so the bolt needs some steps before a missing spark
    // means anything.
    driver->StepFrames(2);
    EXPECT_EQ(RootsNamed("Spark"), 0u);
    // One over the monster sparks once, at the bolt.
    GameObject* bolt = effects.CreateEffect(EffectState::ThunderBolt, {0.5f, 0, 0}, 0, 2.0f);
    ASSERT_NE(bolt, nullptr);
    EXPECT_TRUE(bolt->GetComponent<ThunderBolt>()->start);
    driver->StepFrames(2);
    EXPECT_EQ(RootsNamed("Spark"), 1u);
    // Both bolts are read after this wait, so their 2 s life has to be longer than the time the
    // collider stays on. The missed bolt is older, so its collider must be off too.
    driver->RunFor(ThunderBolt::kColliderSeconds + 0.05);
    EXPECT_FALSE(bolt->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(miss->GetComponent<engine::BoxCollider2D>()->IsEnabled());
}

TEST_F(EffectComponentsTest, ParticleEventsRunAtTheStatesSpeedTimesOneSixth) {
    PlayEvent* events = nullptr;
    std::vector<engine::ParticleSystem*> systems;
    {
        engine::World::Batch batch;
        GameObject* figure = GameObject::Create("Figure");
        std::vector<engine::AnimationState> states;
        // The state runs at 1.5 times speed, so the event at 0.5 comes after about 0.33 s, within
        // the 0.5 s run below.
        states.push_back(engine::AnimationState("Cast", 1.0f).Looping().Speed(1.5f).At(0.5f, "PlayParticle3", 2.0f));
        figure->AddComponent<engine::Animator>(std::move(states));
        events = figure->AddComponent<PlayEvent>();
        engine::ParticleSystem::Settings quiet;
        // Nothing plays by itself, so an emitting system can only have been started by the event.
        quiet.playOnAwake = false;
        for (int n = 0; n < 4; ++n) {
            systems.push_back(GameObject::Create("Particles" + std::to_string(n), figure)->AddComponent<engine::ParticleSystem>(quiet));
            events->particle.push_back(systems.back());
        }
        // A child of particle 3 follows it.
        systems.push_back(GameObject::Create("Trail", systems[3]->gameObject())->AddComponent<engine::ParticleSystem>(quiet));
    }
    driver->StepFrames(1);
    events->PlayParticle(3, 0); // speed 0 counts as 1
    // The speed given, the state's speed and one sixth are multiplied: 1 x 1.5 / 6 = 0.25. The
    // event with speed 2 later gives 0.5.
    EXPECT_FLOAT_EQ(systems[3]->SimulationSpeed(), 1.5f / 6);
    EXPECT_FLOAT_EQ(systems[4]->SimulationSpeed(), 1.5f / 6);
    EXPECT_TRUE(systems[3]->IsEmitting());
    EXPECT_FALSE(systems[2]->IsEmitting());
    driver->RunFor(0.5); // the state's own event, speed 2
    EXPECT_FLOAT_EQ(systems[3]->SimulationSpeed(), 2 * 1.5f / 6);
    events->PlayParticle(7, 1); // no such particle: nothing
    EXPECT_FLOAT_EQ(systems[0]->SimulationSpeed(), 1.0f);
}

TEST_F(EffectComponentsTest, SpawnPoolHandsOutFreeCopiesAndGrows) {
    SpawnPoolManager* spawns = nullptr;
    {
        engine::World::Batch batch;
        spawns = GameObject::Create("SpawnPool")->AddComponent<SpawnPoolManager>();
        // The entry asks for 2 copies, which exist after the first frame. The third GetSpawn finds
        // both taken and grows the list to 3.
        spawns->_list.push_back({"Spark", 2, "Test/Effect/Spark", {}});
    }
    driver->StepFrames(1);
    EXPECT_EQ(spawns->gameObject()->ChildCount(), 2u);
    EXPECT_EQ(spawns->GetSpawn("spark"), nullptr); // ordinal: case counts
    GameObject* a = spawns->GetSpawn("Spark");
    GameObject* b = spawns->GetSpawn("Spark");
    GameObject* c = spawns->GetSpawn("Spark");
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(spawns->_list[0].list.size(), 3u);
    b->SetLocalPosition({3, 3, 0});
    b->SetLocalRotation(90);
    spawns->Reset();
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->LocalPosition(), Vec3{});
    EXPECT_FLOAT_EQ(b->LocalRotation(), 0);
    // After Reset all copies are free, and the search hands out the first one in the list again.
    EXPECT_EQ(spawns->GetSpawn("Spark"), a);
}

TEST_F(EffectComponentsTest, ASpinStartsAfterItsDelayAndEasesToItsRate) {
    RotateObject* spin = nullptr;
    {
        engine::World::Batch batch;
        spin = GameObject::Create("Meteor")->AddComponent<RotateObject>();
        spin->m_delay = 0.5f;
        spin->RotateOffset = {0, 0, 10};
    }
    driver->RunFor(0.45);
    EXPECT_FLOAT_EQ(spin->gameObject()->LocalRotation(), 0);
    // This takes the clock to 0.55 s, just 0.05 s past the delay. The rate has left 0 but is still
    // under 1, far from the 10 it is heading for.
    driver->RunFor(0.1);
    const float early = spin->RotateMulti.z;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    EXPECT_GT(spin->gameObject()->LocalRotation(), 0);
    driver->RunFor(10);
    EXPECT_NEAR(spin->RotateMulti.z, 10, 0.01f);
}

} // namespace
} // namespace game
