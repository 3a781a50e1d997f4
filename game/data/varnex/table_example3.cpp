/*
 * Turns one JSON object into a key and a record; "Values" must be an array, and an empty one gives
 * an empty vector.
 */
#include "game/data/varnex/table_example3.h"

namespace Varnex {

int TableExample3::KeyFromDictionary(const nlohmann::json& record) const { return record.at("Code").get<int>(); }

TableExample3Record TableExample3::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Code").get<int>(), record.at("Title").get<std::string>(), record.at("Enabled").get<bool>(),
            record.at("Values").get<std::vector<int>>()};
}

} // namespace Varnex
