#pragma once
// One localised text in the four languages; a line break is written as backslash + "n".
#include <string>

namespace game {

struct StringData {
    std::string StringIdD;
    std::string Kor;
    std::string Eng;
    std::string Jpn;
    std::string Cna;
};

} // namespace game
