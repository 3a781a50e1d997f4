/*
 * Fills the Text component beside it; an empty id shows "[ERROR]", while without game data the
 * label keeps its present text.
 */
#include "game/frame/string_helper.h"

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"

namespace game {

void StringHelper::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    if (_stringID.empty()) {
        text->SetText("[ERROR]");
        return;
    }
    if (const GameDataManager* data = GameDataManager::instance()) text->SetText(data->GetStringData(_stringID));
}

} // namespace game
