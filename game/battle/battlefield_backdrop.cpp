/*
 * Checks the saved stage every frame but sets the sprite only when the stage differs from the one
 * last shown.
 */
#include "game/battle/battlefield_backdrop.h"

#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"

namespace game {
namespace {
constexpr int kTableStages = 2000;
} // namespace

std::string BattlefieldBackdrop::BackgroundOf(int stage) {
    const GameDataManager* data = GameDataManager::instance();
    if (!data || stage < 1) return {};
    // Stages count from 1 and rows from 0: stage 2000 reads row 1999, and stage 2001 wraps to row
    // 0.
    const StageData* row = data->GetStageData((stage - 1) % kTableStages);
    return row ? row->BgResourceImage : std::string();
}

void BattlefieldBackdrop::ShowStage() {
    const SaveData* save = SaveData::instance();
    engine::Image* image = _image.Get();
    if (!save || !image || save->Stage == _shownStage) return;
    _shownStage = save->Stage;
    if (const std::string path = BackgroundOf(_shownStage); !path.empty()) image->SetSprite(path);
}

} // namespace game
