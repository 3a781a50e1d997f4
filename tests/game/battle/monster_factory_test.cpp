/*
 * Checks which template name MonsterFactory picks for a stage, for normal monsters, sub-bosses and
 * bosses. SetUp replaces the lists with short names that carry their kind and band, such as N3b,
 * so a test can tell from the name which list a pick came from. Random picks are checked either by
 * replaying a seed or by counting many draws.
 */
#include "game/battle/monster_factory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "tests/game/battle/shipped_data_fixture.h"

namespace game {
namespace {

class MonsterFactoryTest : public test::ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        factory = engine::GameObject::Create("MonsterFactory")->AddComponent<MonsterFactory>();
        factory->_boss = {"B0", "B1", "B2", "B3", "B4", "B5", "B6"};
        factory->_normal0 = {"N0a", "N0b"};
        factory->_normal1 = {"N1a"};
        factory->_normal2 = {"N2a"};
        factory->_normal3 = {"N3a", "N3b", "N3c"};
        factory->_subBoss0 = {"S0a"};
        factory->_subBoss1 = {"S1a"};
        factory->_subBoss2 = {"S2a", "S2b"};
        factory->_subBoss3 = {"S3a"};
    }
    // What the mixed pick draws next (it consumes the random source as the factory does).
    static int PeekDraw() { return engine::Random::Below(1000); }

    // Takes the pick as a member pointer, so one loop serves all the pick methods. A name never
    // picked gets no entry, so size() is the number of different templates seen.
    std::map<std::string, int> Count(int draws, const std::string& (MonsterFactory::*pick)(int) const, int stage) {
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) ++counts[(factory->*pick)(stage)];
        return counts;
    }

    MonsterFactory* factory = nullptr;
};

TEST_F(MonsterFactoryTest, IsTheSceneSingleton) { EXPECT_EQ(MonsterFactory::Instance(), factory); }

TEST_F(MonsterFactoryTest, StageBands) {
    // Both edges of the bands: a new one begins at 500, 1000 and 1500, but stage 2000 still
    // belongs to band 3 and the last group starts at 2001.
    const std::pair<int, int> cases[] = {{1, 0}, {499, 0}, {500, 1}, {999, 1}, {1000, 2}, {1499, 2},
                                         {1500, 3}, {2000, 3}, {2001, 4}};
    for (auto [stage, group] : cases) EXPECT_EQ(MonsterFactory::StageGroup(stage), group) << stage;
}

TEST_F(MonsterFactoryTest, FirstBandTakesOnlyItsOwnTemplates) {
    // The second character of a name is its band digit.
    for (const auto& [name, n] : Count(200, &MonsterFactory::GetNormal, 499)) EXPECT_EQ(name[1], '0') << name;
    for (const auto& [name, n] : Count(50, &MonsterFactory::GetSubBoss, 10)) EXPECT_EQ(name, "S0a");
}

TEST_F(MonsterFactoryTest, MixedPickTakesItsOwnBandUpToDraw800) {
    // Replay the random source to see each draw before the factory makes it.
    for (int i = 0; i < 400; ++i) {
        // Peeking uses up the draw, so the same seed is set again before the factory picks.
        engine::Random::Seed(1000 + i);
        const int draw = PeekDraw();
        engine::Random::Seed(1000 + i);
        const std::string& picked = factory->GetNormal(1600);
        // The limit is inclusive: draw 800 still takes the own band.
        if (draw <= MonsterFactory::OwnGroupMaxDraw)
            EXPECT_EQ(picked.substr(0, 2), "N3") << "draw " << draw;
        else
            EXPECT_NE(picked.substr(0, 2), "N3") << "draw " << draw;
    }
}

TEST_F(MonsterFactoryTest, LowerBandsAreJoinedSoEachTemplateIsEquallyLikely) {
    const auto counts = Count(20000, &MonsterFactory::GetNormal, 1700);
    // Own band about 80.1 %, the four lower templates share the rest evenly.
    const int own = counts.at("N3a") + counts.at("N3b") + counts.at("N3c");
    // Draws 0 to 800 are 801 of 1000. The other 0.199 is split over four templates, about 0.050
    // each; choosing a band first would give N1a about 0.066, outside the tolerance.
    EXPECT_NEAR(own / 20000.0, 0.801, 0.015);
    for (const char* lower : {"N0a", "N0b", "N1a", "N2a"})
        EXPECT_NEAR(counts.at(lower) / 20000.0, 0.199 / 4, 0.01) << lower;
    // The second band can only fall back on the first.
    for (const auto& [name, n] : Count(500, &MonsterFactory::GetSubBoss, 600))
        EXPECT_TRUE(name == "S1a" || name == "S0a") << name;
}

TEST_F(MonsterFactoryTest, AboveStage2000EveryBandJoins) {
    const auto counts = Count(4000, &MonsterFactory::GetNormal, 2001);
    // All normal lists together hold 2 + 1 + 1 + 3 = 7 names, and here no band is preferred.
    EXPECT_EQ(counts.size(), 7u);
    for (const auto& [name, n] : counts) EXPECT_NEAR(n / 4000.0, 1.0 / 7, 0.03) << name;
    EXPECT_EQ(Count(400, &MonsterFactory::GetSubBoss, 5000).size(), 5u);
}

TEST_F(MonsterFactoryTest, HundredthStageBossByBand) {
    const std::pair<int, const char*> cases[] = {{100, "B0"}, {400, "B0"}, {500, "B1"}, {1200, "B2"}, {2000, "B3"}};
    for (auto [stage, boss] : cases) EXPECT_EQ(factory->GetNormalBoss(stage), boss) << stage;
    EXPECT_EQ(Count(700, &MonsterFactory::GetNormalBoss, 2100).size(), 7u);
}

TEST_F(MonsterFactoryTest, BossSceneFightsShareABossInFives) {
    // The index is bossStage / 5, so 29 gives B5 and 34 gives B6. From 35 on the index would pass
    // the seven bosses, and the pick is random among all of them.
    const std::pair<int, const char*> cases[] = {{0, "B0"}, {4, "B0"}, {5, "B1"}, {29, "B5"}, {30, "B6"}, {34, "B6"}};
    for (auto [bossStage, boss] : cases) EXPECT_EQ(factory->GetBoss(bossStage), boss) << bossStage;
    EXPECT_EQ(Count(700, &MonsterFactory::GetBoss, 35).size(), 7u);
}

TEST_F(MonsterFactoryTest, AMissingTemplateListGivesNoTemplateInsteadOfReadingPastIt) {
    factory->_normal0.clear();
    factory->_boss.resize(2);
    EXPECT_EQ(factory->GetNormal(1), "");
    // Stage 1500 asks for index 3 of the two names left, while boss stage 5 below asks for index
    // 1, which still exists.
    EXPECT_EQ(factory->GetNormalBoss(1500), "");
    EXPECT_EQ(factory->GetBoss(5), "B1");
}

} // namespace
} // namespace game
