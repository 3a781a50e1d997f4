/*
 * Switches the overlay and registers it as the current one while it lives.
 */
#include "game/ui/ui_connecting.h"

namespace game {

void UIConnecting::Show(bool show) {
    if (engine::GameObject* overlay = _thisObj.Get()) overlay->SetActive(show);
}

void UIConnecting::Awake() {
    _instance = this;
    SetCurrent(this);
    Show(false);
}

void UIConnecting::OnDestroy() {
    // A newer overlay that has taken over stays registered.
    if (Current() == this) SetCurrent(nullptr);
}

} // namespace game
