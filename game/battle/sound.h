#pragma once
// Named sounds of the battle and the stage display.
// FIXME: forwards to the engine's audio toolkit once it lands; until then the name is logged.
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace game {

class Sound {
public:
    static void Play(std::string_view name) { engine::Log::Debug("sound: " + std::string(name)); }
};

} // namespace game
