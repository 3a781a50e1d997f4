/*
 * Switches the shop camera along with the menu; as the camera is a separate object, deactivating
 * the menu alone would leave it on.
 */
#include "game/shop/ui_food_shop_menu.h"

#include "engine/core/game_object.h"

namespace game {

void UIFoodShopMenu::OnEnable() {
    if (engine::GameObject* camera = _shopCamera.Get()) camera->SetActive(true);
}

void UIFoodShopMenu::OnClose() {
    gameObject()->SetActive(false);
    if (engine::GameObject* camera = _shopCamera.Get()) camera->SetActive(false);
}

} // namespace game
