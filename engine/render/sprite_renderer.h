#pragma once
// A world sprite (battlefield, projectiles, effects, puzzle tiles): the sprite's pixels divided
// by its pixels-per-unit give its size in local units, placed about the sprite's pivot.
#include <string_view>

#include "engine/core/math_types.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    // By resource path through the sprite provider (empty path: no sprite, nothing drawn).
    void SetSprite(std::string_view path);
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    const SpritePtr& Sprite() const { return _sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color colour) { _color = colour; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Shifts the picture inside its rectangle, in picture widths and heights (x right, y up),
    // wrapping around: an offset of (0.25, 0) shows the picture's right three quarters on the
    // left and its first quarter after them. Scrolling skies and rivers animate it.
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

    // The sprite's rectangle in the object's local units (empty without a sprite).
    Rect LocalBounds() const;

    void Draw(DrawList& list, const Affine2D& localToTarget) const override;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Vec2 _textureOffset;
};

} // namespace engine
