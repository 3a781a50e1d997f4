#pragma once
// One running interpolation. A tween waits its delay, then drives its track from progress 0 to
// 1 over its duration (per loop), eased, in game time unless told otherwise. Start values are
// read when the tween first begins (after the delay) and kept: Restart and Rewind go back to
// those same values. A tween bound to a target stops quietly, without callbacks, once the
// target is destroyed. Tweens are made by the factories of Tweens and ticked by TweenRunner.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/time_mode.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    struct Track {
        std::function<void()> capture;      // reads the start values; may be empty
        std::function<void(float)> apply;   // sets the value for eased progress; may be empty
    };
    using ListenerId = std::uint32_t;
    static constexpr int kInfiniteLoops = -1;

    // A playing tween registered with the current World's runner. `target` may be null.
    static std::shared_ptr<Tween> Create(Track track, float duration, const Object* target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetTimeMode(TimeMode mode);
    // `count` passes in total (kInfiniteLoops: forever); Yoyo runs every second pass backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs after the tween completes, in the order added. With an owner, only while it lives.
    Tween& OnComplete(std::function<void()> listener, const Object* owner = nullptr);
    ListenerId AddCompleteListener(std::function<void()> listener, const Object* owner = nullptr);
    void RemoveCompleteListener(ListenerId id);
    void RemoveAllCompleteListeners();

    void Play();
    void Pause();
    // Back to the start values and playing again, delay included.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Straight to the end values; the completion listeners run.
    void Complete();
    // Stops for good; no listener runs.
    void Kill();

    bool IsPlaying() const { return _playing; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    Ease GetEase() const { return _ease; }
    // Seconds of the tween's clock spent past the delay (all loops).
    double Elapsed() const { return _elapsed; }
    bool IsBoundTo(const Object* target) const { return _hasTarget && target && _target.Id() == target->InstanceId(); }

    // Runner side: advances by the clock since the last call.
    void Tick();
    bool InRunner() const { return _inRunner; }
    void SetInRunner(bool in) { _inRunner = in; }

private:
    Tween(Track track, float duration, const Object* target);
    bool TargetGone() const { return _hasTarget && !_target.IsAlive(); }
    void Begin();
    // Applies the value at `elapsed` seconds past the delay.
    void ApplyAt(double elapsed);
    double TotalLength() const;
    void Finish();
    void Enlist();

    struct Listener {
        ListenerId id;
        std::function<void()> fn;
        Handle<Object> owner;
        bool owned;
    };

    Track _track;
    float _duration;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    TimeMode _timeMode = TimeMode::Game;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Handle<Object> _target;
    bool _hasTarget = false;
    std::vector<Listener> _listeners;
    ListenerId _nextListener = 1;

    double _lastClock = 0;
    double _delayLeft = 0;
    double _elapsed = 0;
    bool _begun = false;
    bool _playing = true;
    bool _complete = false;
    bool _killed = false;
    bool _inRunner = false;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
