/*
 * Cycles a speed mode kept in the preferences, which OnClick writes and SetSpeed reads back to set
 * the engine's time scale and light one of three indicators.
 */
#include "game/shop/ui_game_speed.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"

namespace game {
namespace {

// A missing row gives normal speed rather than a scale of 0, which would stop game time.
float Constant(const char* key) {
    const ConstantsData* data = GameDataManager::instance()->GetConstantsData(key);
    return data ? data->Value : 1.0f;
}

} // namespace

std::optional<float> UIGameSpeed::StoredTimeScale() {
    switch (engine::Stores::Prefs().GetInt(kSpeedKey, 0)) {
    case 0: return 1.0f;
    case 1: return Constant("GameSpeedValue");
    case 2: return Constant("GameSpeedx3Value");
    default: return std::nullopt;
    }
}

void UIGameSpeed::SetSpeed() {
    const std::optional<float> scale = StoredTimeScale();
    if (!scale) return;
    const int mode = engine::Stores::Prefs().GetInt(kSpeedKey, 0);
    engine::Time::SetTimeScale(*scale);
    const auto show = [](const engine::Handle<engine::GameObject>& indicator, bool shown) {
        if (engine::GameObject* object = indicator.Get()) object->SetActive(shown);
    };
    show(_x1, mode == 0);
    show(_x2, mode == 1);
    show(_x3, mode == 2);
}

void UIGameSpeed::OnClick() {
    const int mode = engine::Stores::Prefs().GetInt(kSpeedKey, 0);
    // Wraps after 2. A stored value above 2 also goes to 0, so a tap brings it back into range.
    const int next = mode + 1 > 2 ? 0 : mode + 1;
    if (engine::Status stored = engine::Stores::Prefs().SetInt(kSpeedKey, next); !stored)
        engine::Log::Error("UIGameSpeed: the speed is not stored: " + stored.Message());
    SetSpeed();
}

} // namespace game
