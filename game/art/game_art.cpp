#include "game/art/game_art.h"

#include "game/art/weapon_art.h"

namespace game {

void RegisterGameArt() {
    WeaponArt::Register();
}

} // namespace game
