/*
 * Runs the built battlefield through its monsters, one projectile and a long fight. The battle
 * tests build the scene, step fixed frames and read the outcome from the animator, the save and
 * the pools. Save values that shape the battle are written after CreateData and before the build.
 * A pool holds objects made beforehand that are switched on for use, so an active child left over
 * means one that never came back.
 */
#include "game/scenes/battlefield_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/battle/archer.h"
#include "game/battle/bullet.h"
#include "game/battle/monster_death_animation.h"
#include "game/battle/monster_factory.h"
#include "game/scenes/monster_templates.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/battle/battlefield_fixture.h"

namespace game {
namespace {

using engine::GameObject;

class BattlefieldSceneTest : public test::BattlefieldTest {
protected:
    // Every pool of pre-placed objects the battle switches on.
    std::vector<GameObject*> Pools() {
        std::vector<GameObject*> pools = {Gm()._transEffectPool.Get(),     Gm()._transEffectPoolCritical.Get(),
                                          Gm()._petEffectPool.Get(),       Gm()._gladiatorEffectPool.Get(),
                                          Gm()._assassinEffectPool.Get(),  Gm()._projectilePool.Get()};
        // Only archers have an arrow pool here; the cast yields null for the other mercenaries and
        // skips them.
        for (Hero* hero : field.mercenaries)
            if (auto* archer = dynamic_cast<Archer*>(hero)) pools.push_back(archer->_arrowPool.Get());
        return pools;
    }
};

TEST_F(BattlefieldSceneTest, EveryBandHasItsOwnMonstersAndEveryBossItsOwnLook) {
    BuildField();
    const MonsterFactory& factory = *scene.monsterFactory;
    std::set<std::string> all;
    for (const auto* list : {&factory._normal0, &factory._normal1, &factory._normal2, &factory._normal3}) {
        EXPECT_EQ(list->size(), 3u);
        all.insert(list->begin(), list->end());
    }
    for (const auto* list : {&factory._subBoss0, &factory._subBoss1, &factory._subBoss2, &factory._subBoss3}) {
        EXPECT_EQ(list->size(), 1u);
        all.insert(list->begin(), list->end());
    }
    EXPECT_EQ(factory._boss.size(), 7u);
    all.insert(factory._boss.begin(), factory._boss.end());
    // The set drops repeats, so 23 entries from 12 + 4 + 7 listed paths mean that no monster is
    // shared between bands or boss lists.
    EXPECT_EQ(all.size(), 12u + 4u + 7u);

    std::set<std::string> sprites;
    for (const std::string& path : all) {
        ASSERT_TRUE(engine::Templates::Has(path)) << path;
        GameObject* copy = engine::Templates::Instantiate(path);
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_EQ(copy->Name(), name);
        GameObject* body = copy->Child(0);
        auto* animator = body->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << path;
        for (const char* state : {"Idle", "Damage", "Death"}) EXPECT_TRUE(animator->HasState(state)) << path << " " << state;
        EXPECT_NE(body->GetComponent<MonsterDeathAnimation>(), nullptr) << path;
        EXPECT_TRUE(body->CompareTag("Monster"));
        sprites.insert(body->GetComponent<engine::SpriteRenderer>()->Sprite()->Path());
        engine::Object::Destroy(copy);
    }
    // One sprite path per template: two monsters sharing a picture would make this set smaller.
    EXPECT_EQ(sprites.size(), all.size());
}

TEST_F(BattlefieldSceneTest, AMonsterFlinchesOnAHitAndItsDeathAdvancesTheStage) {
    CreateData();
    Save().Stage = 7;
    StartWithMercenariesOnly();
    engine::Animator& monster = *Gm()._aniControllerMonster;
    const std::string name = MonsterName();
    EXPECT_NE(std::find(ArtPaths::kNormalGroup0.begin(), ArtPaths::kNormalGroup0.end(), name), ArtPaths::kNormalGroup0.end());
    EXPECT_EQ(scene.stageInfo->_icon->Sprite()->Path(), ArtPaths::MonsterIcon(name));
    // One point leaves the monster alive, as its hit points were set to a million, so it flinches
    // instead of dying.
    Gm().OnAttackHero(1.0f);
    EXPECT_TRUE(monster.IsInState(0, "Damage"));
    RunFor(MonsterTemplates::kDamageSeconds + 0.05);
    EXPECT_TRUE(monster.IsInState(0, "Idle"));

    Kill();
    EXPECT_TRUE(monster.IsInState(0, "Death"));
    // The stage is read 0.1 s before the death animation's end and 0.1 s after it, which ties the
    // advance to that end rather than to the kill.
    RunFor(MonsterTemplates::kDeathSeconds - 0.1);
    EXPECT_EQ(Save().Stage, 7);
    RunFor(0.2);
    EXPECT_EQ(Save().Stage, 8);
}

TEST_F(BattlefieldSceneTest, AProjectileLaunchedAgainInFlightStillHitsOnce) {
    StartWithMercenariesOnly();
    Bullet* bullet = Gm().FindProjectile();
    ASSERT_NE(bullet, nullptr);
    bullet->Play();
    Frames(3);
    bullet->Play(); // a new flight replaces the old one's listeners
    const float hp = Gm().CurMonsterHp();
    // Stops on the first frame with changed hit points, while the number still shows; 180 frames
    // are three seconds at 1/60, so a miss ends the loop and fails the count below.
    for (int frame = 0; Gm().CurMonsterHp() == hp && frame < 180; ++frame) Frames(1);
    // The frame of the hit: one number for one hit.
    EXPECT_EQ(ActiveChildren(*Gm()._transEffectPool) + ActiveChildren(*Gm()._transEffectPoolCritical), 1u);
    EXPECT_FALSE(bullet->gameObject()->ActiveSelf());
    EXPECT_TRUE(HitTimes(2.0).empty());
}

// A long session with everyone fighting: numbers, hit effects, projectiles and arrows all
// switch themselves off again, so no pool runs dry.
TEST_F(BattlefieldSceneTest, ALongBattleLeavesEveryPoolFreeAgain) {
    CreateData();
    for (int m = 0; m < 12; ++m) Save().DicMercenaryData[static_cast<eMercenary>(m)] = 1;
    // A step of 1/30 s covers the 300 seconds in 9000 frames, half as many as the default step.
    BuildField(1.0 / 30);
    RunFor(300.0);
    EXPECT_GT(Save().Stage, 20);
    EXPECT_LE(Gm()._monPos->ChildCount(), 2u);

    Gm().PlayIdleAni();
    // With the attackers stopped, two seconds let whatever is still in the air finish.
    // ActiveChildren reads each object's own switch, so turning a hero off does not by itself make
    // its arrows count as free.
    for (Hero* hero : field.mercenaries) hero->gameObject()->SetActive(false);
    RunFor(2.0);
    for (GameObject* pool : Pools()) EXPECT_EQ(ActiveChildren(*pool), 0u) << pool->Name();
}

} // namespace
} // namespace game
