/*
 * Derives monster hit points from a table of average weapon damage and a set of constants. Init
 * fills both from the game data and must run before GetBossHp, because the boss factors start at 0
 * and would give boss stages no hit points.
 */
#include "game/battle/monster_hp_calc.h"

#include "game/data/game_data_manager.h"

namespace game {

namespace {

float Constant(const GameDataManager& data, const char* key) { return data.GetConstantsData(key)->Value; }

} // namespace

void MonsterHpCalc::Init() {
    const GameDataManager& data = *GameDataManager::instance();
    for (int lv = 1; lv <= data.MAX_WEAPON_COUNT(); ++lv) {
        const WeaponData* weapon = data.GetWeaponData(lv);
        // Weapon levels start at 1 but the list at 0, so entry 0 holds the average of level 1.
        _listLevelDamage.push_back((weapon->Weapon_MagicCasting_MinDmg + weapon->Weapon_MagicCasting_MaxDmg) * 0.5f);
    }
    WeaponDmgApplyStageDistance = Constant(data, "WeaponDmgApplyStageDistance");
    WeaponDmgExcessApplyValue = Constant(data, "WeaponDmgExcessApplyValue");
    MonsterHpAttackCountStandardValue = Constant(data, "MonsterHpAttackCountStandardValue");
    MonsterHpAttackCountApplyDistance = Constant(data, "MonsterHpAttackCountApplyDistance");
    MonsterHpControlKeyValue = Constant(data, "MonsterHpControlKeyValue");
    WeaponMaxLevel = data.MAX_WEAPON_COUNT();
    BossHpKeyValue = Constant(data, "BossHpKeyValue");
    LastBossHpKeyValue = Constant(data, "LastBossHpKeyValue");
}

// Serves ordinary stages as well, with a kind factor of 1.
float MonsterHpCalc::GetBossHp(int stage) const {
    float kind = 1.0f;
    // Hundredth stages are tested first, because they are also divisible by ten.
    if (stage % 100 == 0)
        kind = LastBossHpKeyValue;
    else if (stage % 10 == 0)
        kind = BossHpKeyValue;

    const float stageValue = static_cast<float>(stage);
    const float distance = WeaponDmgApplyStageDistance;
    // With a distance of 500, stage 1200 gives index 2, the average damage of weapon level 3.
    const int levelIndex = static_cast<int>(stageValue / distance);

    // The attack count grows only from index 2 on: with a standard value of 5 and an apply
    // distance of 500, stage 1200 needs 5 * 2 = 10 hits.
    float attackCount = MonsterHpAttackCountStandardValue;
    if (levelIndex >= 2)
        attackCount = MonsterHpAttackCountStandardValue *
                      static_cast<float>(static_cast<int>(stageValue / MonsterHpAttackCountApplyDistance));

    // Fallback damage for stages past the weapon table; with distance 500 and 65 weapons it
    // applies from stage 32500.
    float reference = WeaponDmgExcessApplyValue;
    const bool beyondLastWeapon = distance * static_cast<float>(WeaponMaxLevel) < static_cast<float>(stage + 1);
    if (!beyondLastWeapon && levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < _listLevelDamage.size())
        reference = _listLevelDamage[static_cast<std::size_t>(levelIndex)];

    return kind * (attackCount * reference + MonsterHpControlKeyValue * stageValue);
}

} // namespace game
