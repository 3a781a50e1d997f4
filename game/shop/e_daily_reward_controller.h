#pragma once
// The kinds of reward button.
#include <cstdint>

namespace game {

enum class eDailyRewardController : std::int32_t {
    GOLD_X2 = 0,
    EXP_X2 = 1,
    SPEED_UP = 2,
    FREE_WEAPON_BOX = 3,
    DAILY_QUEST = 4,
    FREE_GEM_BOX = 5,
};

} // namespace game
