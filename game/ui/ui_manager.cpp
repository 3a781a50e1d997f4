#include "game/ui/ui_manager.h"

#include "engine/core/log.h"

namespace game {

void UIManager::ShowDialog(const std::string& str, Emotion, std::function<void()>) {
    // FIXME: the character dialog comes with the main-interface issue; until then the line is logged.
    engine::Log::Info("UIManager dialog: " + str);
}

} // namespace game
