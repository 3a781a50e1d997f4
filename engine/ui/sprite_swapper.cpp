/*
 * Keeps two sprite paths and a state, and each call that sets either puts the matching path on the
 * object's Image, or on its SpriteRenderer if there is no Image.
 */
#include "engine/ui/sprite_swapper.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {

void SpriteSwapper::SetSprites(std::string onPath, std::string offPath) {
    _onPath = std::move(onPath);
    _offPath = std::move(offPath);
    Apply();
}

void SpriteSwapper::SetState(bool on) {
    _state = on;
    Apply();
}

void SpriteSwapper::Apply() const {
    const std::string& path = _state ? _onPath : _offPath;
    if (auto* image = gameObject()->GetComponent<Image>()) image->SetSprite(path);
    else if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>()) renderer->SetSprite(path);
}

} // namespace engine
