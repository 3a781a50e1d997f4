#include "game/battle/gem_icon_pool.h"

namespace game {

// FIXME: the icon burst comes with the pools-and-reward-icons issue.
void GemIconPool::Play(int, engine::Vec3) {}

} // namespace game
