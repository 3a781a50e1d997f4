#pragma once
// The member names of an enumeration, written once beside the enumeration itself:
//   template <> struct EnumNames<eFoo> {
//       static constexpr std::string_view typeName = "eFoo";
//       static constexpr std::array<EnumMember<eFoo>, N> members{{{"A", eFoo::A}, ...}};
//   };
// EnumUtil reads these tables; nothing else needs a per-enumeration parser.
#include <concepts>
#include <string_view>

namespace game {

template <typename T>
struct EnumMember {
    std::string_view name;
    T value;
};

template <typename T>
struct EnumNames;

template <typename T>
concept NamedEnum = requires {
    { EnumNames<T>::typeName } -> std::convertible_to<std::string_view>;
    EnumNames<T>::members.size();
};

} // namespace game
