/*
 * Steps through the frames in a routine that Play stops before starting a new one, so two runs
 * never advance the shared index together.
 */
#include "game/battle/sprite_animation.h"

#include "engine/ui/image.h"

namespace game {

void SpriteAnimation::Play() {
    gameObject()->SetActive(true);
    i = 0;
    _frames.Stop();
    _frames = StartRoutine(Frames());
}

engine::Routine SpriteAnimation::Frames() {
    while (i < static_cast<int>(_arrSprite.size())) {
        if (engine::Image* image = _image.Get()) image->SetSprite(_arrSprite[static_cast<std::size_t>(i)]);
        co_await engine::WaitForSeconds{kFrameSeconds};
        ++i;
    }
    // With no frames this is reached without a wait.
    gameObject()->SetActive(false);
}

} // namespace game
