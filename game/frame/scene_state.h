#pragma once
// Which scene a shared battle or interface controller serves; set as scene data, never computed.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class eSceneState : std::int32_t {
    Main = 0,
    Boss = 1,
    Zentile = 2,
};

template <>
struct EnumNames<eSceneState> {
    static constexpr std::string_view typeName = "eSceneState";
    static constexpr std::array<EnumMember<eSceneState>, 3> members{{
        {"Main", eSceneState::Main},
        {"Boss", eSceneState::Boss},
        {"Zentile", eSceneState::Zentile},
    }};
};

} // namespace game
