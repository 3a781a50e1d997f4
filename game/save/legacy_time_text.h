#pragma once
// The form older versions stored wall-clock times in (preference text): the decimal text of a
// packed 64-bit date-time, 100-nanosecond ticks since 0001-01-01 in the low 62 bits and the
// kind in the top two (0 unspecified, 1 UTC, 2 local). Local and unspecified ticks are the
// device's local time and are turned into UTC with the offset in force when read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace game {

class LegacyTimeText {
public:
    enum class Kind { Absent, Time, Unparsable };
    struct Read {
        Kind kind = Kind::Absent;
        engine::DateTime utc;
    };

    // Empty text is absent; anything that is not such a number is unparsable.
    static Read Parse(std::string_view text, std::int64_t utcOffsetSeconds);
    // The local-kind text of `utc` (what Parse reads back at the same offset).
    static std::string Format(engine::DateTime utc, std::int64_t utcOffsetSeconds);
};

} // namespace game
