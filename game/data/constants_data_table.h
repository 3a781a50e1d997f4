#pragma once
// Named tuning constants ("DataTable/Constants_Data_Tbl"); read once.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "game/data/constants_data.h"
#include "game/data/data_dictionary.h"

namespace game {

class ConstantsDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Constants_Data_Tbl";

    // Every key the game reads without a null test; the shipped table must hold all of them.
    static constexpr auto RequiredKeys = std::to_array<std::string_view>({
        "GoldBuffUsingTime", "ExpBuffUsingTime", "CastingSpeedBuffUsingTime", "BuffIncreaseValue",
        "GoldStandardValue", "GoldAddKeyValue", "BossGoldGetAddKeyValue", "GemGetChance", "GemStandardValue",
        "WeaponDmgApplyStageDistance", "WeaponDmgExcessApplyValue", "MonsterHpAttackCountStandardValue",
        "MonsterHpAttackCountApplyDistance", "MonsterHpControlKeyValue", "BossHpKeyValue", "LastBossHpKeyValue",
        "Boss_GoldEnterPrice", "Boss_AddGoldEnterPrice", "Boss_Reward", "Boss_AddReward",
        "WeaponBox_GetChance_00", "WeaponBox_GetChance_01", "WeaponBox_GetChance_02", "WeaponBox_GetChance_03",
        "WeaponBox_GetChance_04", "WeaponBox_GetGem", "GameSpeedValue", "GameSpeedx3Value",
        "OfflineGoldGetMaxTime", "OfflineGoldStandardValue", "OfflineGoldAddKeyValue", "DailyQuestPlayTime",
        "GoldBuffCoolTime", "ExpBuffCoolTime", "MaterialBoosterBuffCoolTime", "FreePetBoxGetCoolTime",
        "FreePetBoxGetCount", "BingoReward_GaugeCountResetValue"});

    int BaseCnt = 0;
    DataDictionary<std::string, ConstantsData> _data;
    bool _bReadStringScriptData = false;

    engine::Status ReadScriptData();
    const ConstantsData* GetData(std::string_view Id) const { return _data.Find(Id); }
    // Fails (and logs) when any of RequiredKeys is absent.
    engine::Status CheckRequiredKeys() const;
};

} // namespace game
