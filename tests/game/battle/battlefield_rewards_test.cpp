/*
 * Checks that reward icons fly in the right numbers from the right place. The fixture builds a
 * battle, then hangs three icon pools on a hand-made currency bar; the tests kill monsters or call
 * the pools and count the icons switched on. A pool's icons are its child objects, so counting
 * active children shows how many are in flight.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/gem_icon_pool.h"
#include "game/battle/gold_icon_pool.h"
#include "game/battle/weapon_pool.h"
#include "game/scenes/reward_icon_pools_builder.h"
#include "game/ui/ui_goods.h"
#include "tests/game/battle/battlefield_fixture.h"

namespace game {
namespace {

using engine::GameObject;

// The battle with the reward icon pools on a currency bar's three counters.
class BattlefieldRewardsTest : public test::BattlefieldTest {
protected:
    // The battle goes first: BuildField creates a world when there is none, and the canvas and its
    // counters are then made in it.
    void BuildWithCounters() {
        BuildField();
        engine::World::Batch batch;
        GameObject* canvas = GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        auto* bar = canvas->AddComponent<UIGoods>();
        bar->_gem = Counter(canvas, "Gem");
        bar->_gold = Counter(canvas, "Gold");
        bar->_weaponBox = Counter(canvas, "WeaponBox");
        pools = RewardIconPoolsBuilder::Build(*bar);
    }
    // A counter as the bar lays it out: a pill with the picture "Icon" and the count text.
    static engine::Text* Counter(GameObject* canvas, const char* name) {
        GameObject* pill = GameObject::Create(name, canvas);
        engine::RectTransform::Ensure(pill);
        engine::RectTransform::Ensure(GameObject::Create("Icon", pill));
        GameObject* count = GameObject::Create("Count", pill);
        engine::RectTransform::Ensure(count);
        return count->AddComponent<engine::Text>();
    }
    static std::size_t Flying(const engine::Component* pool) { return ActiveChildren(*pool->gameObject()); }

    RewardIconPoolsBuilder::Pools pools;
};

TEST_F(BattlefieldRewardsTest, PoolsSitOnTheirCountersAndRegisterThemselves) {
    BuildWithCounters();
    Frames(1);
    EXPECT_EQ(GoldIconPool::Instance(), pools.gold);
    EXPECT_EQ(GemIconPool::Instance(), pools.gem);
    EXPECT_EQ(WeaponPool::Instance(), pools.weaponBox);
    EXPECT_EQ(pools.gold->gameObject()->Parent()->Name(), "Icon");
    EXPECT_EQ(pools.gold->gameObject()->Parent()->Parent()->Name(), "Gold");
    EXPECT_EQ(pools.weaponBox->gameObject()->Parent()->Parent()->Name(), "WeaponBox");
    EXPECT_EQ(pools.gold->gameObject()->ChildCount(), static_cast<std::size_t>(RewardIconPoolsBuilder::kGoldIcons));
    // The counts are unsigned, so a sum of zero means none of the three pools has an icon showing.
    EXPECT_EQ(Flying(pools.gold) + Flying(pools.gem) + Flying(pools.weaponBox), 0u);
}

TEST_F(BattlefieldRewardsTest, KillsBurstGoldByStageAndTheWeaponBoxStartsAtTheRewardPoint) {
    CreateData();
    // Set before the scene is built, which works because BuildField keeps a world that already
    // exists.
    Save().Stage = 11;
    BuildWithCounters();
    Frames(1);
    Gm().PlayIdleAni();
    Kill();
    EXPECT_EQ(Flying(pools.gold), 8u);
    RunFor(2.0); // icons home, next monster in
    EXPECT_EQ(Flying(pools.gold), 0u);

    // LoadMonster follows the new stage, so the next kill is of a monster loaded at stage 20: 16
    // gold icons against 8 at stage 11.
    Save().Stage = 20;
    Gm().LoadMonster();
    Kill();
    EXPECT_EQ(Flying(pools.gold), 16u);
    EXPECT_EQ(Flying(pools.gem), 0u);

    pools.weaponBox->Play(3);
    EXPECT_EQ(Flying(pools.weaponBox), 3u);
    // No frame has run since Play, so the icon still stands where it was launched.
    const GameObject& first = *pools.weaponBox->gameObject()->Child(0);
    EXPECT_EQ(first.Position(), Gm().CurrenyRewardPoint()->Position());
    Gm().PlayGetGem(5);
    EXPECT_EQ(Flying(pools.gem), 5u);
}

} // namespace
} // namespace game
