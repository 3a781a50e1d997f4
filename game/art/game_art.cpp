/*
 * Calls the Register function of each art module in turn; those for costumes, effects, the hero
 * and icons hand path prefixes with their drawing functions to the sprite provider. A new module
 * needs its include and its call here.
 */
#include "game/art/game_art.h"

#include "game/art/arena_art.h"
#include "game/art/background_art.h"
#include "game/art/costume_art.h"
#include "game/art/effect_art.h"
#include "game/art/hero_art.h"
#include "game/art/icon_art.h"
#include "game/art/item_art.h"
#include "game/art/mercenary_art.h"
#include "game/art/monster_art.h"
#include "game/art/portrait_layers.h"
#include "game/art/ui_art.h"
#include "game/art/weapon_art.h"

namespace game {

void RegisterGameArt() {
    WeaponArt::Register();
    CostumeArt::Register();
    PortraitLayers::Register();
    HeroArt::Register();
    MercenaryArt::Register();
    MonsterArt::Register();
    UiArt::Register();
    IconArt::Register();
    ItemArt::Register();
    EffectArt::Register();
    BackgroundArt::Register();
    ArenaArt::Register();
}

} // namespace game
