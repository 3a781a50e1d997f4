#include "game/battle/uv_scroll.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void UVScroll::LateUpdate() {
    if (!scroll) return;
    const float dt = engine::Time::DeltaTime();
    // Kept within one picture: a long-running offset would lose float precision.
    uvOffset = {std::fmod(uvOffset.x + uvAnimationRate.x * dt, 1.0f), std::fmod(uvOffset.y + uvAnimationRate.y * dt, 1.0f)};
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer && renderer->IsEnabled()) renderer->SetTextureOffset(uvOffset);
}

} // namespace game
