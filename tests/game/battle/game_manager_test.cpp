/*
 * Runs the GameManager in a built battle scene and checks hits, kills, rewards, stage changes,
 * attack timing and sounds. Results are read from the manager, the save in memory, the stored
 * values and the interface. Tests set the save before the scene is built, since the manager's
 * start reads it and writes it back; later changes to the stage take effect through LoadMonster.
 * Where chance matters, a seed is searched for whose first draw is the wanted one and set right
 * before the action. Most tests silence the character first, so only their own hits land.
 */
#include "game/battle/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/battle/bullet.h"
#include "game/battle/kill_reward.h"
#include "game/battle/monster_hp_calc.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "game/ui/ui_stage_info.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/battle/my_player.h"
#include "tests/game/battle/battle_scene_fixture.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

class GameManagerTest : public test::BattleSceneTest {
protected:
    // Starts the battle and stops the character's own attacks, so only the test hits.
    void StartQuiet(eSceneState state = eSceneState::Main) {
        // The order matters: the manager starts in the first frame, and only then is there an
        // attack cycle for the idle pose to stop.
        Build(state);
        Frames(1);
        Gm().PlayIdleAni();
    }
    // The texts of the active numbers of a damage-number pool.
    static std::vector<std::string> ShownNumbers(const engine::Handle<engine::GameObject>& pool) {
        // The texts come in the pool's child order, not in the order of the hits. The list is
        // empty when no number shows, so a caller must know that one does before taking the first.
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < pool->ChildCount(); ++i)
            if (pool->Child(i)->ActiveSelf()) shown.push_back(pool->Child(i)->GetComponentInChildren<engine::Text>(true)->GetText());
        return shown;
    }
    // A seed whose first draw of 0 .. n-1 is `value`.
    static std::uint64_t SeedDrawing(int n, int value) {
        // Tries seeds from 1 upwards with no limit, so the value must lie in 0 .. n-1 or the loop
        // never ends. The search uses up the draw it tests, which is why callers seed again with
        // the result.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if (engine::Random::Below(n) == value) return seed;
        }
    }
    std::int64_t KillGold(int stage) const {
        // Uses the gold flag as it stands at the time of the call, so it must be the same as when
        // the kill happens.
        return KillReward::FromConstants(Data()).Gold(stage, Gm().IsGoldX2);
    }
    // Lets const helpers such as KillGold reach the manager. This declaration hides the base's Gm,
    // which the using line below brings back.
    const GameManager& Gm() const { return *scene.gameManager; }
    using BattleSceneTest::Gm;
};

TEST_F(GameManagerTest, StartDressesTheCharacterLoadsTheMonsterAndWritesTheWholeState) {
    CreateData();
    Save().Stage = 137;
    Save().CurrentSelectHair = 1;
    Build();
    Frames(1);
    EXPECT_EQ(Gm()._mainPlayer->_hairParts->SkinName(), Data().GetHairData(1)->ResourceIndex);
    EXPECT_EQ(Gm()._mainPlayer->_weaponParts->SkinName(), Data().GetWeaponData(1)->Weapon_Resource_Image);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), MonsterHpCalc::Instance()->GetBossHp(137));
    EXPECT_FLOAT_EQ(Gm().BuffIncreaseValue, Constant("BuffIncreaseValue"));
    // Stage 137 is past four mercenaries' unlock stages: granted at start, and saved with the
    // rest of the state in memory.
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Archer01], 1);
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Wizard02], 0);
    EXPECT_EQ(StoredInt("Stage"), 137);
    EXPECT_EQ(StoredInt("Gladiator01"), 1);
    EXPECT_EQ(StoredInt("CurrentSelectHair"), 1);
    EXPECT_TRUE(Gm()._listMarcenary[2]->ActiveSelf());
    EXPECT_FALSE(Gm()._listMarcenary[3]->ActiveSelf());
}

TEST_F(GameManagerTest, StartLeavesAStoredValueTheLoadCouldNotReadAsItIs) {
    const std::filesystem::path file = _folder / "save.db";
    // The rows are written straight into the file, so the store is closed first and opened again
    // for the load to see them. The gold row holds text where a number belongs, while the stage
    // row is sound.
    engine::Stores::Close();
    engine::store_test::RawSql(file, "INSERT INTO save_values VALUES('SavedData.txt?tag=_goldCount', 2, 'abc'), "
                                     "('SavedData.txt?tag=Stage', 1, 37)");
    ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
    CreateData();
    EXPECT_EQ(Save().GoldCount(), 10000) << "the new player's gold plays";
    Build();
    Frames(1);
    // The stage was readable, so the start's write of the whole state keeps 37. The gold row must
    // still hold its text, although play went on with 10000.
    EXPECT_EQ(StoredInt("Stage"), 37);
    engine::Stores::Close();
    EXPECT_EQ(engine::store_test::RawSql(file, "SELECT value FROM save_values WHERE identifier = 'SavedData.txt?tag=_goldCount'"),
              "abc");
    ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
}

