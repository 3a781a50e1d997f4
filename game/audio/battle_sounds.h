#pragma once
// The sounds of the mercenaries' attacks, made in code: the three weapon swishes, the arrow's
// thud, the meteor, the shock and the sword hit.
namespace engine {
class AudioController;
}

namespace game {

class BattleSounds {
public:
    static constexpr const char* kCategory = "SFX";

    // Registers every battle sound with the controller (again: replaces them).
    static void Register(engine::AudioController& audio);
};

} // namespace game
