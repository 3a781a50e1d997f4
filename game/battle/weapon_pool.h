#pragma once
// The burst of weapon-box icons that flies from the battle's reward point into the weapon-box
// counter (the free weapon box reward).
#include "engine/core/handle.h"
#include "game/battle/reward_icon_pool.h"

namespace game {

class WeaponPool final : public RewardIconPool {
public:
    static WeaponPool* Instance() { return _instance.Get(); }

    // Up to `count` free icons start at the battle controller's reward point.
    void Play(int count);

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<WeaponPool> _instance;
};

} // namespace game
