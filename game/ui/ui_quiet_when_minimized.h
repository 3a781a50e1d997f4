#pragma once
// The settings switch "quiet when minimised": the game runs on while its window is minimised
// (it is an idle game), and with this stored preference on, the executable silences it meanwhile.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIQuietWhenMinimized final : public engine::Component {
public:
    // Stored preference, 0 or 1; absent reads 0 (sound goes on).
    static constexpr std::string_view kPreferenceKey = "quiet_when_minimized";
    static bool IsOn();

    // The check mark, shown while the switch is on.
    engine::Handle<engine::GameObject> _check;

    void Switch();

protected:
    void OnEnable() override;

private:
    void Redraw() const;
};

} // namespace game
