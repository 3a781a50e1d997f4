#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/sprite_provider.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view path) { _sprite = SpriteProvider::Load(path); }

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Vec2 size = _sprite->PixelSize() * (1.0f / _sprite->PixelsPerUnit());
    return {-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list, const Affine2D& localToTarget) const {
    if (!_sprite || _color.a <= 0) return;
    const Rect r = LocalBounds();
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const DrawTexture texture{_sprite, std::nullopt};
    list.AddQuad(texture, {{
                              {localToTarget.Apply({r.x, r.y + r.height}), _color, {u0, v0}},
                              {localToTarget.Apply({r.x + r.width, r.y + r.height}), _color, {u1, v0}},
                              {localToTarget.Apply({r.x + r.width, r.y}), _color, {u1, v1}},
                              {localToTarget.Apply({r.x, r.y}), _color, {u0, v1}},
                          }});
}

} // namespace engine
