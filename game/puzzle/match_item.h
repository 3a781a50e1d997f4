#pragma once
// One tile object of the puzzle grid: its level and points, its cell, its pictures and the
// chain line drawn from it. It glides to where the grid sends it and plays its level-up pulse.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "game/puzzle/item_data.h"
#include "game/puzzle/item_point.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}

namespace game::Zentile {

class MatchItem : public engine::Component {
public:
    int ID = 0;
    int score = 0;
    ItemPoint point;

    engine::Handle<engine::SpriteRenderer> _spriteRenderer; // the weapon picture
    engine::Handle<engine::SpriteRenderer> itemImage;       // the plate, in the level's colour
    engine::Handle<engine::SpriteRenderer> outLineImage;
    engine::Handle<engine::LineRenderer> segmentBetweenItems;
    engine::Handle<engine::ParticleSystem> par; // bursts in the level colour when the tile is made by a merge

    // Level, points, picture and tint.
    void SetItemData(int level, const ItemData& data);
    engine::Color LevelColor() const { return _color; }

    // Moves (in the parent's space) at `speed` units a second, or drops over `seconds` with an
    // ease-out, fading in as it comes (new tiles start above the grid).
    void GlideTo(engine::Vec3 local, float speed, std::function<void()> arrived = nullptr);
    void DropTo(engine::Vec3 local, float seconds);
    bool IsMoving() const { return _moving; }

    void SetScale(float scale);
    float Scale() const { return _scale; }
    // Grows by `scaleIndex` and back within `seconds`, flashing towards white.
    void LevelUp(float scaleIndex, float seconds);

    void DrawLineTo(engine::Vec3 world, engine::Color colour);
    void ClearLine();

protected:
    void Update() override;

private:
    void UpdateMove(float dt);
    void UpdateLevelUp(float dt);
    void SetAlpha(float alpha);

    engine::Color _color = engine::Color::White();
    float _scale = 1;
    bool _moving = false;
    engine::Vec3 _from, _to;
    float _speed = 0;
    float _dropSeconds = 0, _dropElapsed = 0;
    std::function<void()> _arrived;
    float _levelUpTime = 0, _levelUpElapsed = -1, _levelUpIndex = 1;
};

} // namespace game::Zentile
