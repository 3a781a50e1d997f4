/*
 * Numbers the faces from 0 and lists their spellings for lookup by name through EnumNames.
 */
#pragma once
// The character's face in a dialog.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class Emotion : std::int32_t {
    BASE = 0,
    ANGRY = 1,
    SAD = 2,
    SHY = 3,
    SMILE = 4,
};

template <>
struct EnumNames<Emotion> {
    static constexpr std::string_view typeName = "Emotion";
    // A face added to the enum needs its pair here and a larger count.
    static constexpr std::array<EnumMember<Emotion>, 5> members{{
        {"BASE", Emotion::BASE},
        {"ANGRY", Emotion::ANGRY},
        {"SAD", Emotion::SAD},
        {"SHY", Emotion::SHY},
        {"SMILE", Emotion::SMILE},
    }};
};

} // namespace game
