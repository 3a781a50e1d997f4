/*
 * Builds one tween from the component's settings when it is first needed and passes the playback
 * calls on to it. A killed tween is replaced on the next use, while a completed one is kept along
 * with its captured start values. The tween carries a single listener that calls NotifyComplete,
 * which runs the component's own list, so those listeners outlast any one tween. Auto-play starts
 * it from OnEnable or Start.
 */
#include "engine/tween/tween_animation.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/graphic_tweens.h"

namespace engine {

// The functions are copied into the track during Build, so a change made later reaches the tween
// only after Rebuild.
void TweenAnimation::SetColourAccess(std::function<Color()> get, std::function<void(Color)> set) {
    _getColour = std::move(get);
    _setColour = std::move(set);
}

void TweenAnimation::SetValueAccess(std::function<float()> get, std::function<void(float)> set) {
    _getValue = std::move(get);
    _setValue = std::move(set);
}

TweenPtr TweenAnimation::Build() {
    const Settings& s = _settings;
    GameObject* o = gameObject();
    // Functions set by the caller win; ones found on the object are stored and reused by later
    // builds.
    if (!_getColour)
        if (std::optional<ColourAccess> found = GraphicTweens::FindColour(*o)) SetColourAccess(found->get, found->set);
    if (!_getValue)
        if (std::optional<ValueAccess> found = GraphicTweens::FindFill(*o)) SetValueAccess(found->get, found->set);
    TweenPtr t;
    switch (s.kind) {
    case Kind::Move: t = Tweens::Move(o, s.endValue, s.duration, s.space); break;
    case Kind::Jump: t = Tweens::Jump(o, s.endValue, s.jumpHeight, s.jumps, s.duration, s.space); break;
    case Kind::Scale: t = Tweens::Scale(o, s.endValue, s.duration); break;
    case Kind::Rotate: t = Tweens::Rotate(o, s.endValue.x, s.duration); break;
    case Kind::Shake: t = Tweens::Shake(o, s.duration, s.strength, s.vibrato); break;
    case Kind::PunchScale: t = Tweens::PunchScale(o, s.endValue, s.duration, s.vibrato); break;
    case Kind::Colour:
    case Kind::Fade: t = Tween::Create(ColourTrack(), s.duration, o); break;
    case Kind::Value:
        if (!_getValue || !_setValue) Log::Warning("tween '" + s.id + "' on " + o->Name() + " has no value to drive");
        // Without a getter and setter, an empty track still runs for the duration, so completion
        // listeners are called as usual.
        t = _getValue && _setValue ? Tweens::Value(_getValue, _setValue, s.endFloat, s.duration, o)
                                   : Tween::Create({}, s.duration, o);
        break;
    }
    // These two kinds keep the linear ease from their factories, as their formulas already shape
    // the motion.
    if (s.kind != Kind::Shake && s.kind != Kind::PunchScale) t->SetEase(s.ease);
    t->SetDelay(s.delay).SetTimeMode(s.timeMode).SetLoops(s.loops, s.loopType);
    // Passing this component as owner keeps the callback from running on it after its destruction.
    t->AddCompleteListener([this] { NotifyComplete(); }, this);
    // A new tween is already playing, so it is paused here until auto-play or a caller starts it.
    t->Pause();
    return t;
}

Tween::Track TweenAnimation::ColourTrack() {
    if (!_getColour || !_setColour) {
        Log::Warning("tween '" + _settings.id + "' on " + gameObject()->Name() + " has no colour to drive");
        return {};
    }
    // Both functions of the track share this colour: capture writes it and apply reads it. The end
    // values are copied, so changing the settings does not disturb a built tween.
    auto from = std::make_shared<Color>();
    const bool fade = _settings.kind == Kind::Fade;
    const Color to = _settings.endColour;
    const float alpha = _settings.endFloat;
    return {[from, get = _getColour] { *from = get(); },
            [from, set = _setColour, fade, to, alpha](float p) {
                Color c = Lerp(*from, to, p);
                if (fade) {
                    // Fade keeps the captured red, green and blue and moves alpha alone: from 1
                    // towards 0, p = 0.25 gives 0.75.
                    c = *from;
                    c.a = Lerp(from->a, alpha, p);
                }
                set(c);
            }};
}

const TweenPtr& TweenAnimation::GetTween() {
    if (!_tween || _tween->IsKilled()) _tween = Build();
    return _tween;
}

// Killing the old tween first stops it from writing to the same object as the new one.
void TweenAnimation::Rebuild() {
    if (_tween) _tween->Kill();
    _tween = Build();
}

void TweenAnimation::Play() { GetTween()->Play(); }
// Pausing with no tween does nothing, while the other playback calls build one if needed.
void TweenAnimation::Pause() {
    if (_tween) _tween->Pause();
}
void TweenAnimation::Restart() { GetTween()->Restart(); }
void TweenAnimation::Rewind() { GetTween()->Rewind(); }
void TweenAnimation::Complete() { GetTween()->Complete(); }

Tween::ListenerId TweenAnimation::AddCompleteListener(std::function<void()> listener) {
    // These ids are the component's own, separate from the tween's, so they stay valid across
    // Rebuild.
    const Tween::ListenerId id = _nextListener++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

void TweenAnimation::RemoveCompleteListener(Tween::ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void TweenAnimation::RemoveAllCompleteListeners() { _listeners.clear(); }

void TweenAnimation::NotifyComplete() {
    const std::vector<Listener> listeners = _listeners; // a listener may change the list
    for (const Listener& l : listeners) l.fn();
}

void TweenAnimation::OnEnable() {
    // Restart makes each enabling run from the start values, even after an earlier run completed.
    if (_settings.autoPlay == AutoPlay::OnEnable) Restart();
}

void TweenAnimation::Start() {
    if (_settings.autoPlay == AutoPlay::OnStart) Play();
}

void TweenAnimation::OnDestroy() {
    // Ends the tween without completing it, so no listener is called.
    if (_tween) _tween->Kill();
}

TweenAnimation* TweenAnimation::FindIn(const GameObject& root, std::string_view id) {
    for (TweenAnimation* t : root.GetComponentsInChildren<TweenAnimation>(true))
        if (t->Id() == id) return t;
    return nullptr;
}

int TweenAnimation::RestartAllIn(const GameObject& root) {
    int n = 0;
    for (TweenAnimation* t : root.GetComponentsInChildren<TweenAnimation>(true)) {
        t->Restart();
        ++n;
    }
    return n;
}

// Several animations may share an id and all of them restart; 0 means none matched.
int TweenAnimation::RestartByIdIn(const GameObject& root, std::string_view id) {
    int n = 0;
    for (TweenAnimation* t : root.GetComponentsInChildren<TweenAnimation>(true)) {
        if (t->Id() != id) continue;
        t->Restart();
        ++n;
    }
    return n;
}

} // namespace engine
