#pragma once
// The puzzle's stored preferences, on the process's preference store. A failed write is
// logged and play goes on with the value in memory.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::Zentile {

class PuzzlePrefs {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
};

} // namespace game::Zentile
