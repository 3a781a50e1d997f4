#pragma once
// The battle's sounds, made in code: the mercenaries' three weapon swishes, the arrow's thud,
// the meteor, the shock and the sword hit; the projectile's hit and the two boss fanfares.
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
