/*
 * Adds the cloth row reader and lookup to the shared costume table, which holds the records and
 * sums the bonuses.
 */
#pragma once
// Cloth costumes by row position ("DataTable/Cloth_Data_Tbl").
#include <string_view>

#include "engine/core/status.h"
#include "game/data/cloth_data.h"
#include "game/data/costume_data_table.h"

namespace game {

class ClothDataTable : public CostumeDataTable<ClothData> {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Cloth_Data_Tbl";

    // The base calls this test with each row position and skips costumes not owned.
    ClothDataTable() : CostumeDataTable(&ICostumeOwnership::IsUnlockCloth) {}

    engine::Status ReadScriptData();
    const ClothData* GetClothData(int index) const { return _data.Find(index); }
};

} // namespace game
