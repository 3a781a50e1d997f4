#pragma once
// A tween set up as scene data on an object, kept for the object's life so it can be played,
// restarted and rewound again and again (the counter's pulse, a board item's fly-in, a damage
// number's rise). An id lets code find one among an object's descendants. Completion listeners
// belong to the component and survive Rebuild.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { Move, Jump, Scale, Rotate, Shake, PunchScale, Colour, Fade, Value };
    enum class AutoPlay { Off, OnStart, OnEnable };

    struct Settings {
        std::string id;
        Kind kind = Kind::Move;
        Space space = Space::Local;      // Move and Jump
        Vec3 endValue;                   // Move, Jump, Scale, PunchScale; x is degrees for Rotate
        Color endColour = Color::White(); // Colour
        float endFloat = 0;              // Fade (alpha) and Value (a fill amount, ...)
        float duration = 1;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        float jumpHeight = 1;            // Jump
        int jumps = 1;                   // Jump
        float strength = 1;              // Shake
        int vibrato = 10;                // Shake, PunchScale
        TimeMode timeMode = TimeMode::Game;
        AutoPlay autoPlay = AutoPlay::OnStart;
    };

    explicit TweenAnimation(Settings settings) : _settings(std::move(settings)) {}

    const std::string& Id() const { return _settings.id; }
    const Settings& GetSettings() const { return _settings; }

    // Where the Colour, Fade and Value kinds read and write. Unset, they take the colour of the
    // object's interface graphic or sprite, and the fill amount of its image.
    void SetColourAccess(std::function<Color()> get, std::function<void(Color)> set);
    void SetValueAccess(std::function<float()> get, std::function<void(float)> set);

    void SetEndValue(Vec3 end) { _settings.endValue = end; }
    void SetEndFloat(float end) { _settings.endFloat = end; }
    void SetEndColour(Color end) { _settings.endColour = end; }
    void SetDuration(float seconds) { _settings.duration = seconds; }
    // Replaces the tween with a fresh one made from the settings, paused; it reads its start
    // values from the object as it is when it begins (a projectile placed at a new launch point).
    void Rebuild();

    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    bool IsPlaying() const { return _tween && _tween->IsPlaying(); }
    // The current tween (built on first use).
    const TweenPtr& GetTween();

    Tween::ListenerId AddCompleteListener(std::function<void()> listener);
    void RemoveCompleteListener(Tween::ListenerId id);
    void RemoveAllCompleteListeners();

    // The first tween animation with `id` on `root` or its descendants (inactive ones too).
    static TweenAnimation* FindIn(const GameObject& root, std::string_view id);
    // Restarts every tween animation on `root` and its descendants; returns how many.
    static int RestartAllIn(const GameObject& root);
    // Restarts those with `id`; returns how many.
    static int RestartByIdIn(const GameObject& root, std::string_view id);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    TweenPtr Build();
    Tween::Track ColourTrack();
    void NotifyComplete();

    struct Listener {
        Tween::ListenerId id;
        std::function<void()> fn;
    };

    Settings _settings;
    TweenPtr _tween;
    std::vector<Listener> _listeners;
    Tween::ListenerId _nextListener = 1;
    std::function<Color()> _getColour;
    std::function<void(Color)> _setColour;
    std::function<float()> _getValue;
    std::function<void(float)> _setValue;
};

} // namespace engine
