/*
 * Runs an endless timer that keeps at most one spawned child alive.
 */
#include "game/battle/create_projectile.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"

namespace game {

engine::Routine CreateProjectile::Throw() {
    for (;;) {
        co_await engine::WaitForSeconds{Time};
        // While the last fireball exists this turn is skipped, and the next check comes a full
        // interval later.
        if (_instance) continue;
        if (engine::GameObject* fireball = engine::Templates::Instantiate(Fireball, gameObject())) {
            fireball->SetLocalPosition({});
            fireball->SetLocalRotation(0);
            _instance = fireball;
        }
    }
}

} // namespace game
