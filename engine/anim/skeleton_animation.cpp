/*
 * Tracks which clip, skin and moment a part shows and turns them into a sprite path for its
 * renderer. Changes of animation or skin, and ticks that have a clip, end in Present, which skips
 * a path already shown. Time flows from the game clock through _lastClock into _time, and
 * CurrentFrame derives the frame from that. Enabling joins the tick list that drives Advance;
 * disabling leaves it.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/tick_list.h"
#include "engine/anim/time_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// The set is shared by the whole process, so two parts with the same data name and the same
// missing animation give one line.
void LogOnce(const std::string& line) {
    static std::set<std::string> logged;
    if (logged.insert(line).second) Log::Warning(line);
}

} // namespace

void SkeletonAnimation::SetStartingAnimation(std::string animation, bool loop) {
    _startingAnimation = std::move(animation);
    _startingLoop = loop;
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_initialized && !overwrite) return;
    _initialized = true;
    _attachments.clear();
    _skin.clear();
    if (_data && !_data->skins.empty()) _skin = _data->skins.front();
    // SetSkin refuses an unknown initial skin, which leaves the data's first skin in place.
    if (!_initialSkin.empty()) SetSkin(_initialSkin);
    // Drops the old clip even when the starting animation is unset or unknown, since
    // SetAnimationName would keep the current one on an unknown name.
    _animation.clear();
    _time = 0;
    _loop = _startingLoop;
    if (!_startingAnimation.empty()) SetAnimationName(_startingAnimation);
    Present();
}

void SkeletonAnimation::SetAnimationName(std::string_view animation) {
    if (animation == _animation) return;
    if (!_data || !_data->FindAnimation(animation)) {
        LogOnce("skeleton " + (_data ? _data->name : std::string("(none)")) + " has no animation '" +
                std::string(animation) + "'");
        return;
    }
    _animation = std::string(animation);
    _time = 0;
    Present();
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!_data || !_data->HasSkin(skin)) {
        LogOnce("skeleton " + (_data ? _data->name : std::string("(none)")) + " has no skin '" + std::string(skin) + "'");
        return false;
    }
    _skin = std::string(skin);
    Present();
    return true;
}

void SkeletonAnimation::SetAttachment(std::string slot, std::string attachment) {
    _attachments[std::move(slot)] = std::move(attachment);
}

const std::string& SkeletonAnimation::Attachment(std::string_view slot) const {
    static const std::string none;
    auto it = _attachments.find(slot);
    return it == _attachments.end() ? none : it->second;
}

const SkeletonClip* SkeletonAnimation::CurrentClip() const {
    return _data && !_animation.empty() ? _data->FindAnimation(_animation) : nullptr;
}

int SkeletonAnimation::CurrentFrame() const {
    const SkeletonClip* clip = CurrentClip();
    if (!clip || clip->frames <= 1 || clip->duration <= 0) return 0;
    // With 10 frames over 0.5 s, 0.26 s gives 5.2 and so frame 5. A clip held at its end gives 10,
    // which the clamp turns into 9, the last index.
    const int frame = static_cast<int>(std::floor(_time / clip->duration * clip->frames));
    return std::clamp(frame, 0, clip->frames - 1);
}

std::string SkeletonAnimation::SpritePath() const {
    const std::string name = _data ? _data->name : std::string();
    return "Skeleton/" + name + "/" + _skin + "/" + _animation + "/" + std::to_string(CurrentFrame());
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::OnEnable() {
    // Restarts the measuring point, so time spent disabled is not added as one big step by the
    // next Advance.
    _lastClock = ClockNow(TimeMode::Game);
    TickList<SkeletonAnimation>::Join(this);
}

void SkeletonAnimation::OnDisable() { TickList<SkeletonAnimation>::Leave(this); }

void SkeletonAnimation::Advance() {
    const double now = ClockNow(TimeMode::Game);
    // A negative scale counts as 0: it holds the animation and does not run it backwards.
    const double step = (now - _lastClock) * std::max(0.0f, _timeScale);
    // Moved on even without a clip, so an animation set later does not jump by the time that
    // passed before it.
    _lastClock = now;
    const SkeletonClip* clip = CurrentClip();
    if (!clip) return;
    _time += step;
    if (clip->duration <= 0) _time = 0;
    else if (_loop) _time = std::fmod(_time, static_cast<double>(clip->duration));
    else _time = std::min(_time, static_cast<double>(clip->duration));
    Present();
}

void SkeletonAnimation::Present() {
    if (!_presenting || !gameObject()) return;
    SpriteRenderer* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    std::string path = SpritePath();
    // A renderer that has no sprite gets the path again, even when the path is unchanged.
    if (path == _presented && renderer->Sprite()) return;
    renderer->SetSprite(path);
    _presented = std::move(path);
}

} // namespace engine
