#pragma once
// The logo scene's first step: 60 frames per second and the logo music, unless music is
// switched off in the preferences.
#include <string>

#include "engine/core/component.h"

namespace game {

class LogoSound final : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    // The music played while the logo shows.
    std::string _clip;

protected:
    void Awake() override;
};

} // namespace game
