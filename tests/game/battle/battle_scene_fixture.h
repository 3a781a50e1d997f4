#pragma once
// A headless battle: the shipped tables, stores in a scratch folder, a new player, the battle
// scene's objects as the game builds them, small monster templates (an animator with "Idle",
// "Damage" and a "Death" that ends with the death event), a seeded random source and a fixed
// frame step. Tests change the player state before the first frame, when the battle starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/store/store_test_support.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "game/battle/game_manager.h"
#include "game/battle/monster_death_animation.h"
#include "game/battle/monster_factory.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/battle_scene.h"

namespace game::test {

inline constexpr float kDeathAnimationLength = 0.5f;

// A monster template: the root carries the name, its first child the animator.
inline void RegisterMonsterTemplate(const std::string& path) {
    engine::Templates::Register(path, [](engine::GameObject& root) {
        engine::GameObject* body = engine::GameObject::Create("Body", &root);
        std::vector<engine::AnimationState> states;
        states.push_back(engine::AnimationState("Idle", 1.0f).Looping());
        states.push_back(engine::AnimationState("Damage", 0.3f).Then("Idle"));
        states.push_back(engine::AnimationState("Death", kDeathAnimationLength).At(kDeathAnimationLength, "OnDeathAnimationComplete"));
        body->AddComponent<engine::Animator>(std::move(states));
        body->AddComponent<MonsterDeathAnimation>();
    });
}

class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::Log::SetQuiet(true);
        engine::Random::Seed(11);
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        EventManager::Instance().Clear(true);
        for (const char* path : {"BattleTest/Normal/Slime", "BattleTest/Normal/Bat", "BattleTest/SubBoss/Golem", "BattleTest/Boss/Dragon",
                                 "BattleTest/Boss/Lich"})
            RegisterMonsterTemplate(path);
    }
    void TearDown() override {
        world.reset();
        EventManager::Instance().Clear(true);
        engine::Stores::Close();
        GameDataManager::Destroy();
        engine::TextAssets::ClearPut();
        engine::Log::SetQuiet(false);
    }

    // Loads the tables (after any asset override of the test) and makes the player's save.
    void CreateData() {
        ASSERT_TRUE(GameDataManager::Create());
        world = std::make_unique<engine::World>();
        driver = std::make_unique<engine::FrameDriver>(*world, 1.0 / 60);
        engine::World::Batch batch;
        engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    }
    // Builds the battle; it starts on the next frame.
    void Build(eSceneState state = eSceneState::Main) {
        if (!world) CreateData();
        {
            engine::World::Batch batch;
            scene = BuildBattleScene(state);
            MonsterFactory& factory = *scene.monsterFactory;
            factory._normal0 = factory._normal1 = factory._normal2 = factory._normal3 = {"BattleTest/Normal/Slime",
                                                                                          "BattleTest/Normal/Bat"};
            factory._subBoss0 = factory._subBoss1 = factory._subBoss2 = factory._subBoss3 = {"BattleTest/SubBoss/Golem"};
            factory._boss = {"BattleTest/Boss/Dragon", "BattleTest/Boss/Lich", "BattleTest/Boss/Dragon", "BattleTest/Boss/Lich",
                             "BattleTest/Boss/Dragon", "BattleTest/Boss/Lich", "BattleTest/Boss/Dragon"};
        }
    }
    void Frames(long long n) { driver->StepFrames(n); }
    void RunFor(double seconds) { driver->RunFor(seconds); }

    SaveData& Save() { return *SaveData::instance(); }
    GameManager& Gm() { return *scene.gameManager; }
    static const GameDataManager& Data() { return *GameDataManager::instance(); }
    static float Constant(const char* key) { return Data().GetConstantsData(key)->Value; }
    static std::optional<std::int32_t> StoredInt(std::string_view tag) {
        return engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(SaveData::filename, tag));
    }

    // Kills the current monster with one mercenary hit of its remaining hit points (no random
    // draw is made before the kill reward's own).
    void Kill() { Gm().OnAttackHero(Gm().CurMonsterHp()); }
    // Kills and lets the death animation end.
    void KillAndAdvance() {
        Kill();
        RunFor(kDeathAnimationLength + 0.1);
    }
    // The name of the monster on the battlefield.
    std::string MonsterName() {
        engine::GameObject* spot = Gm()._monPos.Get();
        for (std::size_t i = spot->ChildCount(); i-- > 0;)
            if (!spot->Child(i)->IsDestroyRequested()) return spot->Child(i)->Name();
        return "";
    }

    engine::store_test::ScratchFolder _folder;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FrameDriver> driver;
    BattleScene scene;
};

} // namespace game::test
