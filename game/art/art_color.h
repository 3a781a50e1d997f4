#pragma once
// Colour arithmetic for the art generators: hex literals, lighter and darker shades, hue turns.
#include <cstdint>

#include "engine/core/math_types.h"
#include "engine/render/paint.h"

namespace game::ArtColor {

// 0xRRGGBB, opaque.
engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f);
// amount > 0 mixes towards white, < 0 towards black (-1 .. 1).
engine::Color Shade(engine::Color colour, float amount);
engine::Color WithAlpha(engine::Color colour, float alpha);
engine::Color Mix(engine::Color a, engine::Color b, float t);
// Hue in degrees (any value), saturation and value 0 .. 1.
engine::Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);
// The same colour with its hue turned by `degrees`.
engine::Color TurnHue(engine::Color colour, float degrees);

// A vertical gradient from colour `a` at y = `top` to `b` at y = `bottom`.
engine::Paint Vertical(float top, engine::Color a, float bottom, engine::Color b);
// `colour` lit from above: lighter by `light` at `top`, darker by `dark` at `bottom`.
engine::Paint Lit(engine::Color colour, float top, float bottom, float light = 0.25f, float dark = 0.2f);

// The outline colour of the cartoon style: a very dark, slightly warm brown.
constexpr engine::Color kInk{0.13f, 0.09f, 0.10f, 1.0f};

} // namespace game::ArtColor
