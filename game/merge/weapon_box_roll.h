#pragma once
// What one slot of a weapon box holds: a weapon a few levels below the best one, or gems.
#include <array>

#include "game/merge/board_save.h"

namespace game {

class GameDataManager;

class WeaponBoxRoll {
public:
    // Odds per thousand of 1 .. 5 levels below the best weapon; gems take the rest.
    using Chances = std::array<int, 5>;

    // The constants "WeaponBox_GetChance_00" .. "_04", truncated; a missing one counts 0.
    static Chances ReadChances(const GameDataManager& data);
    // "WeaponBox_GetGem", truncated.
    static long long GemsPerSlot(const GameDataManager& data);

    // The slot's content for a draw r in [0, 1000): a weapon level, BoardSave::kGemSlot, or 0
    // when the level has no weapon record.
    static int Slot(int r, int bestWeapon, const Chances& chances, const GameDataManager& data);
    // Five slots drawn from the game's random source.
    static BoardSave::Box Roll(int bestWeapon, const GameDataManager& data);
};

} // namespace game
