#pragma once
// Ticks the current World's playing tweens once per frame in the Animation phase, in the order
// they were started (so tweens that end in the same frame complete in that order). Tweens that
// stop playing leave the runner; Play and Restart bring them back.
#include <cstddef>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Object;

class TweenRunner {
public:
    static TweenRunner& Current();

    void Add(TweenPtr tween);
    void Tick();
    std::size_t PlayingCount() const;
    // Kills every tween bound to `target` (a target being destroyed needs no call: its tweens
    // stop by themselves).
    void KillTweensOf(const Object* target);

private:
    std::vector<TweenPtr> _tweens;
};

} // namespace engine
