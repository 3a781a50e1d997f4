#pragma once
// What each weapon level looks like: its kind, its colours and its decorations, following the
// weapon names of the String table ("Wooden Stick" .. "Ultimate Starlight Holy Sword").
#include <cstdint>

namespace game {

enum class WeaponKind { Stick, Dagger, Sword, CurvedSword, Greatsword, FeatherBlade, Axe, Spear, Staff, Scepter, Scythe, Hammer, Trident, Horn };

// Decorations, combinable.
enum WeaponDecor : std::uint32_t {
    kDecorNone = 0,
    kDecorRust = 1u << 0,     // brown spots on the blade
    kDecorFire = 1u << 1,     // flame tongues along the blade
    kDecorFrost = 1u << 2,    // ice shards around it
    kDecorBolt = 1u << 3,     // lightning zigzags
    kDecorStars = 1u << 4,    // little stars on and around it
    kDecorWings = 1u << 5,    // feathered wings at the guard
    kDecorCrown = 1u << 6,    // a crown for a guard
    kDecorMoon = 1u << 7,     // a crescent
    kDecorSun = 1u << 8,      // a sun disc with rays
    kDecorSparkle = 1u << 9,  // four-point twinkles
    kDecorScales = 1u << 10,  // dragon scales on the blade
    kDecorRunes = 1u << 11,   // a glowing fuller of rune dots
    kDecorClock = 1u << 12,   // a clock face on the guard
    kDecorLava = 1u << 13,    // glowing cracks
    kDecorRainbow = 1u << 14, // rainbow stripes across the blade
    kDecorWind = 1u << 15,    // swirling streaks
};

struct WeaponLook {
    WeaponKind kind;
    std::uint32_t blade;  // blade or head colour (0xRRGGBB)
    std::uint32_t trim;   // guard, collar and fittings
    std::uint32_t handle; // grip or shaft
    std::uint32_t glow;   // aura colour; 0 for none
    std::uint32_t decor;  // WeaponDecor flags
};

namespace WeaponLooks {
// Level 1 .. 65; levels outside clamp to the nearest.
const WeaponLook& Of(int level);
// The level band's tier colour (five levels a band): grey, green, blue, purple, orange, ...
std::uint32_t TierColour(int level);
int Band(int level);
} // namespace WeaponLooks

} // namespace game
