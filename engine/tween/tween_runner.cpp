#include "engine/tween/tween_runner.h"

#include "engine/anim/per_world.h"

namespace engine {

TweenRunner& TweenRunner::Current() { return PerWorld<TweenRunner>::Get(); }

void TweenRunner::Add(TweenPtr tween) {
    tween->SetInRunner(true);
    _tweens.push_back(std::move(tween));
}

void TweenRunner::Tick() {
    // Index loop: completion listeners may start tweens, which join at the end and first move
    // next frame (their clock starts now).
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenPtr tween = _tweens[i];
        tween->Tick();
    }
    std::erase_if(_tweens, [](const TweenPtr& t) {
        if (t->IsPlaying()) return false;
        t->SetInRunner(false);
        return true;
    });
}

std::size_t TweenRunner::PlayingCount() const {
    std::size_t n = 0;
    for (const TweenPtr& t : _tweens) n += t->IsPlaying() ? 1 : 0;
    return n;
}

void TweenRunner::KillTweensOf(const Object* target) {
    for (const TweenPtr& t : _tweens)
        if (t->IsBoundTo(target)) t->Kill();
}

} // namespace engine
