// The character in "Main": its three parts wear the saved hair, cloth and weapon, draw real
// art, and its attack swings through as the projectile leaves; the hit plays its sound.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/my_player.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

// Reads the character's state straight from the scene objects, so the tests compare what is
// displayed with what the animation reports.
class MainBattleHeroTest : public MainBattleTest {
protected:
    static engine::SkeletonAnimation& Part(const engine::Handle<engine::SkeletonAnimation>& part) { return *part.Get(); }
    // The path the part's renderer shows; it must be art the game draws, not the placeholder.
    static std::string Shown(const engine::Handle<engine::SkeletonAnimation>& part) {
        const auto* renderer = part->gameObject()->GetComponent<engine::SpriteRenderer>();
        // Problems come back as bracketed text instead of a null access, so an equality or prefix
        // check fails and prints the reason.
        if (!renderer || !renderer->Sprite()) return "<nothing shown>";
        const std::string& path = renderer->Sprite()->Path();
        return engine::SpriteProvider::Find(path) ? path : "<no art for " + path + ">";
    }
    // Pool objects stay children of the pool and are switched on while in use, so one active child
    // means something is in flight. An empty pool gives false.
    static bool AnyActiveChild(const engine::GameObject* pool) {
        for (std::size_t i = 0; i < pool->ChildCount(); ++i)
            if (pool->Child(i)->ActiveSelf()) return true;
        return false;
    }
};

TEST_F(MainBattleHeroTest, PartsWearTheSavedLooksAndFollowACostumeChange) {
    LoadMain(1.0 / 60);
    MyPlayer& player = *Gm()._mainPlayer.Get();
    engine::SkeletonAnimation& body = Part(player._bodyParts);
    // Taken from the body at its current frame and then expected of the hair and weapon as well,
    // which proves the three parts are in step. No frame may run between this line and the checks.
    const std::string frame0 = "/" + body.AnimationName() + "/" + std::to_string(body.CurrentFrame());
    EXPECT_EQ(Shown(player._bodyParts), "Skeleton/Body/Cloth_0" + frame0) << "a new player's look";
    EXPECT_EQ(Shown(player._hairParts), "Skeleton/Hair/Hair_0" + frame0);
    EXPECT_EQ(Shown(player._weaponParts), "Skeleton/Weapon/Weapon_1" + frame0);

    // The arguments are cloth, hair and weapon, in that order; the three different numbers would
    // expose a swap.
    Gm().ChangeCostume(3, 2, 9);
    Frames(1);
    EXPECT_EQ(Part(player._bodyParts).SkinName(), "Cloth_3");
    EXPECT_EQ(Part(player._hairParts).SkinName(), "Hair_2");
    EXPECT_EQ(Part(player._weaponParts).SkinName(), "Weapon_9");
    for (const auto* part : {&player._bodyParts, &player._hairParts, &player._weaponParts}) {
        // Only the path up to the skin is compared, for example "Skeleton/Body/Cloth_3/" for an
        // object named Body, because the animation and frame may have moved on.
        EXPECT_TRUE(Shown(*part).starts_with("Skeleton/" + (*part)->gameObject()->Name() + "/" + (*part)->SkinName() + "/"))
            << Shown(*part);
    }
}

TEST_F(MainBattleHeroTest, AttackPlaysEveryFrameAndThrowsDuringTheSwing) {
    LoadMain(1.0 / 60);
    GameManager& gm = Gm();
    engine::SkeletonAnimation& body = Part(gm._mainPlayer->_bodyParts);
    std::set<int> attackFrames;
    int frameAtThrow = -1;
    // LoadMain has already run a frame, so a projectile already in the air must not count as a new
    // throw.
    bool wasFlying = AnyActiveChild(gm._projectilePool.Get());
    // Two whole cycles of the attack.
    for (int frame = 0; frame < 160; ++frame) {
        Frames(1);
        if (body.AnimationName() == "05. Attack") {
            // A set, because one animation frame can last several game frames.
            attackFrames.insert(body.CurrentFrame());
            EXPECT_NE(Shown(gm._mainPlayer->_weaponParts).find("/05. Attack/"), std::string::npos) << "the parts move together";
        }
        const bool flying = AnyActiveChild(gm._projectilePool.Get());
        // Records the first change from no active projectile to at least one, using the body frame
        // of that same step. If nothing is thrown, the value stays -1 and the check below fails.
        if (flying && !wasFlying && frameAtThrow < 0) frameAtThrow = body.CurrentFrame();
        wasFlying = flying;
    }
    // Exact equality fails on a skipped frame as well as on an unexpected extra one.
    EXPECT_EQ(attackFrames, (std::set<int>{0, 1, 2, 3, 4, 5})) << "the wind-up and the whole swing show";
    EXPECT_GE(frameAtThrow, 3) << "the projectile leaves as the weapon swings forward, not during the wind-up";
    // The names cover the whole run, so this shows that the sound played, not when or how often.
    const std::vector<std::string> played = Main().Speakers().PlayedNames();
    EXPECT_NE(std::find(played.begin(), played.end(), "Pet_Hit"), played.end()) << "the hit is heard";
}

} // namespace
} // namespace game::test
