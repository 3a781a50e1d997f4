#pragma once
// Scene data of the logo scene, the first scene of the game: the long-lived managers, the logo
// music, the title screen with the start button, the first-run name entry, the update check
// and the common popups it speaks through.
#include <string_view>

namespace game {

class LogoScene {
public:
    static constexpr std::string_view kName = "Logo";
    static constexpr std::string_view kMusic = "BGM_Logo";

    // Call while the scene is built (its scene builder).
    static void Build();
};

} // namespace game
