#pragma once
// The settings switch "quiet when minimised": the game runs on while its window is minimised
// (it is an idle game), and with this stored preference on, the executable silences it meanwhile.
#include <string_view>

#include "engine/core/handle.h"
#include "game/ui/ui_preference_switch.h"

namespace game {

class UIQuietWhenMinimized final : public UIPreferenceSwitch {
public:
    // Stored preference, 0 or 1; absent reads 0 (sound goes on).
    static constexpr std::string_view kPreferenceKey = "quiet_when_minimized";
    static bool IsOn();

    UIQuietWhenMinimized() : UIPreferenceSwitch(kPreferenceKey, 1, 0, 0) {}

    // The check mark, shown while the switch is on.
    engine::Handle<engine::GameObject> _check;

private:
    void Redraw() const override;
};

} // namespace game
