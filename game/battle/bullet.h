#pragma once
// The character's magic projectile, one of the pooled children under the battle controller's
// projectile pool: flies from its launch point to a random aim point on the monster and lands
// the hit there, then hides, free for the next shot. The attack cycle sets its sprite (the
// equipped weapon) and its launch point before Play.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
class TweenAnimation;
}

namespace game {

class GameManager;

class Bullet : public engine::Component {
public:
    // Flies to a random child of _target; on arrival the battle takes the hit and the
    // projectile hides.
    void Play();

    // The move tween on the same object (duration and easing are scene data).
    engine::Handle<engine::TweenAnimation> _tween;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    // Parent of the aim points on the monster.
    engine::Handle<engine::GameObject> _target;
    engine::Handle<GameManager> gm;

protected:
    // Caches its parts and hides: the pool starts hidden.
    void Start() override;
};

} // namespace game
