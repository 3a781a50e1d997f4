#include "engine/ui/utf8.h"

#include <cstdint>

namespace engine::utf8 {
namespace {

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: malformed sequence at this position
};

// Decodes the code point at `i`; rejects overlong forms, surrogates and values past U+10FFFF.
Decoded DecodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length};
}

std::size_t UnitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

} // namespace

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        units += d.length ? UnitsOf(d.codePoint) : 1;
        i += d.length ? d.length : 1;
    }
    return units;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4) --start;
    text.erase(DecodeAt(text, start).length == text.size() - start ? start : text.size() - 1);
}

std::string_view PrefixWithin(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = DecodeAt(text, i);
        const std::size_t step = d.length ? d.length : 1;
        const std::size_t cost = d.length ? UnitsOf(d.codePoint) : 1;
        if (used + cost > units) break;
        used += cost;
        i += step;
    }
    return text.substr(0, i);
}

std::string Sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        if (!d.length) {
            ++i;
            continue;
        }
        const bool control = d.codePoint < 0x20 || d.codePoint == 0x7F;
        if (!control) clean.append(text.substr(i, d.length));
        i += d.length;
    }
    return clean;
}

} // namespace engine::utf8