TEST_F(GameManagerTest, MonsterKindFollowsTheStage) {
    CreateData();
    struct Case {
        int stage;
        std::vector<std::string> names;
    };
    // Stage 11 may bring either of two monsters, so both names pass. The boss stages 10, 100 and
    // 500 have one each.
    const Case cases[] = {{11, {"Slime", "Bat"}}, {10, {"Golem"}}, {100, {"Dragon"}}, {500, {"Lich"}}};
    Build();
    Frames(1);
    Gm().PlayIdleAni();
    for (const Case& c : cases) {
        Save().Stage = c.stage;
        // Reads the stage from the save again, so one scene serves all the cases without being
        // rebuilt.
        Gm().LoadMonster();
        const std::string name = MonsterName();
        EXPECT_TRUE(std::find(c.names.begin(), c.names.end(), name) != c.names.end()) << c.stage << ": " << name;
        EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), MonsterHpCalc::Instance()->GetBossHp(c.stage));
        EXPECT_EQ(scene.stageInfo->_icon->Sprite()->Path(), "Icon_Monster/" + name) << c.stage;
    }
}

TEST_F(GameManagerTest, CharacterHitCriticalAtDrawZeroEvenWithNoChance) {
    // One weapon whose damage bounds meet and whose critical chance is 0.
    engine::TextAssets::Put("DataTable/Weapon_Data_Tbl",
                            test::TableText({"1,Weapon_1,Weapon/Icon/Weapon_1,Weapon_Name_1,Weapon/Sprite/Weapon_1,10,10,0.5,0,0.5,100"}));
    StartQuiet();
    const float full = Gm().CurMonsterHp();

    // With a chance of 0 a draw of 1 is a normal hit, while the draw of 0 further down is
    // critical: the draw wins when it is not above the chance.
    engine::Random::Seed(SeedDrawing(100, 1));
    Gm().OnProjectileComplete();
    EXPECT_EQ(ShownNumbers(Gm()._transEffectPool), std::vector<std::string>{"10"});
    EXPECT_TRUE(ShownNumbers(Gm()._transEffectPoolCritical).empty());

    engine::Random::Seed(SeedDrawing(100, 0));
    Gm().OnProjectileComplete();
    // 10 + (10 + 1) x 0.5 = 15.5, shown and dealt as 15.
    EXPECT_EQ(ShownNumbers(Gm()._transEffectPoolCritical), std::vector<std::string>{"15"});
    // Both hits are off the health by now: 10 + 15 = 25.
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), full - 25.0f);
    EXPECT_FLOAT_EQ(scene.stageInfo->_normalMonHp->FillAmount(), (full - 25.0f) / full);
}

TEST_F(GameManagerTest, FlatBonusOfTheSceneAddsToEveryCharacterHitButNotToMercenaries) {
    StartQuiet();
    Gm()._addDamage = 1000;
    const float full = Gm().CurMonsterHp();
    // The number shows 7, but the health loses the full 7.9: only the shown text drops the
    // fraction. The bonus of 1000 plays no part here.
    Gm().OnAttackHero(7.9f);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), full - 7.9f);
    EXPECT_EQ(ShownNumbers(Gm()._petEffectPool), std::vector<std::string>{"7"});
    // Enough health to survive the hit, so the sum below is not cut off at 0.
    Gm()._curMonsterHp = 5000;
    Gm().OnProjectileComplete();
    // The draw is not fixed, so the hit may be critical or not, and the number is read from
    // whichever pool shows one. It leaves out the flat bonus, which is why the 1000 is taken off
    // separately.
    const int shown = std::stoi(ShownNumbers(Gm()._transEffectPool).empty() ? ShownNumbers(Gm()._transEffectPoolCritical)[0]
                                                                              : ShownNumbers(Gm()._transEffectPool)[0]);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), 5000.0f - 1000.0f - static_cast<float>(shown));
}

