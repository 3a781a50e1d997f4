/*
 * Numbers the kinds of goods that can be granted and pairs each number with its text name.
 */
#pragma once
// What a shop entry or a quest reward grants.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// None is 0, so a value-initialised eShopItemType grants nothing. Gem is 3 here but 1 in
// ePriceType; the numbers do not carry over.
enum class eShopItemType : std::int32_t {
    None = 0,
    WeaponBox = 1,
    Gold = 2,
    Gem = 3,
};

template <>
struct EnumNames<eShopItemType> {
    static constexpr std::string_view typeName = "eShopItemType";
    static constexpr std::array<EnumMember<eShopItemType>, 4> members{{
        {"None", eShopItemType::None},
        {"WeaponBox", eShopItemType::WeaponBox},
        {"Gold", eShopItemType::Gold},
        {"Gem", eShopItemType::Gem},
    }};
};

} // namespace game
