#pragma once
// The pages of the enchant menu.
namespace game {

enum class eUIEnchant : int {
    Normal = 0,
    Special = 1,
    Random = 2,
    Mercenary = 3,
};

} // namespace game
