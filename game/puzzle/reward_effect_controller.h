#pragma once
// The points of a merge rising over the merged tile for half a second (and "+1" when a power-up
// came with it); made from a template at each merge and gone after.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class Text;
}

namespace game::Zentile {

class RewardEffectController : public engine::Component {
public:
    static constexpr float kLifetime = 0.5f;

    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> powerUpText;
    // Screen points a second (3.5 world units at 100 points a unit).
    float speedMoveUp = 350;

    // `position` in the parent's space.
    void SetRewardUI(engine::Vec3 position, int score, bool powerUp);

protected:
    void Update() override;

private:
    float _age = 0;
};

} // namespace game::Zentile
