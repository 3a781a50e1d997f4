#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress. Every curve starts at 0 and
// ends at 1; the "back" curves overshoot in between.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

float Evaluate(Ease ease, float t);
// Curves by their member name ("OutQuad"), for curves written in scene data.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine
