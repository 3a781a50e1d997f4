/*
 * Builds the bottom tab bar and the empty places that the main scene's menus are shown in. Build
 * makes three hidden places over the board band, hands them to the UIManager, then lays out one
 * tab per menu index. A tab's click carries just that index to SelectMenu, so the tab names, the
 * icon names, the highlights in _listTab and Menus::tabs all have to keep the same eMenu order.
 */
#include "game/scenes/main_menus_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_bottom_tab.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kMenuTabWidth = 144;
constexpr float kMenuTabHeight = 132;
constexpr float kIconSize = 92;
constexpr std::array<const char*, kMenuCount> kTabNames{"Tab_Weapon", "Tab_Enchant", "Tab_MyRoom", "Tab_Mercenary",
                                                      "Tab_Shop"};

GameObject* MenuPlace(GameObject* boardPlace, const char* name) {
    GameObject* place = UiBuilder::Fill(boardPlace, name);
    // Hidden from the start, because the three places fill the same rectangle and would otherwise
    // lie over each other.
    place->SetActive(false);
    return place;
}

} // namespace

const char* MainMenusBuilder::TabName(eMenu menu) { return kTabNames[static_cast<std::size_t>(menu)]; }

MainMenusBuilder::Menus MainMenusBuilder::Build(UIManager& ui, GameObject* boardPlace, GameObject* bottomMenuPlace) {
    Menus menus;
    menus.weaponMenu = MenuPlace(boardPlace, kWeaponMenu);
    menus.enchantMenu = MenuPlace(boardPlace, kEnchantMenu);
    menus.mercenaryMenu = MenuPlace(boardPlace, kMercenaryMenu);
    ui._weaponMenuObject = menus.weaponMenu;
    ui._enchantMenuObject = menus.enchantMenu;
    ui._mercenaryMenuObject = menus.mercenaryMenu;

    GameObject* bar = UiBuilder::Fill(bottomMenuPlace, "BottomTab");
    UiBuilder::AddImage(bar, ArtPaths::kMenuBar);
    menus.bottomTab = bar->AddComponent<UIBottomTab>();
    // The click runs long after this function returns, so it holds a handle and does nothing once
    // the manager is gone.
    const engine::Handle<UIManager> target = &ui;
    for (int i = 0; i < kMenuCount; ++i) {
        // Offset from the bar's centre: i = 0 gives -288, i = 2 gives 0 and i = 4 gives 288. The 2
        // is the middle index of five tabs and has to change with kMenuCount.
        const float x = (static_cast<float>(i) - 2) * kMenuTabWidth;
        GameObject* tab = UiBuilder::Node(bar, kTabNames[static_cast<std::size_t>(i)], {0.5f, 0.5f}, {x, 0},
                                          {kMenuTabWidth - 4, kMenuTabHeight});
        UiBuilder::AddButton(tab, ArtPaths::kMenuTab, "", 1, engine::Color::White(), [target, i] {
            if (UIManager* manager = target.Get()) manager->SelectMenu(i);
        });
        GameObject* highlight = UiBuilder::Fill(tab, "Highlight");
        engine::Image* selected = UiBuilder::AddImage(highlight, ArtPaths::kMenuTabSelected);
        selected->SetRaycastTarget(false);
        menus.bottomTab->_listTab.push_back(selected);
        GameObject* icon = UiBuilder::Node(tab, "Icon", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
        UiBuilder::AddImage(icon, ArtPaths::MenuIcon(ArtPaths::kMenuNames[static_cast<std::size_t>(i)]))
            ->SetRaycastTarget(false);
        menus.tabs[static_cast<std::size_t>(i)] = tab;
    }
    // One bar serves both the start-up reset and every switch.
    ui._bottomTab = menus.bottomTab;
    ui._bottonTab = menus.bottomTab;
    return menus;
}

} // namespace game
