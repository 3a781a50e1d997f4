/*
 * Loads a table's JSON text and accepts it only when its top level is an array.
 */
#include "game/data/varnex/excel_table_base.h"

#include <optional>

#include "engine/store/text_assets.h"

namespace Varnex {

engine::Result<nlohmann::json> ExcelTableBase::ReadRecords(std::string_view tableName) {
    // Set before any failure can return, because derived tables put Name in their logged errors.
    Name = std::string(tableName);
    const std::optional<std::string> text = engine::TextAssets::Load("ExcelJsons/" + Name);
    if (!text) return engine::Result<nlohmann::json>::Fail("not found json data");
    nlohmann::json records = nlohmann::json::parse(*text, nullptr, false);
    if (!records.is_array()) return engine::Result<nlohmann::json>::Fail("invalid json data");
    return records;
}

} // namespace Varnex
