/*
 * Walks UTF-8 text one code point at a time; the count and the offset lookup both advance by what
 * SequenceLength returns, so they agree on malformed bytes too.
 */
#include "engine/render/utf8.h"

namespace engine {

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) length = 4;
    else if (lead >= 0xE0) length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2) length = 2;
    // A lone lead byte 0xC3 at the end of the text asks for 2 bytes, does not fit, and becomes a
    // step of 1.
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

int Utf8::CountCodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(text, at)) ++count;
    return count;
}

std::size_t Utf8::OffsetOfCodePoint(std::string_view text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) at += SequenceLength(text, at);
    return at;
}

} // namespace engine
