#pragma once
// Scene data of "MergeGame": this build has no merge mini-game, so the scene says so and
// offers the way back to "Main".
#include <string_view>

namespace game {

class MergeGameScene {
public:
    static constexpr std::string_view kName = "MergeGame";

    static void Build();
};

} // namespace game
