/*
 * Gives the lock kinds fixed 32-bit values and pairs them with their spellings, which code working
 * on enums in general can read through EnumNames.
 */
#pragma once
// The kind of content a stage lock guards.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class eLockContents : std::int32_t {
    BottomEnchant = 0,
    BottomMercenary = 1,
    BottomMyRoom = 2,
    EnchantSpecial = 3,
    EnchantRandom = 4,
    EnchantMercenary = 5,
    BossStart = 6,
    DailyQuestStart = 7,
};

template <>
struct EnumNames<eLockContents> {
    static constexpr std::string_view typeName = "eLockContents";
    // The size must follow the enum: a ninth pair does not compile until it is raised, while a new
    // enumerator without a pair compiles and simply has no name here.
    static constexpr std::array<EnumMember<eLockContents>, 8> members{{
        {"BottomEnchant", eLockContents::BottomEnchant},
        {"BottomMercenary", eLockContents::BottomMercenary},
        {"BottomMyRoom", eLockContents::BottomMyRoom},
        {"EnchantSpecial", eLockContents::EnchantSpecial},
        {"EnchantRandom", eLockContents::EnchantRandom},
        {"EnchantMercenary", eLockContents::EnchantMercenary},
        {"BossStart", eLockContents::BossStart},
        {"DailyQuestStart", eLockContents::DailyQuestStart},
    }};
};

} // namespace game
