#include "game/scenes/monster_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "game/art/art_paths.h"
#include "game/battle/monster_attack01.h"
#include "game/battle/monster_attack02.h"

namespace game {
namespace {

// Every monster carries the receiver of its attack event: the bosses MonsterAttack02, the
// others MonsterAttack01, never both (a template without one would leave its event unheard).
TEST(MonsterTemplates, EveryMonsterCarriesTheAttackReceiverOfItsKind) {
    engine::World world;
    MonsterTemplates::Register();
    const auto check = [](const std::string& path, bool boss) {
        SCOPED_TRACE(path);
        engine::GameObject* monster = engine::Templates::Instantiate(path);
        ASSERT_TRUE(monster);
        engine::GameObject* body = monster->Child(0);
        EXPECT_EQ(body->GetComponent<MonsterAttack02>() != nullptr, boss);
        EXPECT_EQ(body->GetComponent<MonsterAttack01>() != nullptr, !boss);
    };
    for (const auto& group : {ArtPaths::kNormalGroup0, ArtPaths::kNormalGroup1, ArtPaths::kNormalGroup2, ArtPaths::kNormalGroup3})
        for (std::string_view name : group) check(MonsterTemplates::NormalPath(name), false);
    for (std::string_view name : ArtPaths::kSubBosses) check(MonsterTemplates::SubBossPath(name), false);
    for (std::string_view name : ArtPaths::kBosses) check(MonsterTemplates::BossPath(name), true);
    engine::Templates::ClearRegistry();
}

} // namespace
} // namespace game
