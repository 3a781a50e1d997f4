/*
 * Flies a reusable projectile by retargeting its tween on each shot. Play shows the object, picks
 * an aim point and hangs the hit and the hiding on the tween's completion.
 */
#include "game/battle/bullet.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "game/battle/game_manager.h"

namespace game {

void Bullet::Start() {
    // References already set are kept; only empty ones are looked up.
    if (!_tween) _tween = GetComponent<engine::TweenAnimation>();
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!gm) gm = GameManager::instance();
    gameObject()->SetActive(false);
}

void Bullet::Play() {
    gameObject()->SetActive(true);
    engine::TweenAnimation* tween = _tween.Get();
    engine::GameObject* aims = _target.Get();
    if (!tween || !aims || aims->ChildCount() == 0) return;
    const auto aim = static_cast<std::size_t>(engine::Random::Below(static_cast<int>(aims->ChildCount())));
    tween->SetEndValue(aims->Child(aim)->Position());
    // Replacing the listeners on every shot keeps one hit per flight.
    tween->RemoveAllCompleteListeners();
    // The listeners hold handles instead of raw pointers, so a projectile or battle controller
    // destroyed during the flight is skipped.
    engine::Handle<engine::GameObject> self = gameObject();
    engine::Handle<GameManager> controller = gm ? gm : engine::Handle<GameManager>(GameManager::instance());
    tween->AddCompleteListener([controller] {
        if (GameManager* battle = controller.Get()) battle->OnProjectileComplete();
    });
    tween->AddCompleteListener([self] {
        if (engine::GameObject* object = self.Get()) object->SetActive(false);
    });
    // Rebuilt before playing so that the tween takes up the new end value.
    tween->Rebuild();
    tween->Play();
}

} // namespace game
