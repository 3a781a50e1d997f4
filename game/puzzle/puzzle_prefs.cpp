/*
 * Passes the puzzle's reads and writes to the shared preference store and turns write failures
 * into log entries. Setters return nothing, so a caller that must know the result wraps its writes
 * in Batch. While a batch is open, a file-level pointer leads Report to that batch's status, where
 * the failure is noted.
 */
#include "game/puzzle/puzzle_prefs.h"

#include "engine/core/log.h"
#include "engine/store/stores.h"

namespace game::Zentile {

namespace {

// The first failed write of the open batch, if any.
engine::Status* openBatchStatus = nullptr;

void Report(std::string_view key, const engine::Status& status) {
    if (status) return;
    engine::Log::Error("Puzzle preference " + std::string(key) + " not stored: " + status.Message());
    // Written only while the status is still good, so later failures do not hide the first.
    if (openBatchStatus && *openBatchStatus) *openBatchStatus = status;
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

bool PuzzlePrefs::Batch(std::string_view operation, const std::function<void()>& body) {
    // A nested call joins the open batch; its result also covers writes that failed earlier in the
    // outer one.
    if (openBatchStatus) {
        body();
        return static_cast<bool>(*openBatchStatus);
    }
    engine::Status result;
    const engine::Status stored = engine::Stores::Prefs().Batch([&] {
        openBatchStatus = &result;
        body();
        // Cleared before the local status goes out of scope, so later single writes do not reach
        // it.
        openBatchStatus = nullptr;
        // Returning the noted failure tells the store that the batch failed.
        return result;
    });
    if (!stored) engine::Log::Error("Puzzle " + std::string(operation) + " not stored: " + stored.Message());
    return static_cast<bool>(stored);
}

bool PuzzlePrefs::HasKey(std::string_view key) { return engine::Stores::Prefs().HasKey(key); }

} // namespace game::Zentile
