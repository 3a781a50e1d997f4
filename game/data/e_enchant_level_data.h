/*
 * Numbers the enchantment kinds in four blocks of six and pairs each number with its text name.
 * EnchantDataTable reads its dictionary key as this type, and look-ups of enchantment records go
 * by it. The enum and the name array are separate lists, so a member added to one has to be added
 * to the other.
 */
#pragma once
// Enchantment kinds; the values also key the saved enchantment levels.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// Each block runs attack, critical attack, critical chance, then three Temp members, so value / 6
// gives the block and value % 6 the place in it: MercenaryCriAttack is 19, block 3, place 1.
// Renumbering breaks this pattern and ties saved levels to other kinds.
enum class eEnchantLevelData : std::int32_t {
    NormalAttack = 0,
    NormalCriAttack = 1,
    NormalCriChance = 2,
    NormalTemp1 = 3,
    NormalTemp2 = 4,
    NormalTemp3 = 5,
    SpecialAttack = 6,
    SpecialCriAttack = 7,
    SpecialCriChance = 8,
    SpecialTemp1 = 9,
    SpecialTemp2 = 10,
    SpecialTemp3 = 11,
    RandomAttack = 12,
    RandomCriAttack = 13,
    RandomCriChance = 14,
    RandomTemp1 = 15,
    RandomTemp2 = 16,
    RandomTemp3 = 17,
    MercenaryAttack = 18,
    MercenaryCriAttack = 19,
    MercenaryCriChance = 20,
    MercenaryTemp1 = 21,
    MercenaryTemp2 = 22,
    MercenaryTemp3 = 23,
    // One past the last kind, so it equals the number of kinds.
    Max = 24,
};

template <>
struct EnumNames<eEnchantLevelData> {
    static constexpr std::string_view typeName = "eEnchantLevelData";
    // The size counts the 24 kinds plus Max; a further row without a larger size does not compile.
    static constexpr std::array<EnumMember<eEnchantLevelData>, 25> members{{
        {"NormalAttack", eEnchantLevelData::NormalAttack},
        {"NormalCriAttack", eEnchantLevelData::NormalCriAttack},
        {"NormalCriChance", eEnchantLevelData::NormalCriChance},
        {"NormalTemp1", eEnchantLevelData::NormalTemp1},
        {"NormalTemp2", eEnchantLevelData::NormalTemp2},
        {"NormalTemp3", eEnchantLevelData::NormalTemp3},
        {"SpecialAttack", eEnchantLevelData::SpecialAttack},
        {"SpecialCriAttack", eEnchantLevelData::SpecialCriAttack},
        {"SpecialCriChance", eEnchantLevelData::SpecialCriChance},
        {"SpecialTemp1", eEnchantLevelData::SpecialTemp1},
        {"SpecialTemp2", eEnchantLevelData::SpecialTemp2},
        {"SpecialTemp3", eEnchantLevelData::SpecialTemp3},
        {"RandomAttack", eEnchantLevelData::RandomAttack},
        {"RandomCriAttack", eEnchantLevelData::RandomCriAttack},
        {"RandomCriChance", eEnchantLevelData::RandomCriChance},
        {"RandomTemp1", eEnchantLevelData::RandomTemp1},
        {"RandomTemp2", eEnchantLevelData::RandomTemp2},
        {"RandomTemp3", eEnchantLevelData::RandomTemp3},
        {"MercenaryAttack", eEnchantLevelData::MercenaryAttack},
        {"MercenaryCriAttack", eEnchantLevelData::MercenaryCriAttack},
        {"MercenaryCriChance", eEnchantLevelData::MercenaryCriChance},
        {"MercenaryTemp1", eEnchantLevelData::MercenaryTemp1},
        {"MercenaryTemp2", eEnchantLevelData::MercenaryTemp2},
        {"MercenaryTemp3", eEnchantLevelData::MercenaryTemp3},
        {"Max", eEnchantLevelData::Max},
    }};
};

} // namespace game
