#pragma once
// Draws the particles of the ParticleSystem on its object: each a square of the particle's
// size (in its system's units) and colour, textured with the sprite when one is set. Sorted
// with the other world renderers.
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Renderer {
public:
    // By resource path (empty: plain squares).
    void SetSprite(std::string_view path);
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    const SpritePtr& Sprite() const { return _sprite; }

    void Draw(DrawList& list, const Affine2D& localToTarget) const override;

private:
    SpritePtr _sprite;
};

} // namespace engine
