/*
 * Keeps the last two positions and turns the arrow by their difference. Moving right gives a
 * backward angle of 180 degrees, and 180 - 225 = -45 turns the up-right art level.
 */
#include "game/battle/arrow_forward.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "game/battle/world_rotation.h"

namespace game {

void ArrowForward::ResetPositions() {
    _curPos = gameObject()->Position();
    _beforePos = _curPos;
}

void ArrowForward::LateUpdate() {
    _curPos = gameObject()->Position();
    if (_curPos != _beforePos) {
        const float degrees =
            std::atan2(_beforePos.y - _curPos.y, _beforePos.x - _curPos.x) * 180.0f / std::numbers::pi_v<float>;
        SetWorldRotation(*gameObject(), degrees - kArtAngleOffset);
    }
    _beforePos = _curPos;
}

} // namespace game
