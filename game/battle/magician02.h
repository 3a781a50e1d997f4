#pragma once
// The shock magician: the release (animation event "Fire") lands the hit at once and shows its
// effect; a second later EndEffect schedules the next attack.
#include <string_view>

#include "engine/core/handle.h"
#include "game/battle/hero.h"

namespace game {

class Magician02 : public Hero {
public:
    static constexpr float kEffectDuration = 1.0f;

    void EndEffect();

    engine::Handle<engine::GameObject> _effect;

protected:
    // Played at the release; empty plays none.
    virtual std::string_view ReleaseSound() const { return "Shock"; }

private:
    void OnHeroEvent(const std::string& name) override;
};

} // namespace game
