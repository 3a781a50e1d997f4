#pragma once
// A skeletal part (a body, the hair, a weapon): plays one named animation at a playback speed
// in game time, wears a skin chosen by name and can be re-initialised from its initial skin
// and animation. It draws as the sprite named by SpritePath():
//     "Skeleton/<data name>/<skin>/<animation>/<frame index>"
// which the sprite provider resolves (the game registers a generator under "Skeleton/"). A
// SpriteRenderer on the same object is kept showing that sprite. Slot attachments are kept
// for the game to read; they do not change the path.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    bool HasSkeletonData() const { return _data != nullptr; }
    const SkeletonData* Data() const { return _data.get(); }

    // The skin and animation that Initialize puts on.
    void SetInitialSkinName(std::string skin) { _initialSkin = std::move(skin); }
    const std::string& InitialSkinName() const { return _initialSkin; }
    void SetStartingAnimation(std::string animation, bool loop = true);
    // Rebuilds the part: the initial skin, no attachments, the starting animation from its
    // start. Without `overwrite`, only a part not yet initialised is built. Runs on Awake too.
    void Initialize(bool overwrite);

    // Switches to `animation` from its start; setting the one already playing changes
    // nothing. An unknown name is logged once and keeps the current animation.
    void SetAnimationName(std::string_view animation);
    const std::string& AnimationName() const { return _animation; }
    void SetLoop(bool loop) { _loop = loop; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Seconds into the current animation (wrapped while looping, held at the end otherwise).
    float CurrentTime() const { return static_cast<float>(_time); }
    int CurrentFrame() const;

    // An unknown skin is logged once and keeps the current one; returns whether it changed.
    bool SetSkin(std::string_view skin);
    const std::string& SkinName() const { return _skin; }

    void SetAttachment(std::string slot, std::string attachment);
    // The attachment set on `slot`, or empty.
    const std::string& Attachment(std::string_view slot) const;

    std::string SpritePath() const;

    // Tick list only.
    void Advance();

    // Whether skeletons hand their frames' sprites to their renderers (on by default). A run
    // that never draws turns it off: the pictures of every part, skin and frame are then
    // neither drawn nor kept; names, times and events run as before.
    static void SetPresenting(bool presenting) { _presenting = presenting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const SkeletonClip* CurrentClip() const;
    // Hands a changed SpritePath to the object's SpriteRenderer.
    void Present();

    static inline bool _presenting = true;
    std::shared_ptr<const SkeletonData> _data;
    std::string _initialSkin;
    std::string _startingAnimation;
    bool _startingLoop = true;
    bool _initialized = false;
    std::string _skin;
    std::string _animation;
    bool _loop = true;
    float _timeScale = 1;
    double _time = 0;
    double _lastClock = 0;
    std::map<std::string, std::string, std::less<>> _attachments;
    std::string _presented;
};

} // namespace engine
