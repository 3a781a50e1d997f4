/*
 * Picks the particle form that fits the word before it. Choose finds the marker's row in a fixed
 * table, asks LastSound how the word ends and returns the matching form, which Attach appends.
 * LastSound cuts unread characters off the end, then judges the last run of digits or Latin
 * letters by how it is read aloud, or else decodes the last character. Text is UTF-8, so positions
 * and lengths count bytes.
 */
#include "game/frame/korean_particle.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace game {
namespace {

using Ending = KoreanParticle::Ending;

// One row of the table. A ㄹ ending picks `afterVowel` only where `rieulTakesVowelForm` is set; in
// the other rows ㄹ counts as a consonant.
struct Marker {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel; // also after ㄹ, except for 으로/로 where ㄹ takes this one too
    bool rieulTakesVowelForm;
};

// No `written` text is a prefix of another, so the order of the rows does not affect the lookup. A
// new marker must keep that or stand before the shorter one.
constexpr std::array<Marker, 11> kMarkers{{
    {"은(는)", "은", "는", false}, {"는(은)", "은", "는", false},
    {"이(가)", "이", "가", false}, {"가(이)", "이", "가", false},
    {"을(를)", "을", "를", false}, {"를(을)", "을", "를", false},
    {"과(와)", "과", "와", false}, {"와(과)", "과", "와", false},
    {"(으)로", "으로", "로", true}, {"으로(로)", "으로", "로", true}, {"로(으로)", "으로", "로", true},
}};

// The row returned lives in the constant table, so views taken from it stay valid for the whole
// run.
const Marker* FindMarker(std::string_view text) {
    for (const Marker& m : kMarkers)
        if (text.starts_with(m.written)) return &m;
    return nullptr;
}

// The code point that ends text[0, end), and where it starts.
std::uint32_t LastCodePoint(std::string_view text, std::size_t end, std::size_t& start) {
    // Needs `end` > 0. Steps back over continuation bytes (10xxxxxx) to the lead byte, at most
    // four bytes in all.
    start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    const std::uint32_t lead = byte(start);
    const std::size_t length = end - start;
    if (lead < 0x80 || length == 1) return lead;
    // Keeps the payload bits of the lead byte, then adds six per continuation byte: EA B0 80 gives
    // 0xA, 0x2B0 and then 0xAC00, 가.
    std::uint32_t cp = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t i = start + 1; i < end; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

// `digit` must be '0' to '9', as it indexes the table directly.
Ending DigitSound(char digit) {
    // 영 일 이 삼 사 오 육 칠 팔 구
    static constexpr std::array<Ending, 10> kDigits{Ending::Consonant, Ending::Rieul, Ending::Vowel, Ending::Consonant,
                                                    Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                                    Ending::Rieul,     Ending::Vowel};
    return kDigits[static_cast<std::size_t>(digit - '0')];
}

// A whole number read in Korean ends with its last non-zero digit, or with the place of the
// trailing zeros: 십 백 천, then 만 억 조 경 every four.
Ending NumberSound(std::string_view digits) {
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string_view::npos) return Ending::Consonant; // 영
    const std::size_t zeros = digits.size() - 1 - lastNonZero;
    if (zeros == 0) return DigitSound(digits[lastNonZero]);
    if (zeros % 4 != 0) return Ending::Consonant;        // 십 백 천
    // With 4 zeros the quotient is 1, 만, which ends in a consonant; with 12 it is 3, 조, the one
    // unit of these four that ends in a vowel.
    return zeros / 4 == 3 ? Ending::Vowel : Ending::Consonant; // 만 억 조 경
}

Ending LetterName(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'l': case 'r': return Ending::Rieul; // 엘 알
    case 'm': case 'n': return Ending::Consonant; // 엠 엔
    default: return Ending::Vowel;
    }
}

Ending LatinSound(std::string_view word) {
    // A word without lower-case letters is read letter by letter, so only its last letter's name
    // counts: "HTML" ends in 엘 and gives Rieul.
    const bool capitals = word.size() == 1 || word.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
    if (capitals) return LetterName(word.back());
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view w = lower;
    if (w.ends_with('l')) return Ending::Rieul;
    if (w.ends_with('m') || w.ends_with('n') || w.ends_with("ng") || w.ends_with("ck")) return Ending::Consonant;
    return Ending::Vowel;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

Ending KoreanParticle::LastSound(std::string_view word) {
    std::size_t end = word.size();
    while (end > 0) {
        const char last = word[end - 1];
        if (last == '>') { // a rich-text tag such as </color>
            // Drops the whole tag, so "칼</color>" is judged by 칼. A '>' with no '<' before it
            // leaves the ending unknown.
            const std::size_t open = word.rfind('<', end - 1);
            if (open == std::string_view::npos) return Ending::Unknown;
            end = open;
        } else if (static_cast<unsigned char>(last) < 0x80 && !IsAsciiDigit(last) && !IsAsciiLetter(last)) {
            --end; // spaces and punctuation are not read
        } else {
            break;
        }
    }
    // Nothing readable was left, as with an empty word or one of punctuation only; `end - 1` below
    // relies on this return.
    if (end == 0) return Ending::Unknown;
    const char last = word[end - 1];
    if (IsAsciiDigit(last)) {
        std::size_t first = end;
        while (first > 0 && IsAsciiDigit(word[first - 1])) --first;
        // After a decimal point digits are read one by one.
        if (first > 0 && word[first - 1] == '.') return DigitSound(last);
        return NumberSound(word.substr(first, end - first));
    }
    if (IsAsciiLetter(last)) {
        std::size_t first = end;
        while (first > 0 && IsAsciiLetter(word[first - 1])) --first;
        return LatinSound(word.substr(first, end - first));
    }
    std::size_t start = 0;
    const std::uint32_t cp = LastCodePoint(word, end, start);
    if (cp >= 0xAC00 && cp <= 0xD7A3) {
        // Syllables come in blocks of 28, one per final consonant: 0 is none and 8 is ㄹ. For 칼
        // (0xCE7C) the offset is 8828, and 8828 % 28 = 8.
        const std::uint32_t final = (cp - 0xAC00) % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    if (cp >= 0x3131 && cp <= 0x314E) return cp == 0x3139 ? Ending::Rieul : Ending::Consonant; // ㄱ .. ㅎ
    if (cp >= 0x314F && cp <= 0x3163) return Ending::Vowel;                                     // ㅏ .. ㅣ
    return Ending::Unknown;
}

std::size_t KoreanParticle::MarkerLength(std::string_view text) {
    const Marker* marker = FindMarker(text);
    return marker ? marker->written.size() : 0;
}

// The result points into the marker table, not into the arguments, so it may outlive both. 칼 with
// "(으)로" gives 로, but with "을(를)" gives 을.
std::string_view KoreanParticle::Choose(std::string_view word, std::string_view marker) {
    const Marker* m = FindMarker(marker);
    if (!m) return {};
    switch (LastSound(word)) {
    case Ending::Vowel: return m->afterVowel;
    case Ending::Rieul: return m->rieulTakesVowelForm ? m->afterVowel : m->afterConsonant;
    case Ending::Consonant: return m->afterConsonant;
    case Ending::Unknown: break;
    }
    return m->written;
}

// When `marker` does not start with a known marker, Choose returns an empty view and the word
// comes back alone.
std::string KoreanParticle::Attach(std::string_view word, std::string_view marker) {
    return std::string(word) + std::string(Choose(word, marker));
}

} // namespace game
