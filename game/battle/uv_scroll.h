#pragma once
// Scrolls its sprite's picture: in the late-frame step, while `scroll` is set, uvOffset moves by
// uvAnimationRate (picture sizes a game second) and, while the renderer is enabled, becomes its
// texture offset. Our sprites have one picture, so there is no material or texture to choose.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class UVScroll final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> _renderer;
    bool scroll = true;
    engine::Vec2 uvAnimationRate{1.0f, 0.0f};
    engine::Vec2 uvOffset;

protected:
    void LateUpdate() override;
};

} // namespace game
