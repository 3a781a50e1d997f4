#pragma once
// Reading the text of one table field: white space trimming and the number forms the table
// format allows (optional sign, "." as decimal point, nothing else around the number).
#include <charconv>
#include <optional>
#include <string_view>

namespace game::FieldText {

std::string_view Trim(std::string_view text);

// from_chars takes no leading '+'; the table format allows one.
inline std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

// The whole trimmed text as an integer of type T, or nothing (junk, fraction, overflow).
template <typename T>
std::optional<T> ToInteger(std::string_view trimmed) {
    const std::string_view text = WithoutPlus(trimmed);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The whole trimmed text as a finite float, or nothing.
std::optional<float> ToFloat(std::string_view trimmed);

} // namespace game::FieldText
