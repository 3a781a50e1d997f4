#pragma once
// The chibi character's head and faces, shared by the portrait, the hero and the mercenaries.
// Head space: the head is an ellipse of radii kHeadRadiusX x kHeadRadiusY centred on the
// origin, y down; the eyes sit just below the middle, as big chibi eyes do.
#include <optional>
#include <string_view>

#include "engine/core/math_types.h"
#include "game/art/art_canvas.h"

namespace game::ChibiFace {

constexpr float kHeadRadiusX = 100;
constexpr float kHeadRadiusY = 94;

enum class Expression { Base, Angry, Sad, Shy, Smile };
// "base", "angry", "sad", "shy", "smile".
std::optional<Expression> FromName(std::string_view name);

engine::Color Skin();
// The skin of head and ears (no face), through the canvas transform in head space.
void DrawHead(ArtCanvas& canvas, engine::Color skin);
// Eyes, brows, mouth and blush; `turn` moves them sideways (positive: looking right).
void DrawFeatures(ArtCanvas& canvas, Expression expression, float turn = 0);

} // namespace game::ChibiFace
