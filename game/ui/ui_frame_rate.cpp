/*
 * Turns the stored preference into one of two rates, which feeds the engine's limit, the switch
 * and its label.
 */
#include "game/ui/ui_frame_rate.h"

#include <string>

#include "engine/core/time.h"
#include "engine/store/stores.h"
#include "engine/ui/sprite_swapper.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"

namespace game {

// Any stored value other than 60 counts as 30, so 45 gives 30.
int UIFrameRate::Stored() { return engine::Stores::Prefs().GetInt(kPreferenceKey, kHigh) == kHigh ? kHigh : kLow; }

void UIFrameRate::Apply() { engine::Time::SetFrameRateLimit(Stored()); }

void UIFrameRate::Redraw() const {
    const int rate = Stored();
    if (engine::SpriteSwapper* toggle = _switch.Get()) toggle->SetState(rate == kHigh);
    const GameDataManager* data = GameDataManager::instance();
    // Without the data manager the label keeps its text.
    if (engine::Text* label = _label.Get(); label && data)
        label->SetText(Util_String::Format(data->GetStringData("Setting_FrameRate"), {std::to_string(rate)}));
}

} // namespace game
