/*
 * Reads the saved player into one flat record and formats such records as CSV. Take copies the
 * save's counters, sums the levels of a fresh Loadout and passes that same Loadout to DamageModel
 * and to the cap check, so those figures describe one state. CsvHeader and CsvRow must keep the
 * same column order.
 */
#include "game/autoplay/progress_snapshot.h"

#include <cstdio>

#include "game/autoplay/damage_model.h"
#include "game/data/enchant_data.h"
#include "game/data/game_data_manager.h"
#include "game/data/mercenary_resource_data.h"
#include "game/save/save_data.h"

namespace game {
namespace {

// A single level short of its cap gives false, and so does a mercenary at level 0 whose cap is
// higher. Kinds without a data record are skipped, as they have no cap to reach.
bool AllAtCap(const Loadout& loadout) {
    const GameDataManager& data = *GameDataManager::instance();
    if (loadout.weapon < data.MAX_WEAPON_COUNT()) return false;
    for (std::size_t m = 0; m < loadout.mercenary.size(); ++m) {
        const MercenaryResourceData* record = data.GetMercenaryResourceData(static_cast<eMercenary>(m));
        if (record && loadout.mercenary[m] < record->MaxLevel) return false;
    }
    for (std::size_t k = 0; k < loadout.enchant.size(); ++k) {
        const EnchantData* record = data.GetEnchantData(static_cast<eEnchantLevelData>(k));
        if (record && loadout.enchant[k] < record->MaxLevel) return false;
    }
    return true;
}

} // namespace

ProgressSnapshot ProgressSnapshot::Take(double seconds) {
    const SaveData& save = *SaveData::instance();
    const Loadout loadout = Loadout::Current();
    ProgressSnapshot s;
    s.seconds = seconds;
    s.stage = save.Stage;
    s.bossStage = save.GetBossStage();
    s.gold = save.GoldCount();
    s.gems = save.GemCount();
    s.weaponLevel = save.myWeapon;
    for (int level : loadout.enchant) s.enchantTotal += level;
    for (int level : loadout.mercenary) s.mercenaryLevels += level;
    // Each index stands for a cloth and a hair, so one step adds 0, 1 or 2.
    for (int k = 0; k < SaveState::MAX_INVENTORY_COUNT; ++k) s.costumes += static_cast<int>(save.IsUnlockCloth(k)) + static_cast<int>(save.IsUnlockHair(k));
    s.dps = DamageModel::Dps(loadout);
    s.wholeContent = AllAtCap(loadout);
    return s;
}

std::string ProgressSnapshot::CsvHeader() {
    // The completion flag has no column; it serves the pacing figures alone.
    return "game_seconds,stage,boss_stage,gold,gems,weapon_level,enchant_total,mercenary_levels,costumes,dps";
}

std::string ProgressSnapshot::CsvRow() const {
    char line[256];
    // The 64-bit amounts are cast because %lld requires exactly long long, which std::int64_t need
    // not be.
    std::snprintf(line, sizeof line, "%.0f,%d,%d,%lld,%lld,%d,%d,%d,%d,%.2f", seconds, stage, bossStage,
                  static_cast<long long>(gold), static_cast<long long>(gems), weaponLevel, enchantTotal, mercenaryLevels,
                  costumes, dps);
    return line;
}

} // namespace game
