#pragma once
// One weapon level of the Weapon table.
#include <cstdint>
#include <string>

namespace game {

struct WeaponData {
    int Level = 0;
    std::string Weapon_Resource_Image;  // skin of the weapon part on the hero's model
    std::string Weapon_Icon_Image;      // icon sprite path
    std::string Weapon_Name_StringID;
    std::string Material_Icon_Image;    // world sprite path (projectiles, puzzle tiles)
    float Weapon_MagicCasting_MinDmg = 0.0f;
    float Weapon_MagicCasting_MaxDmg = 0.0f;
    float Weapon_MagicCasting_CastingSpeed = 0.0f;
    float CriticalChance = 0.0f;
    float CriticalAddValue = 0.0f;
    std::int64_t Weapon_BuyCost = 0;
};

} // namespace game
