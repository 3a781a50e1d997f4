/*
 * Parses sprite paths strictly, giving either an index or nullopt, so a path is accepted in one
 * spelling only.
 */
#include "game/art/art_path.h"

#include <algorithm>
#include <charconv>

namespace game::ArtPath {

std::optional<int> Number(std::string_view path, std::string_view prefix, std::string_view suffix, int first, int last) {
    // The size test rejects an empty number and also a path where prefix and suffix would overlap,
    // which keeps the length below from wrapping around.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    const std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // from_chars would accept a minus sign, so non-digits are refused first.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int is reported through `error` and rejected like one out of range.
    if (error != std::errc() || end != digits.data() + digits.size() || value < first || value > last) return std::nullopt;
    return value;
}

std::optional<int> NameIndex(std::string_view path, std::string_view prefix, std::span<const std::string_view> names) {
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view name = path.substr(prefix.size());
    // The whole remainder must match, case included; for duplicate names the first position wins.
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

} // namespace game::ArtPath
