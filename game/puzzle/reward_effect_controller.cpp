/*
 * Fills in a merge's reward labels, then lifts the object frame by frame and destroys it once its
 * age reaches kLifetime.
 */
#include "game/puzzle/reward_effect_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace game::Zentile {

void RewardEffectController::SetRewardUI(engine::Vec3 position, int score, bool powerUp) {
    gameObject()->SetPosition(position);
    if (engine::Text* text = scoreText.Get()) text->SetText("+" + std::to_string(score));
    if (engine::Text* text = powerUpText.Get()) {
        text->gameObject()->SetActive(powerUp);
        text->SetText("+1");
    }
    _age = 0;
}

void RewardEffectController::Update() {
    const float dt = engine::Time::DeltaTime();
    _age += dt;
    engine::GameObject* self = gameObject();
    // Scaling by the frame time keeps the speed independent of the frame rate: 350 a second for
    // 0.5 s is a climb of about 175.
    self->SetLocalPosition(self->LocalPosition() + engine::Vec3{0, speedMoveUp * dt, 0});
    if (_age >= kLifetime) engine::Object::Destroy(self);
}

} // namespace game::Zentile
