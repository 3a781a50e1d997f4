/*
 * Turns clock readings into eased progress and hands it to the tween's track. Tick first spends
 * the delay, then captures the start values once, then applies the value for the elapsed time or
 * finishes. Pausing keeps the elapsed time, completing leaves the tween able to restart, and
 * killing is final. Whatever sets the tween playing also puts it back in the runner, which drops
 * tweens that are not playing.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_runner.h"

namespace engine {

Tween::Tween(Track track, float duration, const Object* target)
    : _track(std::move(track)), _duration(std::max(0.0f, duration)),
      _target(const_cast<Object*>(target)), _hasTarget(target != nullptr),
      _lastClock(ClockNow(TimeMode::Game)) {}

// The tween must be owned by a shared_ptr before Enlist runs, because Enlist calls
// shared_from_this.
std::shared_ptr<Tween> Tween::Create(Track track, float duration, const Object* target) {
    std::shared_ptr<Tween> tween(new Tween(std::move(track), duration, target));
    tween->Enlist();
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    // Once the tween has begun, a new delay waits for the next Rewind or Restart.
    if (!_begun) _delayLeft = _delay;
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    _timeMode = mode;
    // Takes a fresh reading so that the next step is not a difference between two modes' clocks.
    _lastClock = ClockNow(mode);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count == kInfiniteLoops ? kInfiniteLoops : std::max(1, count);
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> listener, const Object* owner) {
    AddCompleteListener(std::move(listener), owner);
    return *this;
}

Tween::ListenerId Tween::AddCompleteListener(std::function<void()> listener, const Object* owner) {
    const ListenerId id = _nextListener++;
    _listeners.push_back({id, std::move(listener), Handle<Object>(const_cast<Object*>(owner)), owner != nullptr});
    return id;
}

void Tween::RemoveCompleteListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void Tween::RemoveAllCompleteListeners() { _listeners.clear(); }

void Tween::Play() {
    if (_killed || _complete || _playing) return;
    _playing = true;
    // Without this reading, the time spent paused would count as one large step.
    _lastClock = ClockNow(_timeMode);
    Enlist();
}

void Tween::Pause() { _playing = false; }

void Tween::Restart() {
    Rewind();
    if (_killed || TargetGone()) return;
    _playing = true;
    Enlist();
}

void Tween::Rewind() {
    if (_killed) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    // Before Begin there are no captured values to go back to. _begun stays set, so a later run
    // reuses the first capture.
    if (_begun) ApplyAt(0);
    _elapsed = 0;
    _delayLeft = _delay;
    _complete = false;
    _playing = false;
    _lastClock = ClockNow(_timeMode);
}

void Tween::Complete() {
    if (_killed || _complete) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    // Completing during the delay still captures, since apply may need the start values.
    if (!_begun) Begin();
    Finish();
}

void Tween::Kill() {
    _killed = true;
    _playing = false;
    _listeners.clear();
}

void Tween::Tick() {
    if (_killed || !_playing) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    const double now = ClockNow(_timeMode);
    double step = now - _lastClock;
    _lastClock = now;
    if (_delayLeft > 0) {
        // Time beyond the delay carries over: with 0.1 s left and a step of 0.25 s, 0.15 s goes to
        // the track.
        const double used = std::min(step, _delayLeft);
        _delayLeft -= used;
        step -= used;
        if (_delayLeft > 0) return;
    }
    if (!_begun) Begin();
    _elapsed += step;
    if (_loops != kInfiniteLoops && _elapsed >= TotalLength()) {
        Finish();
        return;
    }
    ApplyAt(_elapsed);
}

void Tween::Begin() {
    _begun = true;
    if (_track.capture) _track.capture();
}

double Tween::TotalLength() const { return static_cast<double>(_duration) * _loops; }

void Tween::ApplyAt(double elapsed) {
    if (!_track.apply) return;
    double progress = 1;
    bool backwards = false;
    if (_duration > 0) {
        // With a duration of 2 and 2.5 s elapsed, pass is 1 and progress 0.25; under Yoyo that
        // pass runs backwards, giving 0.75 before easing. A zero duration skips this and stays at
        // progress 1.
        const double pass = std::floor(elapsed / _duration);
        progress = (elapsed - pass * _duration) / _duration;
        backwards = _loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1;
    }
    const float p = static_cast<float>(backwards ? 1 - progress : progress);
    _track.apply(Evaluate(_ease, p));
}

void Tween::Finish() {
    if (_track.apply) {
        // An even number of Yoyo passes ends back at the start values.
        const bool endsBackwards = _loopType == LoopType::Yoyo && _loops != kInfiniteLoops && _loops % 2 == 0;
        _track.apply(endsBackwards ? 0.0f : 1.0f);
    }
    _elapsed = _loops == kInfiniteLoops ? _elapsed : TotalLength();
    _complete = true;
    _playing = false;
    // A listener may add or remove listeners, or restart this tween.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& l : listeners) {
        if (_killed) return;
        if (l.owned && !l.owner.IsAlive()) continue;
        l.fn();
    }
}

void Tween::Enlist() {
    // The flag keeps a tween from being listed, and so ticked, twice.
    if (!_inRunner) TweenRunner::Current().Add(shared_from_this());
}

} // namespace engine
