/*
 * Hides the three popups when the component awakes and shows one on request; a popup whose handle
 * resolves to nothing is skipped.
 */
#include "game/shop/ui_shop_popup.h"

#include "engine/core/game_object.h"

namespace game {

void UIShopPopup::Awake() {
    _instance = this;
    Hide(_gold);
    Hide(_gem);
    Hide(_heart);
}

void UIShopPopup::Show(const engine::Handle<engine::GameObject>& popup) {
    if (engine::GameObject* object = popup.Get()) object->SetActive(true);
}

void UIShopPopup::Hide(const engine::Handle<engine::GameObject>& popup) {
    if (engine::GameObject* object = popup.Get()) object->SetActive(false);
}

} // namespace game
