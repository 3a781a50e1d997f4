#pragma once
// The dialog and my-room portrait: "Illust_Body/body_{n}" (the bust in cloth n with the bare
// head), "Illust_Emotion/{base|angry|sad|shy|smile}" (eyes, brows and mouth only) and
// "Illust_Hair/hair{n}_b" / "_f" (the hair behind and in front). Every layer is
// ArtPaths::kPortraitWidth x kPortraitHeight; stacked at one position (hair raised by the
// dialog's offset) they make one character.
#include <optional>
#include <string_view>

#include "engine/core/math_types.h"
#include "engine/render/sprite.h"
#include "game/art/art_canvas.h"
#include "game/art/chibi_outfit.h"

namespace game::PortraitLayers {

// Head centre of the body and face layers, in their pixels; head units to pixels.
constexpr engine::Vec2 kHeadCentre{192, 196};
constexpr float kHeadScale = 1.1f;
// How far above the body the dialog puts the hair layers (canvas units, y up).
float HairRaise(int hairIndex);

// The bust's trunk in head space.
ChibiOutfit::Torso BustTorso();
// Cape, neck, arms and trunk of outfit `cloth` in head space (no head, no outline).
void DrawBust(ArtCanvas& canvas, int cloth);

std::optional<engine::SpriteArt> Body(std::string_view path);
std::optional<engine::SpriteArt> Face(std::string_view path);
std::optional<engine::SpriteArt> Hair(std::string_view path);
void Register();

} // namespace game::PortraitLayers
