/*
 * Spells sprite paths from an index or a name. Most builders go through Join, or through Numbered,
 * which adds a decimal number and an optional suffix to it. Nothing here checks that an index or
 * name exists, so callers must stay within the ranges and tables of the header; only the monster
 * look has a fallback.
 */
#include "game/art/art_paths.h"

namespace game::ArtPaths {
namespace {

// Copies the prefix into an owned string first, so the result does not depend on the lifetime of
// either view.
std::string Join(std::string_view prefix, std::string_view name) {
    std::string path(prefix);
    path += name;
    return path;
}

// The number is written without padding, the only form ArtPath::Number reads back.
std::string Numbered(std::string_view prefix, int number, std::string_view suffix = {}) {
    std::string path = Join(prefix, std::to_string(number));
    path += suffix;
    return path;
}

} // namespace

std::string WeaponIcon(int level) { return Numbered("Weapon/Icon/Weapon_", level); }
std::string WeaponSprite(int level) { return Numbered("Weapon/Sprite/Weapon_", level); }
std::string HairIcon(int index) { return Numbered("Costume/Hair/Hair_", index); }
std::string ClothIcon(int index) { return Numbered("Costume/Cloth/Cloth_", index); }
std::string MaterialIcon(int index) { return Numbered("Material/Icon/Material_", index); }
std::string PetIcon(int index) { return Numbered("Pet/Icon/Pet_", index); }
std::string EnchantIcon(std::string_view kind) { return Join("Enchant/Icon/", kind); }

std::string PortraitBody(int clothIndex) { return Numbered("Illust_Body/body_", clothIndex); }
// Hair layers put the number in the middle, with no underscore before it: index 3 gives
// "Illust_Hair/hair3_f".
std::string PortraitHairFront(int hairIndex) { return Numbered("Illust_Hair/hair", hairIndex, "_f"); }
std::string PortraitHairBack(int hairIndex) { return Numbered("Illust_Hair/hair", hairIndex, "_b"); }
std::string PortraitFace(std::string_view emotion) { return Join("Illust_Emotion/", emotion); }

std::string MercenaryIcon(std::string_view member) { return Join("Mercenary/Icon/", member); }
std::string MercenarySprite(std::string_view member) { return Join("Mercenary/Sprite/", member); }
std::string MercenaryAttackSprite(std::string_view member) { return Join("Mercenary/Attack/", member); }

// Four parts joined by slashes; for example Body, Cloth_3, the idle name and frame 0 give
// "Skeleton/Body/Cloth_3/01. Idle/0".
std::string HeroPart(std::string_view data, std::string_view skin, std::string_view animation, int frame) {
    std::string path = Join("Skeleton/", data);
    path += '/';
    path += skin;
    path += '/';
    path += animation;
    path += '/';
    path += std::to_string(frame);
    return path;
}

std::string MonsterIcon(std::string_view name) { return Join("Icon_Monster/", name); }
std::string MonsterSprite(std::string_view name) { return Join("Monster/Sprite/", name); }
std::string MonsterLookSprite(std::string_view name, int look) {
    // Look 0 and anything outside 1 .. 4 fall back to the plain sprite, so a bad look still yields
    // a usable path. Look 2 of Bat gives "Monster/Sprite/Bat~2".
    if (look <= 0 || look >= kMonsterLooks) return MonsterSprite(name);
    return MonsterSprite(name) + "~" + std::to_string(look);
}
std::string MonsterFlashSprite(std::string_view name) { return Join("Monster/Flash/", name); }

std::string MenuIcon(std::string_view menu) { return Join("UI/Menu/Icon/", menu); }

std::string StageBackground(int stage) { return Numbered("Background/Stage_", stage); }

// `frame` counts from 0 and is not checked against the effect's frame count.
std::string Effect(std::string_view name, int frame) {
    std::string path = Join("Effect/", name);
    path += '/';
    path += std::to_string(frame);
    return path;
}

} // namespace game::ArtPaths
