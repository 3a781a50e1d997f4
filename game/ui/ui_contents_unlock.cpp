/*
 * Compares the reached stage with the unlock stage to drive the cover, the icon and the
 * announcement.
 */
#include "game/ui/ui_contents_unlock.h"

#include "game/data/game_data_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

void UIContentsUnLock::UpdateObject(int stage) {
    if (engine::GameObject* cover = _lockObject.Get()) cover->SetActive(stage < _unLockStage);
}

void UIContentsUnLock::UpdateStage(int stage) {
    // Only the exact stage passes: with an unlock stage of 10, stage 11 announces nothing, though
    // UpdateObject(11) still uncovers.
    if (stage != _unLockStage) return;
    UpdateObject(stage);
    if (engine::GameObject* icon = _unLockIcon.Get()) icon->SetActive(true);
    if (_contentType == eLockContents::BottomMercenary) return;
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialog(GameDataManager::instance()->GetStringData(_stringId), _emotion, nullptr);
}

} // namespace game
