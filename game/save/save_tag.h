#pragma once
// A tag of the save file: a base name, followed by a decimal index for the numbered tags
// ("ListCloth" + 0 is "ListCloth0").
#include <string>
#include <string_view>

namespace game {

struct SaveTag {
    std::string_view base;
    int index = -1; // none

    SaveTag(const char* name) : base(name) {}       // NOLINT: a plain name is a tag
    SaveTag(std::string_view name) : base(name) {} // NOLINT: a plain name is a tag
    SaveTag(std::string_view name, int number) : base(name), index(number) {}

    std::string Text() const {
        std::string text(base);
        if (index >= 0) text += std::to_string(index);
        return text;
    }
};

} // namespace game
