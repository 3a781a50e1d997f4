#include "game/ui/ui_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "game/data/game_data_manager.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/ui/ui_dialog.h"

namespace game {

void UIManager::Start() {
    if (UIDialog* dialog = _playerDialog.Get()) dialog->gameObject()->SetActive(false);
    if (MergeManager* board = MergeManager::instance()) board->Init();
}

void UIManager::ShowDialog(const std::string& str, Emotion emotion, std::function<void()> endAction) {
    UIDialog* dialog = _playerDialog.Get();
    const SaveData* save = SaveData::instance();
    if (!dialog || !save) return;
    dialog->MyDialog(GameDataManager::instance()->myName(), str, save->CurrentSelectCloth, save->CurrentSelectHair,
                     emotion, std::move(endAction));
}

void UIManager::ShowDialog(std::vector<std::string> str, int bodyIndex, int hairIndex, std::vector<Emotion> emotion,
                           std::function<void()> endAction) {
    if (UIDialog* dialog = _playerDialog.Get())
        dialog->ListDialog(GameDataManager::instance()->myName(), std::move(str), bodyIndex, hairIndex,
                           std::move(emotion), std::move(endAction));
}

void UIManager::ShowSelectDialog(const std::string& str, Emotion emotion, std::function<void()> endAction) {
    UIDialog* dialog = _selectDialog.Get();
    const SaveData* save = SaveData::instance();
    if (!dialog || !save) return;
    dialog->SelectDialog(GameDataManager::instance()->myName(), str, save->CurrentSelectCloth, save->CurrentSelectHair,
                         emotion, std::move(endAction));
}

} // namespace game

namespace game {

void UIManager::SetUiGroup(const std::string& className, engine::Object* obj) { _uiGroups.try_emplace(className, obj); }

engine::Object* UIManager::GetUiGroup(const std::string& className) const {
    const auto it = _uiGroups.find(className);
    return it == _uiGroups.end() ? nullptr : it->second.Get();
}

} // namespace game
