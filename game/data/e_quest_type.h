/*
 * Numbers the daily quest events and pairs each number with its text name.
 */
#pragma once
// The events that raise daily quests; the value is the quest number.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// The values run from 0 to 5 without a gap and there is no Max member, so code that needs the
// count can take it from the size of EnumNames<eQuestType>::members, which is 6.
enum class eQuestType : std::int32_t {
    DailyQuestClear = 0,
    StageClearCount = 1,
    WeaponMergeCount = 2,
    NormalEnchantAttackCount = 3,
    UseDoubleGold = 4,
    FlyWitchTouchCount = 5,
};

template <>
struct EnumNames<eQuestType> {
    static constexpr std::string_view typeName = "eQuestType";
    static constexpr std::array<EnumMember<eQuestType>, 6> members{{
        {"DailyQuestClear", eQuestType::DailyQuestClear},
        {"StageClearCount", eQuestType::StageClearCount},
        {"WeaponMergeCount", eQuestType::WeaponMergeCount},
        {"NormalEnchantAttackCount", eQuestType::NormalEnchantAttackCount},
        {"UseDoubleGold", eQuestType::UseDoubleGold},
        {"FlyWitchTouchCount", eQuestType::FlyWitchTouchCount},
    }};
};

} // namespace game
