#pragma once
// Colour wrapping of texts through the localised format strings "StringColor_Black" and
// "StringColor_Grey" (each holds a {0} placeholder inside its colour markup).
#include <string>
#include <string_view>

namespace game {

class StringExtension {
public:
    static std::string SetBlack(std::string_view s);
    static std::string SetGray(std::string_view s);
};

} // namespace game
