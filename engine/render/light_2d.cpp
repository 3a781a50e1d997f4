/*
 * Draws a light as one additive square textured with a glow picture that all lights share. Glow
 * builds the picture on its first call and returns the same sprite afterwards; Draw tints it
 * through the vertex colours and sizes it by the range, so changing a light never touches the
 * picture.
 */
#include "engine/render/light_2d.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {
constexpr int kGlowSize = 64;
} // namespace

const SpritePtr& Light2D::Glow() {
    static const SpritePtr glow = [] {
        SpriteArt art{PixelImage(kGlowSize, kGlowSize), 100, {0.5f, 0.5f}, {}};
        // With 64 pixels the centre falls at 31.5, between pixels: the four middle ones get d of
        // about 0.022 and alpha of about 0.96, while a corner gets d of about 1.39 and clamps to
        // 0.
        const float centre = (kGlowSize - 1) * 0.5f;
        for (int y = 0; y < kGlowSize; ++y) {
            for (int x = 0; x < kGlowSize; ++x) {
                const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kGlowSize * 0.5f);
                const float falloff = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Quadratic: a bright core that fades smoothly into the scene.
                art.image.Set(x, y, Rgba8::From({1, 1, 1, falloff * falloff}));
            }
        }
        return std::make_shared<const Sprite>("Engine/Light2D/Glow", std::move(art), false);
    }();
    return glow;
}

void Light2D::Draw(DrawList& list, const Affine2D& localToTarget) const {
    if (_intensity <= 0.0f || _range <= 0.0f) return;
    // Each channel stops at 1: 0.6 at intensity 2 gives 1. The colour's own alpha is not used.
    const Color tint{std::min(1.0f, _color.r * _intensity), std::min(1.0f, _color.g * _intensity),
                     std::min(1.0f, _color.b * _intensity), 1.0f};
    const float r = _range;
    const DrawTexture texture{Glow(), std::nullopt};
    list.AddQuad(texture,
                 {{
                     {localToTarget.Apply({-r, r}), tint, {0, 0}},
                     {localToTarget.Apply({r, r}), tint, {1, 0}},
                     {localToTarget.Apply({r, -r}), tint, {1, 1}},
                     {localToTarget.Apply({-r, -r}), tint, {0, 1}},
                 }},
                 BlendMode::Additive);
}

} // namespace engine
