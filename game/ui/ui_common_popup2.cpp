/*
 * Makes the popup reachable through `instance()` and starts it hidden.
 */
#include "game/ui/ui_common_popup2.h"

namespace game {

void UICommonPopup2::Awake() {
    _instance = this;
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

} // namespace game
