#pragma once
// The sixteen hair styles, each in two layers: the back (behind the head) and the front
// (over the face), drawn in the head space of chibi_face.h through the canvas transform,
// shaded, without outline. Style 3 (spiky) rises far above the head.
#include "engine/core/math_types.h"
#include "game/art/art_canvas.h"

namespace game::ChibiHair {

constexpr int kStyleCount = 16;
// Highest point of a style above the head centre, in head units (style 3 reaches higher).
float TopReach(int style);

void DrawBack(ArtCanvas& canvas, int style);
void DrawFront(ArtCanvas& canvas, int style);
engine::Color Colour(int style);

} // namespace game::ChibiHair
