#pragma once
// The burst of gem icons that flies from a reward's spot into the gem counter.
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "game/battle/reward_icon_pool.h"

namespace game {

class GemIconPool final : public RewardIconPool {
public:
    static GemIconPool* Instance() { return _instance.Get(); }

    // Up to `count` free icons start at the world point `point`.
    void Play(int count, engine::Vec3 point) { Burst(count, point); }

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<GemIconPool> _instance;
};

} // namespace game
