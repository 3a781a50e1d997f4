#pragma once
// Scene data of the main scene's menus: the places of the weapon, enchant and mercenary menus
// in the board band (their own scene data fills them; my room and the shop are canvases made from
// their templates while shown), and the bottom tab bar. Wires the menu switch of the UIManager.
// Call while the scene is built.
#include <array>

#include "game/ui/e_menu.h"

namespace engine {
class GameObject;
}

namespace game {

class UIBottomTab;
class UIManager;

class MainMenusBuilder {
public:
    static constexpr const char* kWeaponMenu = "WeaponMenu";
    static constexpr const char* kEnchantMenu = "EnchantMenu";
    static constexpr const char* kMercenaryMenu = "MercenaryMenu";

    struct Menus {
        engine::GameObject* weaponMenu = nullptr;
        engine::GameObject* enchantMenu = nullptr;
        engine::GameObject* mercenaryMenu = nullptr;
        UIBottomTab* bottomTab = nullptr;
        // The tab buttons in menu order ("Tab_Weapon" ...).
        std::array<engine::GameObject*, kMenuCount> tabs{};
    };

    static Menus Build(UIManager& ui, engine::GameObject* boardPlace, engine::GameObject* bottomMenuPlace);
    // "Tab_" + the menu's name.
    static const char* TabName(eMenu menu);
};

} // namespace game
