#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/sprite_provider.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view path) { _sprite = SpriteProvider::Load(path); }

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Vec2 size = _sprite->PixelSize() * (1.0f / _sprite->PixelsPerUnit());
    return {-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y, size.x, size.y};
}

namespace {

// A stretch of the rectangle along one axis (fractions `from` .. `to`, left to right or bottom
// to top) and the picture coordinates sampled at its two ends (0 .. 1 in the same sense).
struct Span {
    float from, to, sampleFrom, sampleTo;
};

// An offset wraps the picture: where the shifted coordinate passes 1 the rectangle is cut in
// two, so every piece samples inside the picture (backends do not repeat textures).
std::vector<Span> Spans(float offset, bool flip) {
    const float o = offset - std::floor(offset);
    if (o == 0.0f) return {flip ? Span{0, 1, 1, 0} : Span{0, 1, 0, 1}};
    if (!flip) return {{0, 1 - o, o, 1}, {1 - o, 1, 0, o}};
    return {{0, o, o, 0}, {o, 1, 1, o}};
}

} // namespace

void SpriteRenderer::Draw(DrawList& list, const Affine2D& localToTarget) const {
    if (!_sprite || _color.a <= 0) return;
    const Rect r = LocalBounds();
    const DrawTexture texture{_sprite, std::nullopt};
    // Texture v runs down the picture, the rectangle's y up.
    for (const Span& x : Spans(_textureOffset.x, _flipX)) {
        for (const Span& y : Spans(_textureOffset.y, _flipY)) {
            const float left = r.x + x.from * r.width, right = r.x + x.to * r.width;
            const float bottom = r.y + y.from * r.height, top = r.y + y.to * r.height;
            const float vTop = 1 - y.sampleTo, vBottom = 1 - y.sampleFrom;
            list.AddQuad(texture, {{
                                      {localToTarget.Apply({left, top}), _color, {x.sampleFrom, vTop}},
                                      {localToTarget.Apply({right, top}), _color, {x.sampleTo, vTop}},
                                      {localToTarget.Apply({right, bottom}), _color, {x.sampleTo, vBottom}},
                                      {localToTarget.Apply({left, bottom}), _color, {x.sampleFrom, vBottom}},
                                  }});
        }
    }
}

} // namespace engine
