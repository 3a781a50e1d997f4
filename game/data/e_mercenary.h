/*
 * Numbers the mercenaries and pairs each number with its text name. MercenaryDataTable finds the
 * level dictionary of a mercenary by this type, and the resource records are looked up by it too.
 * The enum and the name array have to be changed together.
 */
#pragma once
// The hireable mercenaries (0 .. 11); 12 .. 23 are reserved members without tables.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// For 0 .. 11 value % 4 gives the class: 0 gladiator, 1 assassin, 2 archer, 3 wizard. Archer02 is
// 6, and 6 % 4 is 2. The number in the name does not follow the value for wizards: Wizard02 is 3,
// Wizard03 is 7 and Wizard01 is 11.
enum class eMercenary : std::int32_t {
    Gladiator01 = 0,
    Assassin01 = 1,
    Archer01 = 2,
    Wizard02 = 3,
    Gladiator02 = 4,
    Assassin02 = 5,
    Archer02 = 6,
    Wizard03 = 7,
    Gladiator03 = 8,
    Assassin03 = 9,
    Archer03 = 10,
    Wizard01 = 11,
    UpdateMercenary01 = 12,
    UpdateMercenary02 = 13,
    UpdateMercenary03 = 14,
    UpdateMercenary04 = 15,
    UpdateMercenary05 = 16,
    UpdateMercenary06 = 17,
    UpdateMercenary07 = 18,
    UpdateMercenary08 = 19,
    UpdateMercenary09 = 20,
    UpdateMercenary10 = 21,
    UpdateMercenary11 = 22,
    UpdateMercenary12 = 23,
    // Counts the reserved members as well, so a loop up to Max also visits 12 .. 23.
    Max = 24,
};

template <>
struct EnumNames<eMercenary> {
    static constexpr std::string_view typeName = "eMercenary";
    // Holds the 24 mercenaries, reserved ones included, plus Max.
    static constexpr std::array<EnumMember<eMercenary>, 25> members{{
        {"Gladiator01", eMercenary::Gladiator01},
        {"Assassin01", eMercenary::Assassin01},
        {"Archer01", eMercenary::Archer01},
        {"Wizard02", eMercenary::Wizard02},
        {"Gladiator02", eMercenary::Gladiator02},
        {"Assassin02", eMercenary::Assassin02},
        {"Archer02", eMercenary::Archer02},
        {"Wizard03", eMercenary::Wizard03},
        {"Gladiator03", eMercenary::Gladiator03},
        {"Assassin03", eMercenary::Assassin03},
        {"Archer03", eMercenary::Archer03},
        {"Wizard01", eMercenary::Wizard01},
        {"UpdateMercenary01", eMercenary::UpdateMercenary01},
        {"UpdateMercenary02", eMercenary::UpdateMercenary02},
        {"UpdateMercenary03", eMercenary::UpdateMercenary03},
        {"UpdateMercenary04", eMercenary::UpdateMercenary04},
        {"UpdateMercenary05", eMercenary::UpdateMercenary05},
        {"UpdateMercenary06", eMercenary::UpdateMercenary06},
        {"UpdateMercenary07", eMercenary::UpdateMercenary07},
        {"UpdateMercenary08", eMercenary::UpdateMercenary08},
        {"UpdateMercenary09", eMercenary::UpdateMercenary09},
        {"UpdateMercenary10", eMercenary::UpdateMercenary10},
        {"UpdateMercenary11", eMercenary::UpdateMercenary11},
        {"UpdateMercenary12", eMercenary::UpdateMercenary12},
        {"Max", eMercenary::Max},
    }};
};

} // namespace game
