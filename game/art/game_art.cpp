#include "game/art/game_art.h"

#include "game/art/costume_art.h"
#include "game/art/portrait_art.h"
#include "game/art/weapon_art.h"

namespace game {

void RegisterGameArt() {
    WeaponArt::Register();
    CostumeArt::Register();
    PortraitArt::Register();
}

} // namespace game