TEST_F(GameManagerTest, HitsStillCountWhenEveryDamageNumberIsShowing) {
    StartQuiet();
    const std::size_t numbers = Gm()._petEffectPool->ChildCount();
    const float full = Gm().CurMonsterHp();
    // Three more hits than there are numbers: the last three find none free, yet each must still
    // take 1 off the health.
    for (std::size_t i = 0; i < numbers + 3; ++i) Gm().OnAttackGladiator(1.0f);
    EXPECT_EQ(ShownNumbers(Gm()._petEffectPool).size(), numbers);
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), full - static_cast<float>(numbers + 3));
}

TEST_F(GameManagerTest, TwoKillingHitsInOneFrameGiveOneRewardAndOneAdvance) {
    CreateData();
    Save().Stage = 11;
    StartQuiet();
    const std::int64_t gold = Save().GoldCount();
    Gm().OnAttackHero(Gm().CurMonsterHp());
    // The first hit took exactly what was left. This one strikes a dead monster, so it must
    // neither pay again nor push the health to -50.
    Gm().OnAttackAssassin(50.0f);
    EXPECT_EQ(Save().GoldCount(), gold + KillGold(11));
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), 0.0f);
    // The stage moves on only when the death animation has ended, so the wait is a little longer
    // than the animation.
    RunFor(test::kDeathAnimationLength + 0.1);
    EXPECT_EQ(Save().Stage, 12);
    EXPECT_EQ(StoredInt("Stage"), 12);
    EXPECT_EQ(Save().GoldCount(), gold + KillGold(11));
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), MonsterHpCalc::Instance()->GetBossHp(12));
}

TEST_F(GameManagerTest, KillRewardsByStage) {
    CreateData();
    const auto boss = static_cast<std::int64_t>(Constant("BossGoldGetAddKeyValue"));
    // Gold for a normal stage is a fixed part plus an amount for each stage. A boss stage
    // multiplies the whole by the boss factor, and the double-gold flag doubles the result.
    const auto base = [&](int s) {
        return static_cast<std::int64_t>(Constant("GoldStandardValue")) + s * static_cast<std::int64_t>(Constant("GoldAddKeyValue"));
    };
    const auto gems = static_cast<std::int64_t>(Constant("GemStandardValue"));
    const int chance = static_cast<int>(Constant("GemGetChance"));
    struct Case {
        int stage;
        bool goldX2;
        std::int64_t gold;
        int gemDraw; // -1: no gem draw at this stage
    };
    const Case cases[] = {
        {11, false, base(11), -1},
        {11, true, 2 * base(11), -1},
        {10, false, base(10) * boss, -1},
        {10, true, 2 * base(10) * boss, -1},
        {100, false, base(100) * boss, chance},      // the draw wins up to the chance
        {100, false, base(100) * boss, chance + 1},  // and not above it
    };
    Build();
    Frames(1);
    Gm().PlayIdleAni();
    for (const Case& c : cases) {
        Save().Stage = c.stage;
        Gm().IsGoldX2 = c.goldX2;
        Gm().LoadMonster();
        const std::int64_t gold = Save().GoldCount();
        const std::int64_t gem = Save().GemCount();
        // Seeded after LoadMonster and right before the kill, because picking a monster can use
        // draws as well and would take the one meant for the gem.
        if (c.gemDraw >= 0) engine::Random::Seed(SeedDrawing(1000, c.gemDraw));
        Kill();
        EXPECT_EQ(Save().GoldCount() - gold, c.gold) << c.stage;
        EXPECT_EQ(Save().GemCount() - gem, c.gemDraw >= 0 && c.gemDraw <= chance ? gems : 0) << c.stage << " draw " << c.gemDraw;
    }
}

TEST_F(GameManagerTest, ParkedBelowABossKillsRepeatTheStage) {
    CreateData();
    Save().Stage = 9;
    // The flag means parked: kills at stage 9 pay out but do not lead on to the boss at 10.
    Save().BossChallenge = 1;
    StartQuiet();
    KillAndAdvance();
    EXPECT_EQ(Save().Stage, 9);
    KillAndAdvance();
    EXPECT_EQ(Save().Stage, 9);
    EXPECT_TRUE(scene.stageInfo->_btnWaitBossChallenge->ActiveSelf());

    // Accepting the challenge clears the flag, moves to stage 10 and brings its boss at once, with
    // no kill in between.
    scene.stageInfo->OnChallenge();
    EXPECT_EQ(Save().Stage, 10);
    EXPECT_EQ(Save().BossChallenge, 0);
    EXPECT_EQ(MonsterName(), "Golem");
    EXPECT_FALSE(scene.stageInfo->_btnWaitBossChallenge->ActiveSelf());
    // A second press (no longer parked) does not skip the boss.
    scene.stageInfo->OnChallenge();
    EXPECT_EQ(Save().Stage, 10);
}

