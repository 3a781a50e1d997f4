/*
 * Reads the preference and draws its check mark; the static IsOn answers without a switch object.
 */
#include "game/ui/ui_quiet_when_minimized.h"

#include "engine/core/game_object.h"
#include "engine/store/stores.h"

namespace game {

bool UIQuietWhenMinimized::IsOn() { return engine::Stores::Prefs().GetInt(kPreferenceKey, 0) == 1; }

void UIQuietWhenMinimized::Redraw() const {
    if (engine::GameObject* check = _check.Get()) check->SetActive(IsOnNow());
}

} // namespace game
