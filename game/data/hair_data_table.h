/*
 * Keeps the hair costumes and ties the shared costume totals to the player's hair unlocks.
 */
#pragma once
// Hair costumes by row position ("DataTable/Hair_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/costume_data_table.h"
#include "game/data/hair_data.h"

namespace game {

class HairDataTable : public CostumeDataTable<HairData> {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Hair_Data_Tbl";

    // Hands the base the ownership question to ask; with IsUnlockCloth the hair bonuses would
    // follow the cloth unlocks.
    HairDataTable() : CostumeDataTable(&ICostumeOwnership::IsUnlockHair) {}

    engine::Status ReadScriptData();
    const HairData* GetHairData(int index) const { return _data.Find(index); }
};

} // namespace game
