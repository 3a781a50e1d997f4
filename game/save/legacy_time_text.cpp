/*
 * Converts wall-clock times between UTC and the decimal text of a packed date-time, whose top two
 * bits hold the kind and the rest the ticks. Reading drops what is finer than a microsecond.
 */
#include "game/save/legacy_time_text.h"

#include <charconv>

namespace game {
namespace {

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr std::uint64_t kUtcKind = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ULL;
// Ticks from 0001-01-01 to 1970-01-01, and ticks a microsecond.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000LL;
constexpr std::int64_t kTicksPerMicrosecond = 10;
// Years 1 .. 9999, as the packed form allows.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

} // namespace

LegacyTimeText::Read LegacyTimeText::Parse(std::string_view text, std::int64_t utcOffsetSeconds) {
    if (text.empty()) return {};
    std::int64_t packed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (ec != std::errc() || end != text.data() + text.size()) return {Kind::Unparsable, {}};
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // The 62-bit field has room for ticks past year 9999, so the size is checked separately.
    if (ticks > kMaxTicks) return {Kind::Unparsable, {}};
    const engine::DateTime moment = engine::DateTime::FromMicroseconds((ticks - kEpochTicks) / kTicksPerMicrosecond);
    const std::uint64_t kind = bits & ~kTicksMask;
    if (kind == kUtcKind) return {Kind::Time, moment};
    // With an offset of 3600, "621355968000000000" is local midnight of 1970-01-01 and becomes
    // 23:00 UTC of the day before.
    if (kind == kLocalKind || kind == 0) return {Kind::Time, moment.AddSeconds(static_cast<double>(-utcOffsetSeconds))};
    return {Kind::Unparsable, {}};
}

std::string LegacyTimeText::Format(engine::DateTime utc, std::int64_t utcOffsetSeconds) {
    const std::int64_t local = utc.AddSeconds(static_cast<double>(utcOffsetSeconds)).Microseconds();
    const auto bits = static_cast<std::uint64_t>(local * kTicksPerMicrosecond + kEpochTicks) | kLocalKind;
    // The local kind sets the sign bit, so the text is negative: 1970-01-01 00:00 UTC at offset
    // 3600 gives "-8602016032854775808".
    return std::to_string(static_cast<std::int64_t>(bits));
}

} // namespace game
