/*
 * Estimates damage per second from a Loadout without running a battle. Hero and mercenary follow
 * the same path: gather the stats, take the middle damage roll, average critical and plain hits
 * with MeanHit, and divide by the time between attacks. The hits themselves are computed by
 * PlayerHitDamage and MercenaryHitDamage, so the estimate follows those rules. The autoplayer
 * weighs boss fights by the sum from Dps.
 */
#include "game/autoplay/damage_model.h"

#include "game/battle/game_manager.h"
#include "game/data/enchant_data.h"
#include "game/data/game_data_manager.h"
#include "game/data/mercenary_data.h"
#include "game/data/mercenary_resource_data.h"
#include "game/data/weapon_data.h"

namespace game {
namespace {

constexpr int kDraws = 100; // critical draws 0 .. 99

// The share of the draws 0 .. 99 that a critical chance wins (chance >= draw), and the mean of
// a hit over them: the same as averaging every draw, from one critical and one plain hit.
double CriticalShare(float chance) {
    // Draw 0 wins even at chance 0, so that gives 0.01. A chance of 25.7 wins draws 0 to 25, a
    // share of 0.26; a negative chance wins none, and 99 or more wins all.
    int won = 0;
    if (chance >= 0) won = chance >= kDraws - 1 ? kDraws : static_cast<int>(chance) + 1;
    return static_cast<double>(won) / kDraws;
}

template <typename Hit>
double MeanHit(float chance, Hit hit) {
    const double share = CriticalShare(chance);
    // Draw 0 stands for every winning draw and kDraws, above any draw, for every losing one. The
    // guards skip a side that has no weight, so hit runs at most twice.
    double mean = 0;
    if (share > 0) mean += share * hit(0);
    if (share < 1) mean += (1 - share) * hit(kDraws);
    return mean;
}

const GameDataManager& Data() { return *GameDataManager::instance(); }

// The effect grows linearly with the enchant's level; a missing record counts as no effect.
float EnchantEffect(const Loadout& l, eEnchantLevelData kind) {
    const EnchantData* record = Data().GetEnchantData(kind);
    return record ? record->EnchantValue * static_cast<float>(l.enchant[static_cast<std::size_t>(kind)]) : 0.0f;
}

} // namespace

double DamageModel::HeroDps(const Loadout& l) {
    const WeaponData* weapon = Data().GetWeaponData(l.weapon);
    if (!weapon) return 0;
    PlayerHitStats stats;
    stats.CriticalChance = weapon->CriticalChance;
    stats.CriticalAddValue = weapon->CriticalAddValue;
    for (std::size_t t = 0; t < stats.Enchant.size(); ++t) stats.Enchant[t] = EnchantEffect(l, static_cast<eEnchantLevelData>(t));
    stats.Cloth = l.heroCostume; // the rule only adds cloth and hair, so their sum stands for both
    const float roll = (weapon->Weapon_MagicCasting_MinDmg + weapon->Weapon_MagicCasting_MaxDmg) / 2;
    const double mean =
        MeanHit(PlayerHitDamage::CriticalChance(stats), [&](int r) { return PlayerHitDamage::Calc(stats, r, roll).Damage; });
    // The casting time comes from the record at the player's level, not from the weapon held.
    // Without that record only wind-up and release make up the cycle.
    const WeaponData* levelRecord = Data().GetWeaponData(l.playerLevel);
    const double cycle = GameManager::AttackWindUp + GameManager::AttackRelease +
                         (levelRecord ? levelRecord->Weapon_MagicCasting_CastingSpeed : 0.0f);
    return mean / cycle;
}

double DamageModel::MercenaryDps(const Loadout& l, eMercenary kind) {
    const int level = l.mercenary[static_cast<std::size_t>(kind)];
    const MercenaryData* record = level > 0 ? Data().GetMercenaryData(kind, level) : nullptr;
    const MercenaryResourceData* resource = Data().GetMercenaryResourceData(kind);
    // An unhired mercenary, at level 0, has no record and adds nothing; the delay is checked
    // because it is the divisor below.
    if (!record || !resource || resource->AttackDelay <= 0) return 0;
    MercenaryHitStats stats;
    stats.MinDamage = record->MinDamage;
    stats.MaxDamage = record->MaxDamage;
    stats.CriticalChance = record->CriticalChance;
    stats.CriticalDmgValue = record->CriticalDmgValue;
    stats.EnchantAttack = EnchantEffect(l, eEnchantLevelData::MercenaryAttack);
    stats.EnchantCriAttack = EnchantEffect(l, eEnchantLevelData::MercenaryCriAttack);
    stats.EnchantCriChance = EnchantEffect(l, eEnchantLevelData::MercenaryCriChance);
    stats.Cloth = l.mercenaryCostume;
    const float roll = (record->MinDamage + record->MaxDamage) / 2;
    // This sum must agree with the chance that MercenaryHitDamage::Calc tests, or the two draws in
    // MeanHit would be weighted wrongly. Hair keeps its default, since only Cloth is filled in.
    const float chance = stats.Hair.CriChance + (stats.Cloth.CriChance + (stats.CriticalChance + stats.EnchantCriChance));
    const double mean = MeanHit(chance, [&](int d) { return MercenaryHitDamage::Calc(stats, d, roll).Damage; });
    return mean / resource->AttackDelay;
}

// The array index is cast to eMercenary, so the Loadout's levels must stay in the order of that
// enum.
double DamageModel::Dps(const Loadout& l) {
    double dps = HeroDps(l);
    for (std::size_t k = 0; k < l.mercenary.size(); ++k) dps += MercenaryDps(l, static_cast<eMercenary>(k));
    return dps;
}

} // namespace game
