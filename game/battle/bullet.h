#pragma once
// The character's magic projectile: flies from its launch point to an aim point on the monster
// and lands the hit there.
// FIXME: minimal: the flight that the attack cycle launches. The projectiles-and-effects issue
// completes this class.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class TweenAnimation;
}

namespace game {

class GameManager;

class Bullet : public engine::Component {
public:
    // Flies to a random child of _target; on arrival the battle takes the hit and the
    // projectile hides, free for the next shot.
    void Play();

    engine::Handle<engine::TweenAnimation> _tween;
    engine::Handle<engine::GameObject> _target;

protected:
    void Start() override;
};

} // namespace game
