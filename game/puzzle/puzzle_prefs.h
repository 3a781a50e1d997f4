#pragma once
// The puzzle's stored preferences, on the process's preference store. A failed write is
// logged and play goes on with the value in memory; inside a batch it fails the batch.
#include <cstdint>
#include <functional>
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
    // The writes inside `body` are stored together or not at all; false when they were not.
    static bool Batch(std::string_view operation, const std::function<void()>& body);
};

} // namespace game::Zentile
