/*
 * Builds the tracks of the common tweens and hands them to Tween::Create. A track is a pair of
 * closures sharing a start value: one reads it when the tween begins, the other writes the value
 * for a given progress. Between makes that pair from a getter, a setter and a mixing function,
 * while Shake and PunchScale write their own because they return to where they began. The closures
 * hold raw object pointers, so the object is also passed as target, which the tween checks before
 * running them.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The object's position in the chosen space.
Vec3 PositionIn(const GameObject& o, Space space) {
    return space == Space::Local ? o.LocalPosition() : o.Position();
}

void SetPositionIn(GameObject& o, Space space, Vec3 p) {
    if (space == Space::Local) o.SetLocalPosition(p);
    else o.SetPosition(p);
}

// A track that interpolates a value between what `get` reads at the start and `to`.
template <typename T, typename Mix>
Tween::Track Between(std::function<T()> get, std::function<void(T)> set, T to, Mix mix) {
    // Held by shared_ptr so that both closures, and any copies of them, use the same start value.
    auto from = std::make_shared<T>();
    return {[from, get] { *from = get(); },
            [from, set, to, mix](float p) { set(mix(*from, to, p)); }};
}

} // namespace

TweenPtr Tweens::Move(GameObject* object, Vec3 to, float duration, Space space) {
    // The std::function types are spelled out because Between cannot deduce T from a bare lambda.
    std::function<Vec3()> get = [object, space] { return PositionIn(*object, space); };
    std::function<void(Vec3)> set = [object, space](Vec3 p) { SetPositionIn(*object, space, p); };
    auto mix = [](Vec3 a, Vec3 b, float p) { return Lerp(a, b, p); };
    return Tween::Create(Between(get, set, to, mix), duration, object);
}

TweenPtr Tweens::Jump(GameObject* object, Vec3 to, float height, int jumps, float duration, Space space) {
    const int hops = jumps < 1 ? 1 : jumps;
    std::function<Vec3()> get = [object, space] { return PositionIn(*object, space); };
    std::function<void(Vec3)> set = [object, space](Vec3 p) { SetPositionIn(*object, space, p); };
    auto mix = [height, hops](Vec3 a, Vec3 b, float p) {
        const float hop = p * static_cast<float>(hops);
        // The fraction within the current hop. With 2 hops and p = 0.25, hop is 0.5 and the rise
        // is height * 4 * 0.5 * 0.5 = height. At p = 1 the fraction is 0, so the object lands
        // exactly on the target. Progress arrives already eased, so hops need not take equal time.
        const float inHop = hop - std::floor(hop);
        Vec3 at = Lerp(a, b, p);
        at.y += height * 4 * inHop * (1 - inHop); // a parabola through 0, peak `height`, 0
        return at;
    };
    return Tween::Create(Between(get, set, to, mix), duration, object);
}

TweenPtr Tweens::Scale(GameObject* object, Vec3 to, float duration) {
    std::function<Vec3()> get = [object] { return object->LocalScale(); };
    std::function<void(Vec3)> set = [object](Vec3 s) { object->SetLocalScale(s); };
    auto mix = [](Vec3 a, Vec3 b, float p) { return Lerp(a, b, p); };
    return Tween::Create(Between(get, set, to, mix), duration, object);
}

TweenPtr Tweens::Rotate(GameObject* object, float toDegrees, float duration) {
    std::function<float()> get = [object] { return object->LocalRotation(); };
    std::function<void(float)> set = [object](float r) { object->SetLocalRotation(r); };
    // Plain numbers are mixed, without taking the shorter way round: from 350 to 10, the midpoint
    // is 180.
    auto mix = [](float a, float b, float p) { return Lerp(a, b, p); };
    return Tween::Create(Between(get, set, toDegrees, mix), duration, object);
}

TweenPtr Tweens::Shake(GameObject* object, float duration, float strength, int vibrato) {
    auto start = std::make_shared<Vec3>();
    const float turns = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    Tween::Track track{[start, object] { *start = object->LocalPosition(); },
                       [start, object, strength, turns](float p) {
                           // The swing shrinks to nothing at p = 1, and the sines are 0 at p = 0,
                           // so both ends sit on the start position. Vertical motion has half the
                           // strength and 1.5 times the frequency. With strength 1 and 10 turns, p
                           // = 0.025 gives x = 0.975 and y of about 0.34.
                           const float fade = strength * (1 - p);
                           const Vec3 offset{fade * std::sin(kTwoPi * turns * p),
                                             fade * 0.5f * std::sin(kTwoPi * turns * p * 1.5f), 0};
                           object->SetLocalPosition(*start + offset);
                       }};
    TweenPtr tween = Tween::Create(std::move(track), duration, object);
    // Replaces the default OutQuad, which would run the swings fast at first and slow at the end.
    tween->SetEase(Ease::Linear);
    return tween;
}

TweenPtr Tweens::PunchScale(GameObject* object, Vec3 punch, float duration, int vibrato) {
    auto start = std::make_shared<Vec3>();
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    Tween::Track track{[start, object] { *start = object->LocalScale(); },
                       [start, object, punch, swings](float p) {
                           // Each swing is half a sine wave, alternately towards and away from the
                           // punch, and fading. With 1 swing, p = 0.5 adds half of it; with 2, p =
                           // 0.25 adds 0.75 of it and p = 0.75 takes away 0.25.
                           const float swing = (1 - p) * std::sin(std::numbers::pi_v<float> * swings * p);
                           object->SetLocalScale(*start + punch * swing);
                       }};
    TweenPtr tween = Tween::Create(std::move(track), duration, object);
    tween->SetEase(Ease::Linear);
    return tween;
}

// Both functions are called unchecked, so neither may be empty. With a null target nothing stops
// the tween early, and what they refer to must outlive it.
TweenPtr Tweens::Value(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       const Object* target) {
    auto mix = [](float a, float b, float p) { return Lerp(a, b, p); };
    return Tween::Create(Between(std::move(get), std::move(set), to, mix), duration, target);
}

TweenPtr Tweens::Colour(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                        const Object* target) {
    auto mix = [](Color a, Color b, float p) { return Lerp(a, b, p); };
    return Tween::Create(Between(std::move(get), std::move(set), to, mix), duration, target);
}

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue,
                       const Object* target) {
    // No capture is needed as the start is given, so every run begins from the same number.
    Tween::Track track{nullptr, [from, to, onValue](float p) { onValue(Lerp(from, to, p)); }};
    return Tween::Create(std::move(track), duration, target);
}

TweenPtr Tweens::Delay(float seconds, const Object* target) {
    // The empty track makes the tween skip capture and apply. Zero or negative seconds complete on
    // the first tick.
    return Tween::Create({}, seconds, target);
}

} // namespace engine
