/*
 * Sends icons through a chain of two tweens, Jump and then FlyHome, each step started by the one
 * before it, with Arrive as the end. The active flag is the only busy mark: Burst sets it and
 * Arrive clears it, so an icon is not picked again halfway through its flight.
 */
#include "game/battle/reward_icon_pool.h"

#include "engine/core/random.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"

namespace game {

int RewardIconPool::Burst(int count, engine::Vec3 point) {
    int started = 0;
    engine::GameObject* pool = gameObject();
    // A count of zero or less starts nothing.
    for (std::size_t i = 0; i < pool->ChildCount() && started < count; ++i) {
        engine::GameObject* icon = pool->Child(i);
        if (icon->ActiveSelf()) continue;
        icon->SetPosition(point);
        icon->SetActive(true);
        const float a = engine::Random::Range(-kLandingHalfWidth, kLandingHalfWidth);
        const float b = engine::Random::Range(-kLandingHalfDepth, kLandingHalfDepth);
        Jump(*icon, point + engine::Vec3{a, 0, b});
        ++started;
    }
    return started;
}

void RewardIconPool::Jump(engine::GameObject& icon, engine::Vec3 landing) {
    const int bounces = engine::Random::Between(kMinBounces, kMaxBounces);
    const float seconds = engine::Random::Range(kMinJumpSeconds, kMaxJumpSeconds);
    // The callback keeps a handle instead of the reference, since the icon may be gone when the
    // tween ends; the chain then simply stops.
    engine::Handle<engine::GameObject> target = &icon;
    engine::Tweens::Jump(&icon, landing, kJumpHeight, bounces, seconds)->SetDelay(kJumpDelay).OnComplete(
        [this, target] {
            if (engine::GameObject* o = target.Get()) FlyHome(*o);
        },
        this);
}

void RewardIconPool::FlyHome(engine::GameObject& icon) {
    engine::Handle<engine::GameObject> target = &icon;
    // Local zero is the pool node's own spot, because the icons are its children.
    engine::Tweens::Move(&icon, {}, kFlyHomeSeconds, engine::Space::Local)->OnComplete(
        [this, target] {
            if (engine::GameObject* o = target.Get()) Arrive(*o);
        },
        this);
}

void RewardIconPool::Arrive(engine::GameObject& icon) {
    if (engine::TweenAnimation* pulse = _completeAni.Get()) pulse->Restart();
    icon.SetActive(false);
    icon.SetPosition({});
}

} // namespace game
