#pragma once
// The settings switch "frames a second": 60 (on) or 30 (off), stored. It limits what the window
// draws; a scene that asks for less (the puzzle's 30) keeps its own rate, and the game's logic
// keeps the same pace either way.
#include <string_view>

#include "engine/core/handle.h"
#include "game/ui/ui_preference_switch.h"

namespace engine {
class SpriteSwapper;
class Text;
} // namespace engine

namespace game {

class UIFrameRate final : public UIPreferenceSwitch {
public:
    // Stored preference, 60 or 30; absent reads 60.
    static constexpr std::string_view kPreferenceKey = "frame_rate";
    static constexpr int kHigh = 60;
    static constexpr int kLow = 30;
    static int Stored();
    // Makes the stored rate the engine's limit (at start and after each switch).
    static void Apply();

    UIFrameRate() : UIPreferenceSwitch(kPreferenceKey, kHigh, kLow, kHigh) {}

    engine::Handle<engine::SpriteSwapper> _switch;
    engine::Handle<engine::Text> _label; // "Setting_FrameRate" with the rate

private:
    void Redraw() const override;
    void Switched() override { Apply(); }
};

} // namespace game
