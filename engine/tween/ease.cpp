/*
 * Computes easing curves from linear progress and looks them up by name. Evaluate clamps the ends
 * and then picks a formula, with the "back" curves sharing the helpers above it.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Goes below zero before rising: the lowest point is about -0.1, near t = 0.42.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// Each half is a back curve scaled to half size, and they meet at 0.5: u is 1 from the left and -1
// from the right, and both formulas give 0.5.
float InOutBack(float t) {
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * (u * u * ((s + 1) * u - s));
    }
    const float u = 2 * t - 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

// A curve added to Ease needs an entry here too, or EaseFromName will not find it.
constexpr std::array<std::pair<std::string_view, Ease>, 13> kNames{{
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
}};

} // namespace

float Evaluate(Ease ease, float t) {
    // Returning the ends directly makes them exact, free of rounding from the formulas, and holds
    // progress outside the range at 0 or 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        // The second half mirrors the first: t = 0.75 gives u = 0.5 and 1 - 0.125 / 2 = 0.9375,
        // while t = 0.25 gives 0.0625.
        const float u = 2 - 2 * t;
        return 1 - u * u * u / 2;
    }
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InBack: return InBack(t);
    // InBack turned around both axes, so the overshoot comes near the end and rises to about 1.1.
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::InOutBack: return InOutBack(t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

} // namespace engine
