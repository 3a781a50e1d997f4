/*
 * Builds a text-and-weight record from JSON; an integer weight is converted to float.
 */
#include "game/data/varnex/list_example3.h"

namespace Varnex {

ListExample3Record ListExample3::RecordFromDictionary(const nlohmann::json& record) const {
    return {record.at("Text").get<std::string>(), record.at("Weight").get<float>()};
}

} // namespace Varnex
