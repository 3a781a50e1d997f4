#include "game/art/weapon_looks.h"

#include <algorithm>
#include <array>

namespace game::WeaponLooks {

namespace {

using K = WeaponKind;

constexpr std::array<WeaponLook, 65> kLooks{{
    {K::Stick, 0xA8743F, 0x7A5230, 0x8A5A2B, 0, kDecorNone},                      // 1 wooden stick
    {K::Dagger, 0x9C8F80, 0x6E4A2E, 0x5A3A22, 0, kDecorRust},                     // 2 rusty dagger
    {K::Sword, 0xC9CED6, 0x9A6B3C, 0x6B4426, 0, kDecorNone},                      // 3 apprentice sword
    {K::Sword, 0xE08A52, 0xB8642F, 0x5B3A24, 0, kDecorNone},                      // 4 copper
    {K::Sword, 0xD2A55A, 0x9C7330, 0x4C3322, 0, kDecorNone},                      // 5 bronze
    {K::Sword, 0xB4BAC4, 0x6F747D, 0x3E3A48, 0, kDecorNone},                      // 6 iron
    {K::Sword, 0xD9E2EE, 0x7D8A9C, 0x2F3F66, 0, kDecorNone},                      // 7 steel
    {K::Greatsword, 0xE4EAF2, 0xE2B33C, 0x2B4C8C, 0, kDecorNone},                 // 8 knight's longsword
    {K::Sword, 0xEEF2F8, 0xB7C2D3, 0x5C4A8A, 0, kDecorNone},                      // 9 silver
    {K::Sword, 0xF6FAFF, 0xC9D6EA, 0x4870B8, 0xBFE4FF, kDecorSparkle},            // 10 gleaming silver
    {K::Sword, 0xFF7A3A, 0xB8332A, 0x4A2320, 0xFF9A3C, kDecorFire},               // 11 flame
    {K::Dagger, 0xBFF2FF, 0x7ACDE8, 0x3C6F9E, 0x9EE8FF, kDecorFrost},             // 12 ice spike
    {K::Dagger, 0xFFE55A, 0x8A7CFF, 0x3A3470, 0xFFF07A, kDecorBolt},              // 13 lightning dagger
    {K::CurvedSword, 0xD8FFE6, 0x5CCB8E, 0x2E6E58, 0xB2FFD2, kDecorWind},         // 14 wind blade
    {K::Axe, 0x8C6A44, 0x6AA04A, 0x5A3E26, 0xB4E07A, kDecorNone},                 // 15 earth axe
    {K::Sword, 0xFFD24A, 0xD08F1E, 0x7A2E2E, 0xFFE27A, kDecorSparkle},            // 16 golden
    {K::Sword, 0xF0435A, 0xE8B448, 0x4A1E2E, 0xFF6A80, kDecorNone},               // 17 ruby
    {K::Spear, 0x3A7CF0, 0xD9DEE8, 0x3E4A7A, 0x7AAEFF, kDecorNone},               // 18 sapphire spear
    {K::Staff, 0x3FD884, 0xD9B45A, 0x6A4A2A, 0x7AFFB0, kDecorNone},               // 19 emerald staff
    {K::Scythe, 0xB06AF0, 0x5A3A7A, 0x3A2A4A, 0xD2A0FF, kDecorNone},              // 20 amethyst scythe
    {K::Sword, 0xC8F4FF, 0x9AD0F0, 0x5A6AA8, 0xE0F8FF, kDecorSparkle | kDecorRunes}, // 21 crystal
    {K::Dagger, 0x2E3A8A, 0xF0D060, 0x1E2250, 0x9AA8FF, kDecorStars},             // 22 starlight dagger
    {K::CurvedSword, 0xDCE8FF, 0xA8B8E0, 0x34407A, 0xC8D8FF, kDecorMoon},         // 23 moonlight
    {K::Spear, 0xFFE070, 0xFF9E2A, 0xB86A1E, 0xFFE89A, kDecorSun},                // 24 sunbeam lance
    {K::Sword, 0xFFFFFF, 0xF0C040, 0x6A3AA0, 0xFFD0F0, kDecorRainbow},            // 25 rainbow
    {K::Staff, 0x4A9CFF, 0xE0C060, 0x7A4E2A, 0x8AC8FF, kDecorStars},              // 26 wizard's staff
    {K::Scepter, 0x5AE07A, 0xF0C44A, 0xE0B040, 0xA8FFB8, kDecorNone},             // 27 sage's scepter
    {K::Sword, 0x3EA86A, 0xC8A040, 0x2E4A30, 0x8AE0A0, kDecorScales},             // 28 dragonscale
    {K::Horn, 0xF4EAD0, 0x9A3A2A, 0x5A2A22, 0xFFB080, kDecorNone},                // 29 dragon fang
    {K::FeatherBlade, 0xFF6A2A, 0xFFD04A, 0x8A2A1E, 0xFFA040, kDecorFire},        // 30 phoenix feather
    {K::Spear, 0xE8E0D0, 0xB8864A, 0x6A4A30, 0xFFF0C8, kDecorWings},              // 31 griffin wing spear
    {K::Horn, 0xFFF0FA, 0xF0A8D8, 0xC88AE0, 0xFFC8F0, kDecorSparkle},             // 32 unicorn horn
    {K::Sword, 0xB8E4F4, 0x6AA8C8, 0x2A4A6A, 0xA0E8FF, kDecorRunes},              // 33 mithril
    {K::Axe, 0x3E8A8A, 0x2A5A6A, 0x2A2A3A, 0x7AE0E0, kDecorRunes},                // 34 adamant axe
    {K::Sword, 0xFFA83A, 0xC85A1E, 0x3A2A2A, 0xFFC87A, kDecorRunes},              // 35 orichalcum
    {K::Hammer, 0x9AA4B8, 0xFFD83A, 0x4A3A5A, 0xFFF07A, kDecorBolt},              // 36 thunder hammer
    {K::Trident, 0x3AA8E8, 0xE0E8F0, 0x2A4A7A, 0x8AD8FF, kDecorBolt},             // 37 storm trident
    {K::Greatsword, 0x3A2A2A, 0xFF6A1E, 0x2A1E1E, 0xFF7A2A, kDecorLava},          // 38 volcano greatsword
    {K::Sword, 0x9AE8FF, 0xE0F8FF, 0x3A6AA0, 0xC0F4FF, kDecorFrost},              // 39 glacier
    {K::Scythe, 0x3A1E5A, 0x7A3AB0, 0x1E1428, 0xA050FF, kDecorRunes},             // 40 abyssal scythe
    {K::Dagger, 0x2A2438, 0x8A3ACA, 0x141020, 0xB060FF, kDecorNone},              // 41 shadow dagger
    {K::Sword, 0xFFFCEA, 0xFFD24A, 0xF0F0FF, 0xFFF4B0, kDecorSun | kDecorSparkle}, // 42 holy sword of light
    {K::Sword, 0xF4F8FF, 0xE0C060, 0xA8C8F0, 0xFFFFFF, kDecorWings},              // 43 angel wing
    {K::Sword, 0xD8DCE4, 0xC82A3A, 0x2A1E24, 0xFF4A5A, kDecorRunes},              // 44 demon hunter
    {K::Sword, 0xFFE08A, 0xF0B030, 0x8A1E3A, 0xFFE8A0, kDecorCrown},              // 45 king's sword
    {K::Scepter, 0xA04AE0, 0xF0C040, 0xE0B040, 0xD8A0FF, kDecorCrown},            // 46 emperor's scepter
    {K::Sword, 0xE0ECFF, 0xF0C040, 0x2A5AC8, 0x9AC8FF, kDecorSparkle},            // 47 hero's sword
    {K::Spear, 0xF0C040, 0xC8302A, 0x8A1E1E, 0xFFD870, kDecorSparkle | kDecorRunes}, // 48 legendary spear
    {K::Sword, 0x5AE0D0, 0xA060F0, 0x3A2A6A, 0x9AF0FF, kDecorRunes | kDecorStars}, // 49 mythic blade
    {K::Staff, 0xC05AF0, 0x5A3AA0, 0x2A1E4A, 0xFF8AE8, kDecorStars},              // 50 nebula staff
    {K::Hammer, 0x6A5A5A, 0xFF8A2A, 0x3A2A2A, 0xFF9A3A, kDecorFire | kDecorLava},   // 51 meteor hammer
    {K::Sword, 0x7AC8FF, 0xE0F0FF, 0x2A3A8A, 0xA8E0FF, kDecorStars | kDecorWind},   // 52 comet blade
    {K::Sword, 0x1E2A6A, 0xE0E8FF, 0x141A40, 0x8A9AFF, kDecorStars | kDecorSparkle}, // 53 milky way
    {K::Spear, 0xFFD040, 0xFF7A1E, 0xE0A030, 0xFFE070, kDecorSun | kDecorRunes},    // 54 sun god's spear
    {K::Staff, 0xE8F0FF, 0xB8C8E8, 0x5A6A9A, 0xD0E0FF, kDecorMoon | kDecorStars},   // 55 moon goddess staff
    {K::Sword, 0xE0B46A, 0x8A6A3A, 0x3A2A1E, 0xFFE0A0, kDecorClock | kDecorRunes},  // 56 blade of time
    {K::Scythe, 0x5AE8FF, 0xC05AF0, 0x2A1E4A, 0xA0F0FF, kDecorStars | kDecorRunes}, // 57 scythe of dimensions
    {K::Sword, 0xFF4A4A, 0xFFD04A, 0x5A1E1E, 0xFF8A6A, kDecorRunes | kDecorSparkle}, // 58 sword of destiny
    {K::Staff, 0x7AE05A, 0xF0D060, 0x6A4A2A, 0xD8FF8A, kDecorSun | kDecorSparkle},  // 59 staff of creation
    {K::Greatsword, 0x1E1420, 0xE02A2A, 0x140A10, 0xFF2A3A, kDecorLava | kDecorRunes}, // 60 greatsword of the end
    {K::Sword, 0xE8D0FF, 0x9A5AF0, 0x3A1E6A, 0xD8A8FF, kDecorRunes | kDecorSparkle | kDecorStars}, // 61 infinity
    {K::Scepter, 0xFFFFF0, 0xFFE07A, 0xF0F0FF, 0xFFFFC0, kDecorSun | kDecorSparkle}, // 62 eternal light
    {K::Sword, 0xFFE89A, 0xFFC030, 0xC8302A, 0xFFE070, kDecorCrown | kDecorSparkle}, // 63 radiant crown blade
    {K::Greatsword, 0xE8ECF8, 0x9A5AE0, 0x2A1E4A, 0xE0C0FF, kDecorCrown | kDecorRunes}, // 64 sovereign's blade
    {K::Sword, 0xFFFFFF, 0xFFD24A, 0x4A5AC8, 0xFFFFFF, kDecorWings | kDecorStars | kDecorRainbow}, // 65 ultimate
}};

// One tier colour a band of five levels, climbing through the usual rarity hues.
constexpr std::array<std::uint32_t, 13> kTierColours{0xB8B8B8, 0x6ACB5A, 0x3AB0C8, 0x3A7CF0, 0x7A5AF0, 0xB050E0, 0xE050B0,
                                                     0xF04A4A, 0xFF8A2A, 0xFFC830, 0xFFF07A, 0x7AFFF0, 0xFFFFFF};

} // namespace

const WeaponLook& Of(int level) { return kLooks[static_cast<std::size_t>(std::clamp(level, 1, 65) - 1)]; }

int Band(int level) { return (std::clamp(level, 1, 65) - 1) / 5; }

std::uint32_t TierColour(int level) { return kTierColours[static_cast<std::size_t>(Band(level))]; }

} // namespace game::WeaponLooks
