/*
 * Walks UTF-8 text one sequence at a time to measure, shorten and filter it. Each loop advances by
 * what SequenceLength returns, so it cuts between sequences and relies on that length never being
 * zero. PopBack instead searches backwards from the end for the start of the last sequence.
 */
#include "engine/ui/utf8.h"

#include "engine/render/utf8.h"

namespace engine::utf8 {
namespace {

// Four-byte sequences lie beyond the basic plane: a surrogate pair in UTF-16.
std::size_t Utf16Units(std::size_t sequenceLength) { return sequenceLength == 4 ? 2 : 1; }

// A valid one-byte sequence is ASCII, so a length of 1 on a byte of 0x80 or more marks a stray
// byte.
bool IsMalformedByte(std::string_view text, std::size_t at, std::size_t length) {
    return length == 1 && static_cast<unsigned char>(text[at]) >= 0x80;
}

bool IsControl(std::string_view text, std::size_t at, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead < 0x20 || lead == 0x7F;
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0; // U+0080..U+009F
}

} // namespace

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8::SequenceLength(text, at);
        units += Utf16Units(length);
        at += length;
    }
    return units;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes, looking at no more than four: for EA B0 80 it stops at
    // EA and erases all three.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    // A stray continuation byte at the end is removed on its own.
    text.erase(Utf8::SequenceLength(text, start) == text.size() - start ? start : text.size() - 1);
}

std::string_view PrefixWithin(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8::SequenceLength(text, at);
        // A two-unit character is never split: with a limit of 3, two emoji give just the first.
        if (used + Utf16Units(length) > units) break;
        used += Utf16Units(length);
        at += length;
    }
    return text.substr(0, at);
}

std::string Sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8::SequenceLength(text, at);
        if (!IsMalformedByte(text, at, length) && !IsControl(text, at, length)) clean.append(text.substr(at, length));
        at += length;
    }
    return clean;
}

} // namespace engine::utf8
