#include "game/ui/ui_manager.h"

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/ui/ui_dialog.h"

namespace game {

void UIManager::ShowDialog(const std::string& str, Emotion, std::function<void()>) {
    // FIXME: the character dialog comes with the main-interface issue; until then the line is logged.
    engine::Log::Info("UIManager dialog: " + str);
}

} // namespace game

namespace game {

void UIManager::ShowSelectDialog(const std::string& str, Emotion emotion, std::function<void()> endAction) {
    UIDialog* dialog = _selectDialog.Get();
    const SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    if (!dialog || !save) {
        engine::Log::Info("UIManager dialog: " + str);
        return;
    }
    dialog->SelectDialog(data ? data->myName() : std::string(), str, save->CurrentSelectCloth, save->CurrentSelectHair,
                         emotion, std::move(endAction));
}

void UIManager::SetUiGroup(const std::string& className, engine::Object* obj) { _uiGroups.try_emplace(className, obj); }

engine::Object* UIManager::GetUiGroup(const std::string& className) const {
    const auto it = _uiGroups.find(className);
    return it == _uiGroups.end() ? nullptr : it->second.Get();
}

} // namespace game
