#pragma once
// Every sprite path the art generators draw, family by family: what tests walk and the
// contact-sheet tool lays out.
#include <string>
#include <vector>

namespace game {

struct ArtFamily {
    std::string name;               // e.g. "WeaponIcon"
    std::vector<std::string> paths; // in index order
};

namespace ArtCatalog {
std::vector<ArtFamily> Families();
}

} // namespace game
