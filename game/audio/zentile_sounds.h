#pragma once
// The puzzle's sounds, each registered as "Zentile/" + its name: background, button, coin,
// gameOver, tick, rewarded, unlock, fillDownCell, dragFailed, dragging, turnBack, match.
#include <string>
#include <string_view>

namespace engine {
class AudioController;
}

namespace game {

class ZentileSounds {
public:
    static std::string Path(std::string_view name) { return "Zentile/" + std::string(name); }
    static void Register(engine::AudioController& audio);
};

} // namespace game
