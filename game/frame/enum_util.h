#pragma once
// Enumeration members by name (and back) through the name tables of enum_names.h.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/status.h"
#include "game/frame/enum_names.h"

namespace game {

class EnumUtil {
public:
    // The member whose name equals `name` exactly (case-sensitive); any other text is an error.
    template <NamedEnum T>
    static engine::Result<T> Parse(std::string_view name) {
        if (const T* value = FindByName<T>(name)) return *value;
        return UnknownMember<T>(name);
    }

    // As Parse, but a decimal text naming a member's value is accepted too (the table fields
    // allow both forms). A number that is no member's value is still an error.
    template <NamedEnum T>
    static engine::Result<T> ParseNameOrValue(std::string_view text) {
        if (const T* value = FindByName<T>(text)) return *value;
        std::underlying_type_t<T> number{};
        const char* end = text.data() + text.size();
        if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end) {
            for (const auto& member : EnumNames<T>::members)
                if (static_cast<std::underlying_type_t<T>>(member.value) == number) return member.value;
        }
        return UnknownMember<T>(text);
    }

    // The member's name, or its decimal value when the value has no name.
    template <NamedEnum T>
    static std::string NameOf(T value) {
        for (const auto& member : EnumNames<T>::members)
            if (member.value == value) return std::string(member.name);
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

private:
    template <NamedEnum T>
    static const T* FindByName(std::string_view name) {
        for (const auto& member : EnumNames<T>::members)
            if (member.name == name) return &member.value;
        return nullptr;
    }

    template <NamedEnum T>
    static engine::Status UnknownMember(std::string_view text) {
        std::string message = "'";
        message.append(text).append("' is no member of ").append(EnumNames<T>::typeName);
        return engine::Status::Fail(std::move(message));
    }
};

} // namespace game
