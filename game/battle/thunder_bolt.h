#pragma once
// A lightning effect: when it touches the monster (a collider tagged "Monster") a small
// lightning hit shows there. Started as a one-shot (`start` set), its collider switches off
// shortly after, so one bolt sparks once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics2d/trigger_handler_2d.h"

namespace engine {
class Collider2D;
}

namespace game {

class ThunderBolt final : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr float kColliderSeconds = 0.3f;
    static constexpr float kHitSeconds = 1.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool start = false;
    engine::Handle<engine::Collider2D> _collider;

protected:
    void Start() override;
};

} // namespace game
