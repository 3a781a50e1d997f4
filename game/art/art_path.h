#pragma once
// Reading the variable part of a sprite path: "Weapon/Icon/Weapon_12" -> 12.
#include <optional>
#include <span>
#include <string_view>

namespace game::ArtPath {

// The decimal number between `prefix` and `suffix` when `path` is exactly that and the number
// is in first .. last; plain decimal only (no sign, no leading zeros).
std::optional<int> Number(std::string_view path, std::string_view prefix, std::string_view suffix, int first, int last);
// The part of `path` after `prefix` when it is one of `names`, as its position there.
std::optional<int> NameIndex(std::string_view path, std::string_view prefix, std::span<const std::string_view> names);

} // namespace game::ArtPath
