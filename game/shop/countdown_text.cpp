/*
 * Splits whole seconds into clock fields by division and remainder.
 */
#include "game/shop/countdown_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

std::string CountdownText::Format(double seconds) {
    // NaN also fails the test and reads as 0.
    const auto whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : std::int64_t{0};
    // 93600 s gives 93600 / 86400 = 1 day and 93600 / 3600 % 24 = 26 % 24 = 2 hours, so "1d
    // 02:00:00".
    const std::int64_t days = whole / 86400;
    const auto hours = static_cast<int>(whole / 3600 % 24);
    const auto minutes = static_cast<int>(whole / 60 % 60);
    const auto secs = static_cast<int>(whole % 60);
    char buffer[48];
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%lldd %02d:%02d:%02d", static_cast<long long>(days), hours, minutes, secs);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
    return buffer;
}

} // namespace game
