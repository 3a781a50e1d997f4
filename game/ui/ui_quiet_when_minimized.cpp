#include "game/ui/ui_quiet_when_minimized.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/stores.h"

namespace game {

bool UIQuietWhenMinimized::IsOn() { return engine::Stores::Prefs().GetInt(kPreferenceKey, 0) == 1; }

void UIQuietWhenMinimized::Switch() {
    if (engine::Status stored = engine::Stores::Prefs().SetInt(kPreferenceKey, IsOn() ? 0 : 1); !stored)
        engine::Log::Error(std::string(kPreferenceKey) + " not stored: " + stored.Message());
    Redraw();
}

void UIQuietWhenMinimized::OnEnable() { Redraw(); }

void UIQuietWhenMinimized::Redraw() const {
    if (engine::GameObject* check = _check.Get()) check->SetActive(IsOn());
}

} // namespace game
