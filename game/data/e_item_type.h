/*
 * Numbers the item kinds and pairs each number with its text name.
 */
#pragma once
// Item kinds of the shop's item menus.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// NONE comes last, not at 0, so a value-initialised eItemType is WEAPON; code that means no item
// has to set NONE itself.
enum class eItemType : std::int32_t {
    WEAPON = 0,
    HAIR = 1,
    CLOTH = 2,
    NONE = 3,
};

template <>
struct EnumNames<eItemType> {
    static constexpr std::string_view typeName = "eItemType";
    static constexpr std::array<EnumMember<eItemType>, 4> members{{
        {"WEAPON", eItemType::WEAPON},
        {"HAIR", eItemType::HAIR},
        {"CLOTH", eItemType::CLOTH},
        {"NONE", eItemType::NONE},
    }};
};

} // namespace game
