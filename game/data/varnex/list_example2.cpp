/*
 * Builds a wave record from one JSON object, filling the fields in their declared order.
 */
#include "game/data/varnex/list_example2.h"

namespace Varnex {

ListExample2Record ListExample2::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Stage").get<int>(), record.at("Monster").get<std::string>(), record.at("Count").get<int>()};
}

} // namespace Varnex
