/*
 * Runs mercenaries on a simulated battlefield and checks when they hit, what they play and show,
 * and how much damage they deal. Each test first writes the hired levels into the save, then calls
 * StartWithMercenariesOnly, then moves time on with Frames, RunFor or HitTimes and reads the
 * results from the game manager, the pools and the played sounds. Tests that measure times use a
 * step of 1/600 s, so that a tolerance of a few frames stays within milliseconds. The archer tests
 * at the end also look into the arrow's flight, its pool and its rotation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/battle/archer.h"
#include "game/battle/arrow_forward.h"
#include "game/battle/assassin.h"
#include "game/battle/gladiator.h"
#include "game/battle/magician01.h"
#include "game/battle/magician02.h"
#include "game/battle/magician03.h"
#include "game/battle/mercenary_hit_damage.h"
#include "tests/game/battle/battlefield_fixture.h"

namespace game {
namespace {

class MercenaryTest : public test::BattlefieldTest {
protected:
    // Hires only `types` (level 1) on a new player at stage 1, where no mercenary is granted.
    void Hire(std::initializer_list<eMercenary> types) {
        // The levels go in after CreateData and before the battlefield starts; callers start it
        // themselves, so they can choose the frame step.
        CreateData();
        for (eMercenary type : types) Save().DicMercenaryData[type] = 1;
    }
    // Read from the resource table, so the expected times follow the data; the type must have a
    // record, since the pointer is not checked.
    float AttackDelay(eMercenary type) const { return Data().GetMercenaryResourceData(type)->AttackDelay; }
};

TEST_F(MercenaryTest, AllTwelveStandOnTheBattlefieldAndOnlyHiredOnesShow) {
    CreateData();
    // Hires the even enum values only, which the loop below matches with m % 2 == 0.
    for (int m = 0; m < 12; m += 2) Save().DicMercenaryData[static_cast<eMercenary>(m)] = 1;
    StartWithMercenariesOnly();
    // Takes a reference to the base so that typeid yields the dynamic type; the comparison is
    // exact, and a class derived from the expected one would fail.
    const auto kindOf = [](const Hero& hero) -> const std::type_info& { return typeid(hero); };
    // Indexed by the enum value: the four kinds repeat in the same order, but each of the three
    // magicians has a class of its own.
    const std::type_info* expected[12] = {&typeid(Gladiator), &typeid(Assassin),   &typeid(Archer),     &typeid(Magician02),
                                          &typeid(Gladiator), &typeid(Assassin),   &typeid(Archer),     &typeid(Magician03),
                                          &typeid(Gladiator), &typeid(Assassin),   &typeid(Archer),     &typeid(Magician01)};
    for (int m = 0; m < 12; ++m) {
        const auto type = static_cast<eMercenary>(m);
        Hero& hero = Mercenary(type);
        EXPECT_EQ(hero._type, type);
        EXPECT_EQ(kindOf(hero), *expected[m]) << m;
        // The game manager's list must hold the same objects in enum order, as it is indexed by
        // the enum value.
        EXPECT_EQ(hero.gameObject(), Gm()._listMarcenary[static_cast<std::size_t>(m)].Get()) << m;
        EXPECT_EQ(hero.gameObject()->ActiveSelf(), m % 2 == 0) << m;
    }
    EXPECT_FALSE(HitTimes(8.0).empty());
}

TEST_F(MercenaryTest, UnhiredMercenariesDealNoDamage) {
    CreateData();
    StartWithMercenariesOnly();
    EXPECT_TRUE(HitTimes(10.0).empty());
    EXPECT_EQ(ActiveChildren(*Gm()._petEffectPool), 0u);
}

// Expected timing of one kind: hit n, counted from 0, lands at delay + firstHit + n * (delay +
// interval) after the start.
struct CycleCase {
    eMercenary type;
    float firstHit;   // seconds after the attack delay
    float interval;   // seconds between hits beyond the attack delay
    const char* sound; // played each attack, or null
};

// MercenaryTest already derives from the test base class, so only the parameter interface is mixed
// in; TestWithParam would bring in that base a second time.
class MercenaryCycleTest : public MercenaryTest, public ::testing::WithParamInterface<CycleCase> {};

// The hit lands where the kind's animation puts it and the next attack waits the delay of the
// mercenary's resource record after the kind's own end point.
TEST_P(MercenaryCycleTest, HitsOnItsEventAndRepeatsAfterItsDelay) {
    const CycleCase& c = GetParam();
    Hire({c.type});
    StartWithMercenariesOnly(1.0 / 600);
    const double start = engine::Time::GameTime();
    const float delay = AttackDelay(c.type);
    // The window closes 0.05 s after the third hit is due, so exactly three hits also rules out
    // extra ones in between.
    const std::vector<double> hits = HitTimes(delay + c.firstHit + 2 * (delay + c.interval) + 0.05);
    ASSERT_EQ(hits.size(), 3u);
    constexpr double kFrames = 4.0 / 600;
    EXPECT_NEAR(hits[0] - start, delay + c.firstHit, kFrames);
    EXPECT_NEAR(hits[1] - hits[0], delay + c.interval, kFrames);
    EXPECT_NEAR(hits[2] - hits[1], delay + c.interval, kFrames);
    const std::vector<std::string> played = Played();
    for (const char* sound : {"swish_01", "swish_02", "swish_03", "MeteoSound", "Shock"}) {
        // A kind's own sound must be heard once per attack and the other kinds' sounds not at all;
        // with a null sound all five must stay silent.
        const bool own = c.sound && std::string(sound) == c.sound;
        EXPECT_EQ(std::count(played.begin(), played.end(), sound), own ? 3 : 0) << sound;
    }
}

// For melee the hit falls inside the attack, so the interval is the whole attack and not the hit
// time. The meteor's cycle ends with its impact, so both values are equal. The other two wizards
// hit at the release, and their interval adds the effect's duration, which is the same Magician02
// constant for both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MercenaryCycleTest,
    ::testing::Values(CycleCase{eMercenary::Gladiator01, BattlefieldMercenaries::kMeleeHitAt, BattlefieldMercenaries::kMeleeAttackSeconds, "swish_03"},
                      CycleCase{eMercenary::Assassin02, BattlefieldMercenaries::kMeleeHitAt, BattlefieldMercenaries::kMeleeAttackSeconds, "swish_02"},
                      CycleCase{eMercenary::Wizard01, BattlefieldMercenaries::kMagicReleaseAt + BattlefieldMercenaries::kMeteorFallSeconds,
                                BattlefieldMercenaries::kMagicReleaseAt + BattlefieldMercenaries::kMeteorFallSeconds, "MeteoSound"},
                      CycleCase{eMercenary::Wizard02, BattlefieldMercenaries::kMagicReleaseAt,
                                BattlefieldMercenaries::kMagicReleaseAt + Magician02::kEffectDuration, "Shock"},
                      CycleCase{eMercenary::Wizard03, BattlefieldMercenaries::kMagicReleaseAt,
                                BattlefieldMercenaries::kMagicReleaseAt + Magician02::kEffectDuration, nullptr}));

TEST_F(MercenaryTest, MeleeHitShowsItsNumberAndEffectAndStillCountsWhenNumbersAreBusy) {
    Hire({eMercenary::Gladiator01});
    StartWithMercenariesOnly(1.0 / 600);
    engine::GameObject& numbers = *Gm()._petEffectPool;
    // Occupies every damage number, so the hit finds no free one; it must still take hit points
    // and show its effect.
    for (std::size_t i = 0; i < numbers.ChildCount(); ++i) numbers.Child(i)->SetActive(true);
    // Stops 0.01 s after the hit is due, while the effect is still visible for the check below.
    const std::vector<double> hits = HitTimes(AttackDelay(eMercenary::Gladiator01) + BattlefieldMercenaries::kMeleeHitAt + 0.01);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_LT(Gm().CurMonsterHp(), kEndlessHp);
    EXPECT_EQ(ActiveChildren(*Gm()._gladiatorEffectPool), 1u);
    // The effect sits at the monster and hides itself again.
    EXPECT_TRUE(Gm()._gladiatorEffectPool->IsChildOf(scene.battlefield));
    RunFor(0.5);
    EXPECT_EQ(ActiveChildren(*Gm()._gladiatorEffectPool), 0u);
}

TEST_F(MercenaryTest, HidingAMercenaryEndsItsCycleAndShowingItStartsExactlyOne) {
    Hire({eMercenary::Assassin01});
    StartWithMercenariesOnly(1.0 / 600);
    const float delay = AttackDelay(eMercenary::Assassin01);
    RunFor(delay + 0.1); // the attack is under way
    engine::GameObject* slot = Mercenary(eMercenary::Assassin01).gameObject();
    slot->SetActive(false);
    EXPECT_TRUE(HitTimes(3 * delay).empty());
    slot->SetActive(true);
    // Hits are due at delay + kMeleeHitAt plus 0, 1 and 2 cycles. A fourth would come a whole
    // delay after kMeleeHitAt + 3 * cycle, past the 0.05 s margin of the window.
    const float cycle = delay + BattlefieldMercenaries::kMeleeAttackSeconds;
    // One frame to start, then one hit per cycle: a second cycle would double them.
    EXPECT_EQ(HitTimes(BattlefieldMercenaries::kMeleeHitAt + 3 * cycle + 0.05).size(), 3u);
}

TEST_F(MercenaryTest, DamageUsesTheSavedLevelTheMercenaryEnchantsAndTheCostumes) {
    CreateData();
    // A level above 1, so that a calculation reading the first level's record would give other
    // numbers.
    Save().DicMercenaryData[eMercenary::Gladiator02] = 5;
    Save().DicEnchantLevelData[eEnchantLevelData::MercenaryAttack] = 3;
    Save().DicEnchantLevelData[eEnchantLevelData::MercenaryCriAttack] = 2;
    Save().DicEnchantLevelData[eEnchantLevelData::MercenaryCriChance] = 4;
    Save().DicEnchantLevelData[eEnchantLevelData::NormalAttack] = 50; // the character's, not read
    for (int k = 0; k < 4; ++k) Save().ListCloth[k] = Save().ListHair[k] = 1;
    StartWithMercenariesOnly();

    const MercenaryData& level = *Data().GetMercenaryData(eMercenary::Gladiator02, 5);
    // An enchantment's bonus grows linearly with its saved level: level 3 gives three times
    // EnchantValue.
    const auto enchant = [&](eEnchantLevelData kind) {
        return Data().GetEnchantData(kind)->EnchantValue * static_cast<float>(Save().DicEnchantLevelData[kind]);
    };
    MercenaryHitStats stats;
    stats.MinDamage = level.MinDamage;
    stats.MaxDamage = level.MaxDamage;
    stats.CriticalChance = level.CriticalChance;
    stats.CriticalDmgValue = level.CriticalDmgValue;
    stats.EnchantAttack = enchant(eEnchantLevelData::MercenaryAttack);
    stats.EnchantCriAttack = enchant(eEnchantLevelData::MercenaryCriAttack);
    stats.EnchantCriChance = enchant(eEnchantLevelData::MercenaryCriChance);
    // The braces fill the members by position, so the attributes must stay in the order attack,
    // critical attack, critical chance.
    stats.Cloth = {Data().GetTotalClothAttribute(eAttribute::MercenaryAddAttack), Data().GetTotalClothAttribute(eAttribute::MercenaryAddCriAttack),
                   Data().GetTotalClothAttribute(eAttribute::MercenaryCriChance)};
    stats.Hair = {Data().GetTotalHairAttribute(eAttribute::MercenaryAddAttack), Data().GetTotalHairAttribute(eAttribute::MercenaryAddCriAttack),
                  Data().GetTotalHairAttribute(eAttribute::MercenaryCriChance)};
    // Without a real bonus here, a GetAttack that ignored the enchantment could pass as well.
    EXPECT_GT(stats.EnchantAttack, 0.0f);

    for (std::uint64_t seed : {3u, 8u, 21u, 34u}) {
        // Draws the numbers GetAttack is about to draw, then seeds again so it gets the same ones.
        // The order matters: first the critical draw of 0 to 99, then the damage roll. Swapping
        // them in GetAttack, or drawing anything before them, breaks this test.
        engine::Random::Seed(seed);
        const int d = engine::Random::Below(100);
        const float roll = engine::Random::Range(level.MinDamage, level.MaxDamage);
        engine::Random::Seed(seed);
        EXPECT_FLOAT_EQ(Mercenary(eMercenary::Gladiator02).GetAttack(), MercenaryHitDamage::Calc(stats, d, roll).Damage) << seed;
    }
}

class ArcherTest : public MercenaryTest {
protected:
    // The cast is unchecked and relies on the Archer01 slot holding an Archer.
    Archer& TheArcher() { return static_cast<Archer&>(Mercenary(eMercenary::Archer01)); }
};

TEST_F(ArcherTest, ArrowFliesTheBallisticArcAndLandsOnItsAimPoint) {
    Hire({eMercenary::Archer01});
    StartWithMercenariesOnly(1.0 / 600);
    Archer& archer = TheArcher();
    // Steps until the shot leaves, for at most 10 s of game time, so an archer that never shoots
    // fails the assertion instead of looping forever.
    for (int frame = 0; !archer._isShooting && frame < 10 * 600; ++frame) Frames(1);
    ASSERT_TRUE(archer._isShooting);
    const double fired = engine::Time::GameTime();
    engine::GameObject& arrow = *archer._projectile;
    const engine::Vec3 start = archer._firePosition->Position();
    const engine::Vec3 aim = archer._target->Position();
    const float dist = (aim - start).Length();
    // The distance divides below, and a very short flight would leave no arc to measure.
    ASSERT_GT(dist, 1.0f);
    // At 45 degrees the range is v * v / g and the flight lasts sqrt(2) * v / g, which gives
    // sqrt(2 * dist / g). A distance of 4.9 takes 1 s.
    EXPECT_NEAR(archer.FlightDuration(dist), std::sqrt(2 * dist / 9.8f), 1e-4);

    // Highest point above the straight line: a quarter of the distance at 45 degrees.
    const engine::Vec3 along = (aim - start) * (1 / dist);
    float peak = 0;
    const float hp = Gm().CurMonsterHp();
    // The archer is the only one hired, so the first change of the monster's hit points marks the
    // arrow's landing.
    for (int frame = 0; Gm().CurMonsterHp() == hp && frame < 10 * 600; ++frame) {
        Frames(1);
        const engine::Vec3 off = arrow.Position() - start;
        // The cross product with the unit vector along the line is the arrow's distance from that
        // line, so the peak is right for a sloped shot too. A distance of 4.9 should peak at
        // 1.225.
        peak = std::max(peak, along.x * off.y - along.y * off.x);
    }
    EXPECT_NEAR(engine::Time::GameTime() - fired, std::sqrt(2 * dist / 9.8f), 3.0 / 600);
    EXPECT_NEAR(peak, dist / 4, 0.01f);
    EXPECT_NEAR((arrow.Position() - aim).Length(), 0.0f, 1e-4f);
    // The landed arrow stays visible for _arrowCompleteViewDuration, and only after that is the
    // archer free to shoot again.
    EXPECT_TRUE(arrow.ActiveSelf());

    RunFor(archer._arrowCompleteViewDuration + 0.01);
    EXPECT_FALSE(arrow.ActiveSelf());
    EXPECT_FALSE(archer._isShooting);
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "swish_01"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "ArrowStart"), 1);
}

TEST_F(ArcherTest, AtMostOneArrowIsInFlight) {
    Hire({eMercenary::Archer01});
    StartWithMercenariesOnly();
    Archer& archer = TheArcher();
    // The event is sent by hand, twice with no frame between, so the second one arrives while the
    // first arrow is still out and must be ignored.
    const engine::AnimationEvent fire("Fire", 0);
    archer.OnAnimationEvent(fire);
    archer.OnAnimationEvent(fire);
    EXPECT_EQ(ActiveChildren(*archer._arrowPool), 1u);
    // A hidden archer drops its shot; shown again it shoots afresh.
    archer.gameObject()->SetActive(false);
    EXPECT_FALSE(archer._isShooting);
    EXPECT_EQ(ActiveChildren(*archer._arrowPool), 0u);
    archer.gameObject()->SetActive(true);
    // Exactly one hit: the shot dropped by hiding must not land in addition to the new one.
    EXPECT_EQ(HitTimes(AttackDelay(eMercenary::Archer01) + 2.0).size(), 1u);
}

TEST_F(ArcherTest, ArrowTurnsAlongItsMove) {
    Hire({eMercenary::Archer01});
    StartWithMercenariesOnly();
    // The test moves a pooled arrow itself, so its rotation depends on these steps and not on a
    // flight.
    engine::GameObject& arrow = *TheArcher()._arrowPool->Child(0);
    arrow.SetActive(true);
    struct Move {
        engine::Vec3 step;
        float rotation; // the art points up-right: moving that way needs no turn
    };
    for (const Move& m : {Move{{1, 1, 0}, 0}, Move{{1, 0, 0}, -45}, Move{{0, -1, 0}, -135}, Move{{-1, 0, 0}, 135}}) {
        // Forgets the position left by the previous case, so that only the step below sets the
        // direction.
        arrow.GetComponent<ArrowForward>()->ResetPositions();
        arrow.SetPosition(arrow.Position() + m.step * 0.1f);
        Frames(1);
        // The expected rotation is the direction's angle minus 45: straight down is -90 - 45 =
        // -135. The remainder folds whole turns away, so 225 and -135 count as equal.
        const float turned = std::remainder(arrow.Rotation() - m.rotation, 360.0f);
        EXPECT_NEAR(turned, 0.0f, 1e-3f) << m.step.x << "," << m.step.y;
    }
    // A frame without movement has no direction, so the arrow must keep its last angle.
    const float still = arrow.Rotation();
    Frames(1);
    EXPECT_FLOAT_EQ(arrow.Rotation(), still);
}

} // namespace
} // namespace game
