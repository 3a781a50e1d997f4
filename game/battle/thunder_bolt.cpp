/*
 * Shows a hit effect at the bolt's own position when its trigger meets the monster. With `start`
 * unset the collider is left on, so later contacts spark again.
 */
#include "game/battle/thunder_bolt.h"

#include "engine/physics2d/collider_2d.h"
#include "game/battle/effect_manager.h"

namespace game {

void ThunderBolt::Start() {
    if (!start) return;
    // The delayed call goes through a handle, as the collider may be gone by then.
    engine::Handle<engine::Collider2D> collider = _collider;
    RunAfter(kColliderSeconds, [collider] {
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    });
}

void ThunderBolt::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Monster")) return;
    if (EffectManager* effects = EffectManager::instance())
        static_cast<void>(effects->CreateEffect(EffectState::LightingHit, gameObject()->Position(), 0.0f, kHitSeconds));
}

} // namespace game
