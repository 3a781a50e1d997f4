#pragma once
// The player's progress at one moment of an autoplay run: one row of the timeline and what
// the pacing figures are measured from.
#include <cstdint>
#include <string>

namespace game {

struct ProgressSnapshot {
    double seconds = 0; // since the run began, time away included
    int stage = 0;
    int bossStage = 0;
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    int weaponLevel = 0;
    int enchantTotal = 0;   // the sum of every enchant level
    int mercenaryLevels = 0; // the sum of every mercenary level (0 while none is hired)
    int costumes = 0;       // cloth and hair owned, the two a new player wears included
    double dps = 0;         // expected damage per second (DamageModel)
    bool wholeContent = false; // the last weapon, every mercenary and every enchant row at its cap

    // The saved player now.
    static ProgressSnapshot Take(double seconds);

    static std::string CsvHeader();
    std::string CsvRow() const;
};

} // namespace game
