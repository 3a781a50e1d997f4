#pragma once
// The sixteen outfits (cloth 0 .. 15, "Traveler's Clothes" .. "Legendary Hero Armor") on a
// chibi torso, shaded, without outline. The torso's place and size come from a Torso frame, so
// the same outfit dresses the portrait's bust and the small battlefield figure.
#include "engine/core/math_types.h"
#include "game/art/art_canvas.h"

namespace game::ChibiOutfit {

constexpr int kOutfitCount = 16;

struct Torso {
    float neckY;        // where the collar meets the neck
    float shoulderY;
    float bottomY;      // lower edge of the garment
    float shoulderHalf; // half width at the shoulders
    float bottomHalf;   // half width at the lower edge
    float neckHalf;
};

// Behind the body: capes and cloaks (nothing for most outfits).
void DrawBack(ArtCanvas& canvas, int outfit, const Torso& torso);
// The garment on the trunk, with its collar, belt, plates and badges.
void DrawTrunk(ArtCanvas& canvas, int outfit, const Torso& torso);
// One sleeve from the shoulder to the wrist, `width` thick, ending in a hand of `skin`.
void DrawArm(ArtCanvas& canvas, int outfit, engine::Vec2 shoulder, engine::Vec2 wrist, float width, engine::Color skin);
// The colour of the legs below the garment (battlefield figure).
engine::Color LegColour(int outfit);
engine::Color BootColour(int outfit);
// A light around the legendary outfit (alpha 0 for the others).
engine::Color Aura(int outfit);

} // namespace game::ChibiOutfit
