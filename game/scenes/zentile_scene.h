#pragma once
// Scene data of the number-merge puzzle: "MainZentile" (one-minute rounds, back to "Main") and
// "MergeGame" (free play with its own best score, back to the logo scene). Both share the
// layout:
//
//   screen (720 x 1280)   y from the top
//     0 ..  250           header: round gauge or back button, score, best, level, coins
//   290 ..  990           the grid (world, 7 x 6 tiles a unit apart, the camera on its centre)
//  1010 .. 1280           energy, power-up buttons, settings, notices
#include <string_view>

#include "game/puzzle/game_state.h"

namespace game {

class ZentileScene {
public:
    static constexpr std::string_view kName = "MainZentile";
    static constexpr const char* kTileTemplate = "Zentile/Tile";
    static constexpr const char* kRewardEffectTemplate = "Zentile/RewardEffect";
    // Where the free-play mode's back button goes.
    static constexpr std::string_view kFreePlayExit = "Logo";

    // Art and templates; the scene builders need them.
    static void Register();
    static void Build(Zentile::PlayMode mode);
};

} // namespace game
