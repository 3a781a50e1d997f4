#include "game/battle/gold_icon_pool.h"

namespace game {

// FIXME: the icon burst comes with the pools-and-reward-icons issue.
void GoldIconPool::Play(int, engine::Vec3) {}

} // namespace game
