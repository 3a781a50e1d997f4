#pragma once
// The currency of a shop price.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class ePriceType : std::int32_t {
    Gem = 1,
};

template <>
struct EnumNames<ePriceType> {
    static constexpr std::string_view typeName = "ePriceType";
    static constexpr std::array<EnumMember<ePriceType>, 1> members{{
        {"Gem", ePriceType::Gem},
    }};
};

} // namespace game
