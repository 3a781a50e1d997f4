#include "game/puzzle/puzzle_prefs.h"

#include "engine/core/log.h"
#include "engine/store/stores.h"

namespace game::Zentile {

namespace {

void Report(std::string_view key, const engine::Status& status) {
    if (!status) engine::Log::Error("Puzzle preference " + std::string(key) + " not stored: " + status.Message());
}

} // namespace

std::int32_t PuzzlePrefs::GetInt(std::string_view key, std::int32_t fallback) { return engine::Stores::Prefs().GetInt(key, fallback); }

void PuzzlePrefs::SetInt(std::string_view key, std::int32_t value) { Report(key, engine::Stores::Prefs().SetInt(key, value)); }

std::string PuzzlePrefs::GetString(std::string_view key, std::string_view fallback) {
    return engine::Stores::Prefs().GetString(key, fallback);
}

void PuzzlePrefs::SetString(std::string_view key, std::string_view value) {
    Report(key, engine::Stores::Prefs().SetString(key, value));
}

bool PuzzlePrefs::HasKey(std::string_view key) { return engine::Stores::Prefs().HasKey(key); }

} // namespace game::Zentile
