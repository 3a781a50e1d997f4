#pragma once
// The frost magician: attacks as the shock magician does, without a release sound.
#include "game/battle/magician02.h"

namespace game {

class Magician03 final : public Magician02 {
protected:
    std::string_view ReleaseSound() const override { return {}; }
};

} // namespace game
