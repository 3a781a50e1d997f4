#pragma once
// What a player's name may be: 2 to 12 UTF-16 units, and only characters the game's font
// (Nanum Gothic) draws: Hangul syllables and jamo, and printable ASCII (Latin letters, digits,
// spaces and punctuation). Anything else, an emoji for one, would show as empty boxes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

class PlayerNameRule {
public:
    static constexpr std::size_t kMinLength = 2;
    static constexpr std::size_t kMaxLength = 12;

    enum class Verdict { Ok, Empty, BadLength, Undrawable };

    // Empty (or only spaces) first, then the length, then the characters.
    static Verdict Check(std::string_view name);
    static bool IsDrawable(std::uint32_t codePoint);
};

} // namespace game
