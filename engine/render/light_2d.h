#pragma once
// A 2D point light: a soft round glow of its colour, `Range` units (of its object) in radius about its
// object, added to what is drawn below it (sorted with the other world renderers). Its
// intensity scales the glow's colour; 0 draws nothing.
#include "engine/core/math_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Light2D : public Renderer {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color colour) { _color = colour; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    // The falloff picture every light draws: opaque white in the middle, clear at the rim.
    static const SpritePtr& Glow();

    void Draw(DrawList& list, const Affine2D& localToTarget) const override;

private:
    Color _color = Color::White();
    float _intensity = 1.0f;
    float _range = 1.0f;
};

} // namespace engine
