#pragma once
// The mercenaries' animation states; the names double as the state names of their animators.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class eHeroAniState : std::int32_t {
    Idle = 0,
    Move = 1,
    Damage = 2,
    Death = 3,
    Win = 4,
    Attack = 5,
    SkillAttack = 6,
};

template <>
struct EnumNames<eHeroAniState> {
    static constexpr std::string_view typeName = "eHeroAniState";
    static constexpr std::array<EnumMember<eHeroAniState>, 7> members{{
        {"Idle", eHeroAniState::Idle},
        {"Move", eHeroAniState::Move},
        {"Damage", eHeroAniState::Damage},
        {"Death", eHeroAniState::Death},
        {"Win", eHeroAniState::Win},
        {"Attack", eHeroAniState::Attack},
        {"SkillAttack", eHeroAniState::SkillAttack},
    }};
};

} // namespace game
