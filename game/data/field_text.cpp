/*
 * Trims a table field and turns trimmed text into a finite float.
 */
#include "game/data/field_text.h"

#include <cmath>

namespace game::FieldText {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

} // namespace

// The result is a view into the caller's text, which has to outlive it. For "  12 " first is 2 and
// the last is 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// "1.5x" gives nothing because parsing stops before the x and ptr is not end.
std::optional<float> ToFloat(std::string_view trimmed) {
    const std::string_view text = WithoutPlus(trimmed);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Balance numbers are finite; "inf" and "nan" are typing errors, not values.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace game::FieldText
