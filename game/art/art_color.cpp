/*
 * Converts packed hex and hue-based colours to float RGB and derives shades and gradients from
 * them. Lit builds on Shade and Vertical, and TurnHue finds hue, saturation and value, then
 * rebuilds the colour through Hsv. All functions are pure.
 */
#include "game/art/art_color.h"

#include <algorithm>
#include <cmath>

namespace game::ArtColor {

// Bits above the low 24 are ignored, so opacity comes only from `alpha`; 0xFFCC33 gives 1, 0.8,
// 0.2.
engine::Color Hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

engine::Color Shade(engine::Color colour, float amount) {
    // The target carries the colour's own alpha, so shading leaves opacity unchanged.
    const engine::Color target = amount >= 0 ? engine::Color{1, 1, 1, colour.a} : engine::Color{0, 0, 0, colour.a};
    return engine::Lerp(colour, target, std::clamp(std::abs(amount), 0.0f, 1.0f));
}

engine::Color WithAlpha(engine::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

engine::Color Mix(engine::Color a, engine::Color b, float t) { return engine::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

engine::Color Hsv(float hue, float saturation, float value, float alpha) {
    // The inner fmod keeps the sign of a negative hue, so 360 is added and the result wrapped
    // again: -30 becomes 330, then sector 5.5.
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

engine::Paint Vertical(float top, engine::Color a, float bottom, engine::Color b) { return engine::Paint::Linear({0, top}, a, {0, bottom}, b); }

engine::Paint Lit(engine::Color colour, float top, float bottom, float light, float dark) {
    // `dark` is passed as a positive amount and negated here, because Shade darkens for negative
    // values.
    return Vertical(top, Shade(colour, light), bottom, Shade(colour, -dark));
}

engine::Color TurnHue(engine::Color colour, float degrees) {
    const float maxC = std::max({colour.r, colour.g, colour.b});
    const float minC = std::min({colour.r, colour.g, colour.b});
    const float delta = maxC - minC;
    float hue = 0;
    if (delta > 0) {
        // This is negative when blue exceeds green: (1, 0, 0.5) gives -30, which Hsv wraps to 330.
        // Greys skip the block, and their zero saturation makes the hue irrelevant.
        if (maxC == colour.r) hue = 60 * std::fmod((colour.g - colour.b) / delta, 6.0f);
        else if (maxC == colour.g) hue = 60 * ((colour.b - colour.r) / delta + 2);
        else hue = 60 * ((colour.r - colour.g) / delta + 4);
    }
    const float saturation = maxC > 0 ? delta / maxC : 0;
    return Hsv(hue + degrees, saturation, maxC, colour.a);
}

} // namespace game::ArtColor
