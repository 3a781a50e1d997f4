#pragma once
// The five menus of the main scene's bottom bar, in tab order.
#include <array>
#include <cstdint>

#include "game/frame/enum_names.h"

namespace game {

enum class eMenu : std::int32_t {
    Weapon = 0,
    Enchant = 1,
    MyRoom = 2,
    Mercenary = 3,
    Shop = 4,
};

inline constexpr int kMenuCount = 5;

template <>
struct EnumNames<eMenu> {
    static constexpr std::string_view typeName = "eMenu";
    static constexpr std::array<EnumMember<eMenu>, 5> members{{
        {"Weapon", eMenu::Weapon},
        {"Enchant", eMenu::Enchant},
        {"MyRoom", eMenu::MyRoom},
        {"Mercenary", eMenu::Mercenary},
        {"Shop", eMenu::Shop},
    }};
};

// The same five positions, as the tab bar names them.
enum class BottomTab : std::int32_t { Tab00 = 0, Tab01 = 1, Tab02 = 2, Tab03 = 3, Tab04 = 4 };

} // namespace game
