#pragma once
// The art "Main" shows in its first seconds, drawn while it loads: the hero in the player's
// costume and weapon with every frame of its animations, the projectile, the battlefields and
// monsters of the stage before and the next stages (in their stage's look, with flash and
// icon), every mercenary and effect, every weapon icon (the weapon book), my room's costume
// list, the work room's materials, and the player's portrait with each face a dialog can show.
#include <string>
#include <vector>

namespace game {

class MainSceneArt {
public:
    // How many stages ahead the monsters are drawn.
    static constexpr int kStagesAhead = 10;

    // From the player state and the tables as they are now; empty when either is missing.
    static std::vector<std::string> FirstSeconds();
};

} // namespace game
