/*
 * Shortens counters and fills numbered placeholders. Format makes one pass from left to right and
 * never rescans what it has inserted, so braces inside an argument stay literal.
 */
#include "game/frame/util_string.h"

#include <charconv>

#include "game/frame/korean_particle.h"

namespace game {

std::string Util_String::ChangeCurrency(std::int64_t count) {
    // The larger limit is tested first: 9,999,999 gives "9999K", while 10,000,000 gives "10M".
    if (count >= 10'000'000) return std::to_string(count / 1'000'000) + "M";
    if (count >= 10'000) return std::to_string(count / 1'000) + "K";
    return std::to_string(count);
}

std::string Util_String::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t open = format.find('{', pos);
        // With no further complete placeholder the loop ends, and the append after it copies the
        // remaining text.
        if (open == std::string_view::npos) break;
        const std::size_t close = format.find('}', open + 1);
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        auto [ptr, ec] = std::from_chars(first, last, index);
        text.append(format, pos, open - pos);
        pos = close + 1;
        // The whole text between the braces must be a number in range. With two arguments, "{}",
        // "{1x}" and "{2}" all fail and are copied, braces included.
        if (close > open + 1 && ec == std::errc() && ptr == last && index < args.size()) {
            const std::string_view value = *(args.begin() + index);
            text.append(value);
            // A particle marker right after the value takes the form the value's ending asks for.
            if (const std::size_t marker = KoreanParticle::MarkerLength(format.substr(pos))) {
                text.append(KoreanParticle::Choose(value, format.substr(pos)));
                pos += marker;
            }
        } else {
            text.append(format, open, close + 1 - open);
        }
    }
    text.append(format, pos);
    return text;
}

} // namespace game