TEST_F(GameManagerTest, ClearingAMercenarysStageGrantsItOnceAndAnnouncesItOnce) {
    CreateData();
    const MercenaryResourceData& gladiator = *Data().GetMercenaryResourceData(eMercenary::Gladiator01);
    // Starts one stage early. The first kill only reaches the unlock stage, and the second clears
    // it, which is what grants the mercenary.
    Save().Stage = gladiator.AbleStage - 1;
    StartQuiet();
    UIMercenaryGetPopup& popup = *scene.mercenaryGetPopup;
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
    KillAndAdvance(); // clears AbleStage - 1: nothing yet
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 0);

    KillAndAdvance(); // clears AbleStage
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 1);
    EXPECT_EQ(StoredInt("Gladiator01"), 1);
    EXPECT_TRUE(popup._thisObj->ActiveSelf());
    EXPECT_EQ(popup._name->GetText(), Data().GetStringData(gladiator.Name));
    EXPECT_EQ(popup._info->GetText(), Data().GetStringData(gladiator.AbleText));
    EXPECT_TRUE(Gm()._listMarcenary[0]->ActiveSelf());

    // The popup has to be closed first, or the check after the next kill could not tell a new
    // announcement from the old one.
    popup.OnOk();
    KillAndAdvance();
    RunFor(0.6);
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 1);
}

TEST_F(GameManagerTest, ARestartOnTheUnlockStageDoesNotGrantAFreeLevel) {
    CreateData();
    const MercenaryResourceData& gladiator = *Data().GetMercenaryResourceData(eMercenary::Gladiator01);
    Save().Stage = gladiator.AbleStage;
    StartQuiet(); // the start grants the reached mercenary
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 1);
    KillAndAdvance();
    // The start already gave level 1 for having reached this stage. Clearing it must not add
    // another, though the popup still announces the mercenary.
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 1);
    EXPECT_TRUE(scene.mercenaryGetPopup->_thisObj->ActiveSelf());
}

// Game time of every launch until `seconds` have passed.
std::vector<double> LaunchTimes(engine::FrameDriver& driver, GameManager& gm, double seconds) {
    std::vector<double> launches;
    // A projectile already in flight was launched before this window.
    std::vector<bool> wasActive;
    for (std::size_t i = 0; i < gm._projectilePool->ChildCount(); ++i) wasActive.push_back(gm._projectilePool->Child(i)->ActiveSelf());
    const double end = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < end) {
        driver.StepFrames(1);
        for (std::size_t i = 0; i < wasActive.size(); ++i) {
            const bool active = gm._projectilePool->Child(i)->ActiveSelf();
            if (active && !wasActive[i]) launches.push_back(engine::Time::GameTime());
            wasActive[i] = active;
        }
    }
    return launches;
}

TEST_F(GameManagerTest, AttackCycleLengthFollowsTheSpeedBuffAtEachFireStep) {
    CreateData();
    // Steps of 1/600 s keep the frame error, about 0.0017 s, well below the tolerance of 0.01 s.
    driver = std::make_unique<engine::FrameDriver>(*world, 1.0 / 600);
    Build();
    driver->StepFrames(1);
    Gm()._curMonsterHp = Gm()._curMonsterMaxHp = 1e30f; // never dies
    const double casting = Data().GetWeaponData(Save().Level)->Weapon_MagicCasting_CastingSpeed;
    const double normal = 0.83333335 + casting;
    // The buff shortens only the 0.83333335 s part of the cycle. The weapon's casting time is
    // added unchanged.
    const double fast = 0.83333335 / Constant("BuffIncreaseValue") + casting;

    // The first launch comes at 0.6 s and three more follow at one cycle each, the last at 0.6 + 3
    // cycles. The extra 0.7 s just takes that one in, and a fifth would be too late.
    std::vector<double> launches = LaunchTimes(*driver, Gm(), 3 * normal + 0.7);
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_NEAR(launches[0], 0.6, 0.01);
    for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], normal, 0.01);

    Gm().IsSpeedUp = true;
    launches = LaunchTimes(*driver, Gm(), 4 * fast + normal);
    ASSERT_GE(launches.size(), 4u);
    // The launch after the switch still ends the slow cycle; from there on every cycle is fast.
    for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], fast, 0.01) << i;

    Gm().IsSpeedUp = false;
    const double lastFast = launches.back();
    launches = LaunchTimes(*driver, Gm(), 3 * normal);
    ASSERT_GE(launches.size(), 2u);
    // The cycle under way keeps its fast waits; the next fire step goes back to factor 1.
    EXPECT_NEAR(launches[0] - lastFast, fast, 0.01);
    EXPECT_NEAR(launches[1] - launches[0], normal, 0.01);
}

