#pragma once
// The meteor magician: at the release (animation event "Fire") its meteor effect shows; a
// later event "OnComplete", as the meteor strikes, lands the hit and schedules the next attack.
#include "engine/core/handle.h"
#include "game/battle/hero.h"

namespace game {

class Magician01 final : public Hero {
public:
    void OnComplete();

    engine::Handle<engine::GameObject> _projectile;

private:
    void OnHeroEvent(const std::string& name) override;
};

} // namespace game
