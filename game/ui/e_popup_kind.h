#pragma once
// The popups the popup opener builds from the templates "Popup/" + member name.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class ePopupKind : std::int32_t {
    CHAR_POPUP = 0,
};

template <>
struct EnumNames<ePopupKind> {
    static constexpr std::string_view typeName = "ePopupKind";
    static constexpr std::array<EnumMember<ePopupKind>, 1> members{{
        {"CHAR_POPUP", ePopupKind::CHAR_POPUP},
    }};
};

} // namespace game
