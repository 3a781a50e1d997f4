#pragma once
// Art drawn while a scene loads rather than in a frame that needs it: a list of sprite paths
// cut into the load's preparation steps (engine::SceneManager), a few sprites a step, so a
// background load spreads the drawing over its frames and reports it in its progress.
#include <functional>
#include <string>
#include <vector>

namespace game {

class ArtPreparation {
public:
    static constexpr std::size_t kSpritesPerStep = 8;

    // The steps that draw `paths` (each once, in order; cached sprites cost a look-up). None
    // while no frame is drawn (no render system): what is not shown may be drawn when asked for.
    static std::vector<std::function<void()>> Steps(std::vector<std::string> paths);
};

} // namespace game
