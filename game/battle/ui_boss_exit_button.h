#pragma once
// The boss scene's give-up button: stops the game and asks; "yes" returns to "Main" (the price
// is not refunded), "no" resumes at the speed of the speed preference.
#include "engine/core/component.h"

namespace game {

class UIBossExitButton : public engine::Component {
public:
    void OnClick();
};

} // namespace game
