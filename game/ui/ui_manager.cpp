#include "game/ui/ui_manager.h"

#include "engine/core/log.h"

namespace game {

void UIManager::ShowDialog(const std::string& str, Emotion, std::function<void()>) {
    // FIXME: the character dialog comes with the main-interface issue; until then the line is logged.
    engine::Log::Info("UIManager dialog: " + str);
}

} // namespace game

namespace game {

void UIManager::SetUiGroup(const std::string& className, engine::Object* obj) { _uiGroups.try_emplace(className, obj); }

engine::Object* UIManager::GetUiGroup(const std::string& className) const {
    const auto it = _uiGroups.find(className);
    return it == _uiGroups.end() ? nullptr : it->second.Get();
}

} // namespace game
