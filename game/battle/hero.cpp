/*
 * Times a mercenary's attacks and works out their damage. Enabling the object starts a routine
 * that reads the attack delay and schedules the first attack; the delayed call then plays the
 * animation, whose events reach the concrete kind by name through OnHeroEvent. GetAttack gathers
 * the level record, enchantments and costume bonuses anew on each call, so an upgrade counts from
 * the next call on.
 */
#include "game/battle/hero.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/battle/e_hero_ani_state.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/frame/enum_util.h"
#include "game/save/save_data.h"

namespace game {

namespace {

float Enchant(const GameDataManager& data, const SaveData& save, eEnchantLevelData kind) {
    const EnchantData* enchant = data.GetEnchantData(kind);
    if (!enchant) return 0.0f;
    return enchant->EnchantValue * static_cast<float>(save.DicEnchantLevelData[kind]);
}

// The member pointer selects the cloth or the hair total, so both bonuses are built in the same
// field order.
CostumeMercenaryBonus CostumeBonus(float (GameDataManager::*total)(eAttribute) const, const GameDataManager& data) {
    return {(data.*total)(eAttribute::MercenaryAddAttack), (data.*total)(eAttribute::MercenaryAddCriAttack),
            (data.*total)(eAttribute::MercenaryCriChance)};
}

} // namespace

void Hero::OnEnable() { StartRoutine(StartCycle()); }

engine::Routine Hero::StartCycle() {
    // One frame later, so the tables and the save are read after the scene has woken.
    co_await engine::NextFrame{};
    // Without a record the delay keeps its current value, 1 second by default.
    if (const MercenaryResourceData* resource = GameDataManager::instance()->GetMercenaryResourceData(_type))
        _attackDelay = resource->AttackDelay;
    ScheduleAttack();
}

void Hero::ScheduleAttack() {
    ComponentExtension::RunDelayed(this, [this] { PlayAttackAnimation(); }, _attackDelay);
}

void Hero::PlayAttackAnimation() {
    // The state name comes from the enumerator, so renaming that would break the match with the
    // animator's state.
    if (engine::Animator* animator = _animator.Get()) animator->Play(EnumUtil::NameOf(eHeroAniState::Attack));
}

void Hero::OnAnimationEvent(const engine::AnimationEvent& event) { OnHeroEvent(event.name); }

MercenaryHitStats Hero::CurrentHitStats() const {
    const GameDataManager& data = *GameDataManager::instance();
    const SaveData& save = *SaveData::instance();
    MercenaryHitStats stats;
    // Without a record for the saved level, the damage and critical fields keep their defaults.
    if (const MercenaryData* level = data.GetMercenaryData(_type, save.DicMercenaryData[_type])) {
        stats.MinDamage = level->MinDamage;
        stats.MaxDamage = level->MaxDamage;
        stats.CriticalChance = level->CriticalChance;
        stats.CriticalDmgValue = level->CriticalDmgValue;
    }
    stats.EnchantAttack = Enchant(data, save, eEnchantLevelData::MercenaryAttack);
    stats.EnchantCriAttack = Enchant(data, save, eEnchantLevelData::MercenaryCriAttack);
    stats.EnchantCriChance = Enchant(data, save, eEnchantLevelData::MercenaryCriChance);
    stats.Cloth = CostumeBonus(&GameDataManager::GetTotalClothAttribute, data);
    stats.Hair = CostumeBonus(&GameDataManager::GetTotalHairAttribute, data);
    return stats;
}

float Hero::GetAttack() const {
    const MercenaryHitStats stats = CurrentHitStats();
    // The critical draw comes before the damage roll; swapping them would change the outcome of a
    // given random sequence.
    const int d = engine::Random::Below(100);
    const float roll = engine::Random::Range(stats.MinDamage, stats.MaxDamage);
    return MercenaryHitDamage::Calc(stats, d, roll).Damage;
}

} // namespace game
