#pragma once
// The range of every saved field, in one place: the local load clamps into it (with a log
// line), the cloud string and an imported save code are refused whole outside it, and every
// other part of the game can rely on the values it reads from SaveData being inside it.
#include <cstdint>
#include <limits>

#include "game/save/save_tag.h"

namespace game {

struct FieldRange {
    std::int64_t min;
    std::int64_t max;
    bool Contains(std::int64_t value) const { return value >= min && value <= max; }
    std::int64_t Clamp(std::int64_t value) const { return value < min ? min : value > max ? max : value; }
};

class SaveFieldRanges {
public:
    // The highest stage a save may hold: far beyond play, and far enough from the int limit
    // that the stage arithmetic (next stage, boss stages) cannot overflow.
    static constexpr int MAX_STAGE = 1'000'000'000;
    // The highest enchantment or mercenary level; one more still fits an int.
    static constexpr int MAX_UPGRADE_LEVEL = 1'000'000;

    // maxWeaponLevel is the top level of the weapon table (levels run 1..N); without tables
    // (tools, early tests) any positive level is accepted.
    explicit SaveFieldRanges(int maxWeaponLevel = std::numeric_limits<std::int32_t>::max());
    // The ranges with the loaded weapon table's top level, when the tables are loaded.
    static SaveFieldRanges FromTables();

    FieldRange Of(const SaveTag& tag) const;

private:
    int _maxWeaponLevel;
};

} // namespace game
