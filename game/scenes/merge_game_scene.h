#pragma once
// Scene data of "MergeGame", opened from the logo screen: the number-merge puzzle in free play
// (no round, its own best score); its back button returns to the logo scene.
#include <string_view>

namespace game {

class MergeGameScene {
public:
    static constexpr std::string_view kName = "MergeGame";

    static void Build();
};

} // namespace game
