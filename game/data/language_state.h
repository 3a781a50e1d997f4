/*
 * Numbers the text languages and pairs each number with its text name.
 */
#pragma once
// The language of the localised texts.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

// A new language also needs a case in GameDataManager::GetStringData, which otherwise returns
// "ERROR" for it.
enum class LanguageState : std::int32_t {
    Korean = 0,
    English = 1,
    Japanese = 2,
    Chinese = 3,
};

template <>
struct EnumNames<LanguageState> {
    static constexpr std::string_view typeName = "LanguageState";
    static constexpr std::array<EnumMember<LanguageState>, 4> members{{
        {"Korean", LanguageState::Korean},
        {"English", LanguageState::English},
        {"Japanese", LanguageState::Japanese},
        {"Chinese", LanguageState::Chinese},
    }};
};

} // namespace game
