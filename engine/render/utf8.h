#pragma once
// UTF-8 walking for text layout. Malformed bytes count as one code point each, so a broken
// string still lays out and never reads past its end.
#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Byte length of the code point starting at `text[at]` (1..4, at least 1).
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    static int CountCodePoints(std::string_view text);
    // Byte offset just past the first `count` code points (the whole text when shorter).
    static std::size_t OffsetOfCodePoint(std::string_view text, int count);
};

} // namespace engine
