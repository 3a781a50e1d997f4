#pragma once
// The bingo line a work slot belongs to.
#include <cstdint>

namespace game {

enum class eBingoLine : std::int32_t { One = 0, Two = 1, Three = 2, Four = 3 };

} // namespace game
