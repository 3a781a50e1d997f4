#include "game/art/art_catalog.h"

#include <functional>

#include "game/art/art_paths.h"

namespace game::ArtCatalog {

namespace {

ArtFamily Numbered(std::string name, int first, int last, const std::function<std::string(int)>& path) {
    ArtFamily family{std::move(name), {}};
    for (int i = first; i <= last; ++i) family.paths.push_back(path(i));
    return family;
}

} // namespace

std::vector<ArtFamily> Families() {
    using namespace ArtPaths;
    std::vector<ArtFamily> families;
    families.push_back(Numbered("WeaponIcon", 1, kWeaponCount, WeaponIcon));
    families.push_back(Numbered("WeaponSprite", 1, kWeaponCount, WeaponSprite));
    families.push_back(Numbered("HairIcon", 0, kCostumeCount - 1, HairIcon));
    families.push_back(Numbered("ClothIcon", 0, kCostumeCount - 1, ClothIcon));
    families.push_back(Numbered("PortraitBody", 0, kCostumeCount - 1, PortraitBody));
    families.push_back(Numbered("PortraitHairBack", 0, kCostumeCount - 1, PortraitHairBack));
    families.push_back(Numbered("PortraitHairFront", 0, kCostumeCount - 1, PortraitHairFront));
    ArtFamily faces{"PortraitFace", {}};
    for (const std::string_view emotion : kEmotionNames) faces.paths.push_back(PortraitFace(emotion));
    families.push_back(std::move(faces));
    return families;
}

} // namespace game::ArtCatalog
