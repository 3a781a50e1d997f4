/*
 * Numbers the six costume bonuses from 0 to 5 and pairs each value with its text. The two lists
 * are kept by hand, so a new bonus has to be added to both.
 */
#pragma once
// The six costume bonuses.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class eAttribute : std::int32_t {
    AddAttack = 0,
    AddCriAttack = 1,
    AddCriChance = 2,
    MercenaryAddAttack = 3,
    MercenaryAddCriAttack = 4,
    // Lacks the "Add" of the ItemData field MercenaryAddCriChance; the text below uses this
    // shorter form too.
    MercenaryCriChance = 5,
};

template <>
struct EnumNames<eAttribute> {
    static constexpr std::string_view typeName = "eAttribute";
    static constexpr std::array<EnumMember<eAttribute>, 6> members{{
        {"AddAttack", eAttribute::AddAttack},
        {"AddCriAttack", eAttribute::AddCriAttack},
        {"AddCriChance", eAttribute::AddCriChance},
        {"MercenaryAddAttack", eAttribute::MercenaryAddAttack},
        {"MercenaryAddCriAttack", eAttribute::MercenaryAddCriAttack},
        {"MercenaryCriChance", eAttribute::MercenaryCriChance},
    }};
};

} // namespace game
