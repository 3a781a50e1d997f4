#pragma once
// The 65 weapons (looks in weapon_looks.h): drawn upright in their own frame for the hero's
// hand, at 45 degrees for the icons and the world sprites.
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/art/art_canvas.h"

namespace game::WeaponArt {

// The weapon of `level` upright in its own frame (tip at y = -50, butt at y = +50, centred on
// x = 0) through the canvas transform, with its cartoon outline of `outlinePixels`, glow and
// sparkles. Draw it on a canvas of its own: the outline rings everything already there.
void Draw(ArtCanvas& canvas, int level, float outlinePixels);

std::optional<engine::SpriteArt> Icon(std::string_view path);        // "Weapon/Icon/Weapon_{level}"
std::optional<engine::SpriteArt> WorldSprite(std::string_view path); // "Weapon/Sprite/Weapon_{level}"
void Register();

} // namespace game::WeaponArt
