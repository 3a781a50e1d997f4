/*
 * Reads the level twice, as key and as record field; NeedExp is read as 64 bits, so it may exceed
 * a 32-bit int.
 */
#include "game/data/varnex/table_example2.h"

namespace Varnex {

int TableExample2::KeyFromDictionary(const nlohmann::json& record) const { return record.at("Level").get<int>(); }

TableExample2Record TableExample2::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Level").get<int>(), record.at("NeedExp").get<std::int64_t>(), record.at("Reward").get<float>()};
}

} // namespace Varnex
