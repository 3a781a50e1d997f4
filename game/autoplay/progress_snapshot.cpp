#include "game/autoplay/progress_snapshot.h"

#include <cstdio>

#include "game/autoplay/damage_model.h"
#include "game/save/save_data.h"

namespace game {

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
    for (int k = 0; k < SaveState::MAX_INVENTORY_COUNT; ++k) s.costumes += static_cast<int>(save.IsUnlockCloth(k)) + static_cast<int>(save.IsUnlockHair(k));
    s.dps = DamageModel::Dps(loadout);
    return s;
}

std::string ProgressSnapshot::CsvHeader() {
    return "game_seconds,stage,boss_stage,gold,gems,weapon_level,enchant_total,mercenary_levels,costumes,dps";
}

std::string ProgressSnapshot::CsvRow() const {
    char line[256];
    std::snprintf(line, sizeof line, "%.0f,%d,%d,%lld,%lld,%d,%d,%d,%d,%.2f", seconds, stage, bossStage,
                  static_cast<long long>(gold), static_cast<long long>(gems), weaponLevel, enchantTotal, mercenaryLevels,
                  costumes, dps);
    return line;
}

} // namespace game
