/*
 * Turns the object at an eased rate, counting the delay from the time stamped in Awake; a 0.02 s
 * frame closes 2% of the gap to RotateOffset.
 */
#include "game/battle/rotate_object.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void RotateObject::Awake() { _createdAt = engine::Time::GameTime(); }

void RotateObject::Update() {
    if (engine::Time::GameTime() - _createdAt < m_delay) return;
    RotateMulti = engine::Lerp(RotateMulti, RotateOffset, engine::Time::DeltaTime());
    gameObject()->SetLocalRotation(gameObject()->LocalRotation() + RotateMulti.z);
}

} // namespace game
