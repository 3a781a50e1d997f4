#pragma once
// The two tabs of the dressing room's inventory.
namespace game {

enum class eInventoryTab : int {
    Cloth = 0,
    Hair = 1,
    MAX = 2,
};

} // namespace game
