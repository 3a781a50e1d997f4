#pragma once
// The timed scene loader of the tap-to-continue control and the boss button: loads the scene
// in the background with activation held, waits for the progress to reach 0.9, then one more
// second of game time (so the loading indicator is seen), then lets the engine switch.
// Nothing happens for an unknown scene.
#include <string>

#include "engine/core/routine.h"

namespace game {

engine::Routine TimedSceneLoad(std::string sceneName);

} // namespace game
