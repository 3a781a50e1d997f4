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
    return families;
}

} // namespace game::ArtCatalog
