/*
 * Flips a two-valued preference, reading the store afresh each time instead of remembering a
 * state.
 */
#include "game/ui/ui_preference_switch.h"

#include <string>

#include "engine/core/log.h"
#include "engine/store/stores.h"

namespace game {

// A stored value that is neither _on nor _off counts as off.
bool UIPreferenceSwitch::IsOnNow() const { return engine::Stores::Prefs().GetInt(_key, _fallback) == _on; }

void UIPreferenceSwitch::Switch() {
    if (engine::Status stored = engine::Stores::Prefs().SetInt(_key, IsOnNow() ? _off : _on); !stored)
        engine::Log::Error(std::string(_key) + " not stored: " + stored.Message());
    Switched();
    Redraw();
}

} // namespace game
