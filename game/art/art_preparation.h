#pragma once
// Art drawn while a scene loads rather than in a frame that needs it: a list of sprite paths
// cut into the load's preparation steps (engine::SceneManager), each drawn by the sprite workers
// and the loading thread together, so a background load spreads the drawing over its frames and
// reports it in its progress. A second list, shown only later, is handed to the workers at the
// load's end and drawn while the scene runs.
#include <functional>
#include <string>
#include <vector>

namespace game {

class ArtPreparation {
public:
    // Sprites a step per drawing thread.
    static constexpr std::size_t kSpritesPerStep = 8;

    // The steps that draw `now` (each once; cached sprites cost a look-up) and queue `later`.
    // None while no frame is drawn (no render system): what is not shown may be drawn when
    // asked for.
    static std::vector<std::function<void()>> Steps(std::vector<std::string> now, std::vector<std::string> later = {});
};

} // namespace game
