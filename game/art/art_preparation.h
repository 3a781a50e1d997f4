#pragma once
// Art drawn while a scene loads rather than in a frame that needs it: a list of sprite paths
// handed to the sprite workers when the steps are made (before the build) and cut into the
// load's preparation steps (engine::SceneManager), each of which the loading thread helps to
// finish, so a background load reports the drawing in its progress. A second list, shown only later, is handed to the workers at the
// load's end and drawn while the scene runs.
#include <functional>
#include <string>
#include <vector>

namespace game {

class ArtPreparation {
public:
    // Sprites a step per drawing thread.
    static constexpr std::size_t kSpritesPerStep = 8;

    // Starts drawing `now` and gives the steps that finish it (each once; cached sprites cost a
    // look-up) and queue `later`.
    // None while no frame is drawn (no render system): what is not shown may be drawn when
    // asked for.
    static std::vector<std::function<void()>> Steps(std::vector<std::string> now, std::vector<std::string> later = {});
};

} // namespace game
