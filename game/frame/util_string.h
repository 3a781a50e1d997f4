#pragma once
// Short texts for counters and positional formatting of localised format strings.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

class Util_String {
public:
    // 10,000,000 and up in whole millions ("1234M"), 10,000 and up in whole thousands ("10K"),
    // anything smaller (negative counts included) in plain decimal. Truncates, never rounds.
    static std::string ChangeCurrency(std::int64_t count);

    // Replaces each "{i}" by args[i]; any other text, an index without argument included,
    // is copied as it stands. A Korean particle marker right after a replaced "{i}" ("{0}을(를)")
    // becomes the form that fits args[i] (KoreanParticle).
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
};

} // namespace game
