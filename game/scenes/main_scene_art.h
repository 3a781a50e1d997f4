#pragma once
// The art "Main" shows, from the player state and the tables as they are at its load.
// FirstSecond is drawn in the load: the interface pieces its build uses (workers draw them while
// it builds), every mercenary's figure, the hero in the player's costume and weapon with every
// frame of its animations, the projectile, the battlefields and monsters of the stage before,
// the current and the next (in their stage's look, with flash and icon), the mercenaries the
// player has or reaches, every effect, and the player's portrait with each face a dialog can
// show. Later is drawn by workers in the first seconds, what a menu shows all at once first: my
// room's costume list, the mercenary icons, every weapon icon (the weapon book, level-up popup),
// every mercenary, the work room's materials and then the stages further ahead.
#include <string>
#include <vector>

namespace game {

class MainSceneArt {
public:
    // How many stages ahead the monsters are drawn.
    static constexpr int kStagesAhead = 10;

    // Empty when the player state or the tables are missing.
    static std::vector<std::string> FirstSecond();
    static std::vector<std::string> Later();
    // Both, the first second's first.
    static std::vector<std::string> All();
};

} // namespace game
