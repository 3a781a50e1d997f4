/*
 * Checks how a sprite path is turned into an index. ArtPath::Number reads the digits between a
 * prefix and a suffix and holds them to a range, while ArtPath::NameIndex looks up what follows a
 * prefix in a list of names; both answer nullopt when the path does not fit.
 */
#include "game/art/art_path.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace game {
namespace {

TEST(ArtPathTest, NumberReadsOnlyPlainDecimalsInRange) {
    struct Case {
        std::string_view path;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"Weapon/Icon/Weapon_1", 1},     {"Weapon/Icon/Weapon_65", 65},     {"Weapon/Icon/Weapon_66", std::nullopt},
        {"Weapon/Icon/Weapon_0", std::nullopt}, {"Weapon/Icon/Weapon_07", std::nullopt}, {"Weapon/Icon/Weapon_+7", std::nullopt},
        {"Weapon/Icon/Weapon_", std::nullopt},  {"Weapon/Icon/Weapon_7x", std::nullopt}, {"Weapon/Icon/Weapon_99999999999", std::nullopt},
        {"Weapon/Sprite/Weapon_7", std::nullopt},
    };
    // Both ends of the range count: 1 and 65 are read, 0 and 66 are refused. A leading zero, a
    // sign or a trailing letter is refused too, and the eleven-digit number must give nullopt
    // although it does not fit an int.
    for (const Case& c : cases) EXPECT_EQ(ArtPath::Number(c.path, "Weapon/Icon/Weapon_", "", 1, 65), c.expected) << c.path;
    EXPECT_EQ(ArtPath::Number("Illust_Hair/hair12_f", "Illust_Hair/hair", "_f", 0, 15), 12);
    EXPECT_EQ(ArtPath::Number("Illust_Hair/hair0_f", "Illust_Hair/hair", "_f", 0, 15), 0);
    EXPECT_EQ(ArtPath::Number("Illust_Hair/hair12_b", "Illust_Hair/hair", "_f", 0, 15), std::nullopt);
    EXPECT_EQ(ArtPath::Number("Illust_Hair/hair_f", "Illust_Hair/hair", "_f", 0, 15), std::nullopt);
}

TEST(ArtPathTest, NameIndexFindsWholeNamesAfterThePrefix) {
    constexpr std::array<std::string_view, 3> names{"Archer01", "Archer02", "Wizard01"};
    EXPECT_EQ(ArtPath::NameIndex("Mercenary/Icon/Archer02", "Mercenary/Icon/", names), 1);
    // Archer0 begins two of the names and Archer021 continues one, so a comparison by prefix in
    // either direction would wrongly match.
    EXPECT_EQ(ArtPath::NameIndex("Mercenary/Icon/Archer0", "Mercenary/Icon/", names), std::nullopt);
    EXPECT_EQ(ArtPath::NameIndex("Mercenary/Icon/Archer021", "Mercenary/Icon/", names), std::nullopt);
    EXPECT_EQ(ArtPath::NameIndex("Mercenary/Sprite/Archer02", "Mercenary/Icon/", names), std::nullopt);
}

} // namespace
} // namespace game
