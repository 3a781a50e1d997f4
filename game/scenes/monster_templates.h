#pragma once
// Scene data of the monsters: one template per monster under "Monster/Normal/{name}",
// "Monster/SubBoss/{name}" and "Monster/Boss/{name}" (the name also names its icon), and the
// factory's lists by stage band. A template's first child "Body" carries the sprite, the
// animator with "Idle", "Damage" and "Death" (which ends with the event
// "OnDeathAnimationComplete"; the idle carries the attack event "OnAttack02"), the death
// hook, MonsterAttack02 on bosses or MonsterAttack01 on the others, and a trigger collider
// tagged "Monster".
#include <string>
#include <string_view>

namespace game {

class MonsterFactory;

class MonsterTemplates {
public:
    static constexpr float kIdleSeconds = 1.2f;
    static constexpr float kDamageSeconds = 0.3f;
    static constexpr float kDeathSeconds = 0.6f;

    static std::string NormalPath(std::string_view name);   // "Monster/Normal/{name}"
    static std::string SubBossPath(std::string_view name);  // "Monster/SubBoss/{name}"
    static std::string BossPath(std::string_view name);     // "Monster/Boss/{name}"

    // Registers every monster template with the engine's templates.
    static void Register();
    // Three normal monsters and one sub-boss per stage band; the seven bosses in fight order.
    static void FillFactory(MonsterFactory& factory);
};

} // namespace game
