#include "game/frame/player_name_rule.h"

#include "engine/render/utf8.h"
#include "engine/ui/utf8.h"

namespace game {
namespace {

// The code point at text[at] of a sequence `length` bytes long (malformed bytes read as
// themselves, which no rule accepts above 0x7F).
std::uint32_t Decode(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    if (length == 1) return byte(at);
    std::uint32_t cp = byte(at) & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
    for (std::size_t i = at + 1; i < at + length; ++i) cp = (cp << 6) | (byte(i) & 0x3Fu);
    return cp;
}

} // namespace

bool PlayerNameRule::IsDrawable(std::uint32_t cp) {
    return (cp >= 0x20 && cp <= 0x7E) ||     // printable ASCII
           (cp >= 0xAC00 && cp <= 0xD7A3) || // Hangul syllables
           (cp >= 0x3131 && cp <= 0x318E);   // Hangul compatibility jamo
}

PlayerNameRule::Verdict PlayerNameRule::Check(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return Verdict::Empty;
    const std::size_t length = engine::utf8::Utf16Length(name);
    if (length < kMinLength || length > kMaxLength) return Verdict::BadLength;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t bytes = engine::Utf8::SequenceLength(name, at);
        if (!IsDrawable(Decode(name, at, bytes))) return Verdict::Undrawable;
        at += bytes;
    }
    return Verdict::Ok;
}

} // namespace game
