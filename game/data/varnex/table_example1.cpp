/*
 * Reads an item's key and its record separately from one JSON object; both take "Id", so they
 * agree.
 */
#include "game/data/varnex/table_example1.h"

namespace Varnex {

int TableExample1::KeyFromDictionary(const nlohmann::json& record) const { return record.at("Id").get<int>(); }

TableExample1Record TableExample1::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Id").get<int>(), record.at("Name").get<std::string>(), record.at("Value").get<int>()};
}

} // namespace Varnex
