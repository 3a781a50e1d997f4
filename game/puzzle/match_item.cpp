/*
 * Animates one tile object and keeps its look in step with its level. GlideTo and DropTo only
 * record a move, and LevelUp only starts a timer; Update then advances both each frame. The two
 * animations run independently, one writing the position and the other the scale and plate colour.
 * The sprites, line and particles are reached through handles that are tested before use, so a
 * tile works without any of them.
 */
#include "game/puzzle/match_item.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/art_paths.h"
#include "game/data/game_data_manager.h"

namespace game::Zentile {

void MatchItem::SetItemData(int level, const ItemData& data) {
    ID = level;
    score = data.score;
    _color = data.color;
    if (engine::SpriteRenderer* plate = itemImage.Get()) plate->SetColor(_color);
    if (engine::ParticleSystem* effect = par.Get()) effect->SetTint(_color);
    if (engine::SpriteRenderer* picture = _spriteRenderer.Get()) {
        const GameDataManager* tables = GameDataManager::instance();
        // Without loaded tables, or without a row for this number, the picture falls back to the
        // standard icon path.
        const WeaponData* weapon = tables ? tables->GetWeaponData(data.number) : nullptr;
        picture->SetSprite(weapon ? weapon->Material_Icon_Image : ArtPaths::WeaponIcon(data.number));
    }
}

void MatchItem::GlideTo(engine::Vec3 local, float speed, std::function<void()> arrived) {
    _from = gameObject()->LocalPosition();
    _to = local;
    _speed = speed;
    // Zero selects the constant-speed branch in UpdateMove; a positive value left from an earlier
    // drop would make this glide run as a drop.
    _dropSeconds = 0;
    _arrived = std::move(arrived);
    _moving = true;
}

void MatchItem::DropTo(engine::Vec3 local, float seconds) {
    _from = gameObject()->LocalPosition();
    _to = local;
    _dropSeconds = seconds;
    _dropElapsed = 0;
    // A drop replaces a glide still under way, and the glide's callback is discarded without being
    // called.
    _arrived = nullptr;
    _moving = true;
    SetAlpha(0);
}

void MatchItem::SetAlpha(float alpha) {
    for (const auto* renderer : {&itemImage, &outLineImage, &_spriteRenderer})
        if (engine::SpriteRenderer* sprite = renderer->Get()) {
            engine::Color c = sprite->GetColor();
            c.a = alpha;
            sprite->SetColor(c);
        }
}

void MatchItem::SetScale(float scale) {
    // Remembered as the resting size, which the level-up pulse multiplies and returns to.
    _scale = scale;
    gameObject()->SetLocalScale({scale, scale, 1});
}

void MatchItem::LevelUp(float scaleIndex, float seconds) {
    _levelUpIndex = scaleIndex;
    // The floor keeps UpdateLevelUp from dividing by zero when the configured time is zero.
    _levelUpTime = std::max(seconds, 1e-3f);
    _levelUpElapsed = 0;
    if (engine::ParticleSystem* effect = par.Get()) effect->Play();
}

void MatchItem::DrawLineTo(engine::Vec3 world, engine::Color colour) {
    engine::LineRenderer* line = segmentBetweenItems.Get();
    if (!line) return;
    line->SetPositions({gameObject()->Position(), world});
    line->SetColors(colour, colour);
}

void MatchItem::ClearLine() {
    if (engine::LineRenderer* line = segmentBetweenItems.Get()) line->ClearPositions();
}

void MatchItem::Update() {
    const float dt = engine::Time::DeltaTime();
    // The move goes first, so a pulse started by its arrival callback already advances in this
    // same frame.
    if (_moving) UpdateMove(dt);
    if (_levelUpElapsed >= 0) UpdateLevelUp(dt);
}

void MatchItem::UpdateMove(float dt) {
    engine::GameObject* self = gameObject();
    bool done = false;
    if (_dropSeconds > 0) {
        _dropElapsed += dt;
        const float t = std::min(1.0f, _dropElapsed / _dropSeconds);
        // Halfway through the time the tile has covered 1 - 0.5 * 0.5 = 75% of the way and is 75%
        // opaque.
        const float eased = 1 - (1 - t) * (1 - t); // ease-out
        self->SetLocalPosition(engine::Lerp(_from, _to, eased));
        SetAlpha(eased);
        done = t >= 1;
    } else {
        const engine::Vec3 left = _to - self->LocalPosition();
        const float distance = left.Length();
        const float step = _speed * dt;
        // Landing exactly on the target when the step would reach it prevents overshoot and keeps
        // the division below away from a zero distance.
        if (distance <= step || distance == 0) {
            self->SetLocalPosition(_to);
            done = true;
        } else {
            self->SetLocalPosition(self->LocalPosition() + left * (step / distance));
        }
    }
    if (!done) return;
    _moving = false;
    // The callback is moved out and _moving cleared before the call, so it can start another glide
    // with its own callback without that being wiped.
    if (auto arrived = std::exchange(_arrived, nullptr)) arrived();
}

void MatchItem::UpdateLevelUp(float dt) {
    _levelUpElapsed += dt;
    const float t = std::min(1.0f, _levelUpElapsed / _levelUpTime);
    // Up to the peak in the first half, back in the second.
    const float grow = t < 0.5f ? t * 2 : (1 - t) * 2;
    // With an index of 1.4, a quarter of the time gives grow 0.5 and a factor of 1.2; the peak of
    // 1.4 comes at half time.
    const float s = _scale * (1 + (_levelUpIndex - 1) * grow);
    gameObject()->SetLocalScale({s, s, 1});
    // The colour flashes towards white every tenth of the time.
    const bool flash = t < 1 && static_cast<int>(t * 10) % 2 == 1;
    if (engine::SpriteRenderer* plate = itemImage.Get()) plate->SetColor(flash ? engine::Lerp(_color, engine::Color::White(), 0.5f) : _color);
    if (t >= 1) {
        // A negative elapsed time means no pulse is running, which is what Update tests.
        _levelUpElapsed = -1;
        SetScale(_scale);
    }
}

} // namespace game::Zentile
