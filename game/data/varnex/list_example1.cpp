/*
 * Builds a name-and-score record from one JSON object; a missing key throws.
 */
#include "game/data/varnex/list_example1.h"

namespace Varnex {

ListExample1Record ListExample1::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Name").get<std::string>(), record.at("Score").get<int>()};
}

} // namespace Varnex