TEST_F(GameManagerTest, ProjectilesCarryTheEquippedWeaponAndLandTheHit) {
    CreateData();
    Save().myWeapon = 3;
    Build();
    // Stops before the first launch at 0.6 s, so the health read below is still full.
    RunFor(0.5);
    // Every projectile in the pool is checked, shown or not, so whichever is launched next carries
    // the sprite of weapon 3.
    for (std::size_t i = 0; i < Gm()._projectilePool->ChildCount(); ++i)
        EXPECT_EQ(Gm()._projectilePool->Child(i)->GetComponent<engine::SpriteRenderer>()->Sprite()->Path(),
                  Data().GetWeaponData(3)->Material_Icon_Image);
    const float full = Gm().CurMonsterHp();
    RunFor(1.0); // launched at 0.6 s, lands after its flight
    EXPECT_LT(Gm().CurMonsterHp(), full);
    std::size_t numbers = 0;
    for (const auto* pool : {&Gm()._transEffectPool, &Gm()._transEffectPoolCritical})
        for (std::size_t i = 0; i < (*pool)->ChildCount(); ++i) numbers += (*pool)->Child(i)->ActiveSelf();
    // One hit shows one number, either normal or critical. Both pools are counted because the draw
    // is left to chance.
    EXPECT_EQ(numbers, 1u);
}

TEST_F(GameManagerTest, BossSceneFightsTheNextBossOnTwoCopiesAndPaysNoGold) {
    CreateData();
    Save().SetTempData(eTempData::BossStage, 6); // fight 7: boss entry 6 / 5 = 1
    StartQuiet(eSceneState::Boss);
    EXPECT_EQ(MonsterName(), "Lich");
    // Fight 7 takes the health of stage 700, a hundred times its number.
    EXPECT_FLOAT_EQ(Gm().CurMonsterHp(), MonsterHpCalc::Instance()->GetBossHp(700));
    // The second copy of the boss stands under the image parent in the panel. Its child must be on
    // the UI layer, unlike a monster of the battle field.
    engine::GameObject* display = Gm()._bossStageImageParent->Child(0);
    EXPECT_EQ(display->Name(), "Lich");
    EXPECT_EQ(display->Child(0)->Layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_EQ(scene.stageInfo->_textStage->GetText(), "7");

    const std::int64_t gold = Save().GoldCount();
    Kill();
    EXPECT_EQ(Save().GoldCount(), gold);
    EXPECT_TRUE(Gm()._aniControllerMonster->IsInState(0, "Death"));
    EXPECT_TRUE(Gm()._bossStageAniControllerMonster->IsInState(0, "Death"));
    RunFor(test::kDeathAnimationLength + 0.1);
    // Both copies end their death animation: the win counts once.
    EXPECT_EQ(Save().GetBossStage(), 7);
    EXPECT_EQ(StoredInt("ListTemp0"), 7);
}

TEST_F(GameManagerTest, BattleSoundsPlayOnHitsAndOnReachingABossStage) {
    auto device = std::make_unique<engine::NullAudioDevice>();
    // The reference is taken before the device is moved into the controller. It stays valid
    // because the move hands over ownership and leaves the object where it is, but only for as
    // long as the controller lives.
    engine::NullAudioDevice& played = *device;
    engine::AudioController audio(std::move(device));
    for (const char* name : {"Pet_Hit", "BossClear", "SwordHit01"})
        audio.RegisterSound(name, engine::SoundRecipe().Add(engine::SynthTone(engine::Waveform::Sine, 440, 0.05f)), "SFX");
    CreateData();
    Save().Stage = 8;
    StartQuiet();
    // Health high enough that the hit cannot kill, so the hit sound is the only one expected.
    Gm()._curMonsterHp = 1e9f;
    Gm().OnProjectileComplete();
    EXPECT_EQ(played.PlayedNames(), std::vector<std::string>{"Pet_Hit"});
    played.ClearHistory();
    // Brings back a monster with the normal health of stage 8 in place of the 1e9 set above.
    Gm().LoadMonster();
    KillAndAdvance(); // to stage 9
    // Neither the kill nor the step to a normal stage plays a sound, so the BossClear below comes
    // from reaching stage 10.
    EXPECT_TRUE(played.PlayedNames().empty());
    KillAndAdvance(); // to stage 10, a boss stage
    EXPECT_EQ(played.PlayedNames(), std::vector<std::string>{"BossClear"});
}

} // namespace
} // namespace game
