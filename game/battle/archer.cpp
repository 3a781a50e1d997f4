/*
 * Runs a ranged attack from animation event to hit. Fire claims a free pooled arrow, picks an aim
 * point and fixes the shot's direction and speeds; Flight then moves the arrow each frame, reports
 * the hit, holds the arrow in view and schedules the next attack. _isShooting stays set from
 * launch to the end of that hold, so _projectile and _target belong to one shot at a time.
 */
#include "game/battle/archer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/arrow_forward.h"
#include "game/battle/game_manager.h"
#include "game/battle/pool_children.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

void Archer::OnHeroEvent(const std::string& name) {
    if (name == "Fire") Fire();
}

void Archer::Fire() {
    // A second "Fire" event during the flight or the hold after it is ignored, as it would
    // overwrite the arrow still in use.
    if (_isShooting) return;
    engine::GameObject* arrow = FirstInactiveChild(_arrowPool.Get());
    engine::GameObject* aims = _randomTargetPool.Get();
    engine::GameObject* launch = _firePosition.Get();
    // No free arrow: this archer's cycle ends here.
    if (!arrow || !aims || aims->ChildCount() == 0 || !launch) return;
    arrow->SetActive(true);
    _projectile = arrow;
    _isShooting = true;
    _target = aims->Child(static_cast<std::size_t>(engine::Random::Below(static_cast<int>(aims->ChildCount()))));
    engine::AudioController::Play("swish_01");

    // The arrow is moved to the launch point before the reset; otherwise its first turn would
    // follow the jump from where it last lay.
    arrow->SetPosition(launch->Position());
    if (auto* forward = arrow->GetComponent<ArrowForward>()) forward->ResetPositions();
    Shot shot;
    shot.start = arrow->Position();
    const engine::Vec3 toTarget = _target->Position() - shot.start;
    const float dist = toTarget.Length();
    shot.along = dist > 0 ? toTarget * (1.0f / dist) : engine::Vec3{1, 0, 0};
    const float acrossLength = engine::Vec2{-shot.along.y, shot.along.x}.Length();
    shot.across = acrossLength > 0 ? engine::Vec3{-shot.along.y / acrossLength, shot.along.x / acrossLength, 0} : engine::Vec3{0, 1, 0};
    SetSpeeds(shot, dist);
    StartRoutine(Flight(shot));
}

// Solves the level-ground range formula dist = v² · sin(2θ) / gravity for v, so the angle must lie
// strictly between 0 and 90 degrees. With 45 degrees, gravity 9.8 and dist 9.8, v is 9.8, vx about
// 6.93 and duration about 1.41 seconds.
void Archer::SetSpeeds(Shot& shot, float dist) const {
    const float theta = firingAngle * kDegreesToRadians;
    const float v = std::sqrt(dist / (std::sin(2 * theta) / gravity));
    shot.vx = v * std::cos(theta);
    shot.vy = v * std::sin(theta);
    shot.duration = dist / shot.vx;
}

float Archer::FlightDuration(float dist) const {
    Shot shot;
    SetSpeeds(shot, dist);
    return shot.duration;
}

engine::Vec3 Archer::FlightPoint(const Shot& shot, float t) const {
    // The arc in closed form: each frame's step is the exact travel over that frame, so the
    // arrow ends on the aim point whatever the frame step.
    const float forward = shot.vx * t;
    // The bracket is zero at t = 0 and at t = duration, so _offsetY flattens or heightens the arc
    // without moving its landing point.
    const float rise = (shot.vy * t - 0.5f * gravity * t * t) * _offsetY;
    return shot.start + shot.along * forward + shot.across * rise;
}

engine::Routine Archer::Flight(Shot shot) {
    float elapsed = 0;
    while (elapsed < shot.duration) {
        // Clamping to the duration makes the last step land exactly on the aim point.
        elapsed = std::min(elapsed + engine::Time::DeltaTime(), shot.duration);
        if (engine::GameObject* arrow = _projectile.Get()) arrow->SetPosition(FlightPoint(shot, elapsed));
        co_await engine::NextFrame{};
    }
    if (GameManager* gm = GameManager::instance()) gm->OnAttackHero(GetAttack());
    engine::AudioController::Play("ArrowStart");
    co_await engine::WaitForSeconds{_arrowCompleteViewDuration};
    // Cleared before the next attack is scheduled, so that attack's Fire passes its guard.
    _isShooting = false;
    HideArrow();
    ScheduleAttack();
}

void Archer::HideArrow() {
    if (engine::GameObject* arrow = _projectile.Get()) arrow->SetActive(false);
}

void Archer::OnDisable() {
    if (!_isShooting) return;
    _isShooting = false;
    HideArrow();
}

} // namespace game
