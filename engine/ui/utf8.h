#pragma once
// The UTF-8 string operations of text editing, on top of the code point walk of
// engine/render/utf8.h. Lengths are counted in UTF-16 units, the unit the game's name and limit
// rules are written in (a Hangul syllable is 1, an emoji 2).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

std::size_t Utf16Length(std::string_view text);
// Removes the last character (a whole Hangul syllable, never one of its bytes).
void PopBack(std::string& text);
// The longest prefix of whole characters whose UTF-16 length is at most `units`.
std::string_view PrefixWithin(std::string_view text, std::size_t units);
// Drops malformed bytes and control characters (new lines included): what typing may add.
std::string Sanitize(std::string_view text);

} // namespace engine::utf8
