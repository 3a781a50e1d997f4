#pragma once
// Values exchanged with the game services' saved games.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SavedGameStatus { Success, Timeout, InternalError, AuthenticationError, BadInput };

// Where an open may take the saved game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// Which version wins when an open finds versions committed from different sessions.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

// An opened saved game, or the name of one that failed to open (openId 0).
struct SavedGame {
    std::string name;
    std::chrono::milliseconds totalTimePlayed{0};
    std::string description;
    // Identifies the open session inside the services that opened it; 0 when not open.
    std::uint64_t openId = 0;

    bool IsOpen() const { return openId != 0; }
};

// What a commit changes besides the data; an absent field keeps the opened version's value.
struct SavedGameUpdate {
    std::optional<std::chrono::milliseconds> totalTimePlayed;
    std::optional<std::string> description;
};

// Larger data is refused with BadInput.
inline constexpr std::size_t kMaxSavedGameBytes = 3 * 1024 * 1024;

// 1 to 100 characters of A-Z a-z 0-9 - . _ ~, and not "." or "..": such a name is safe as a
// file name and can never reach outside a folder.
bool IsValidSavedGameName(std::string_view name);

const char* ToString(SavedGameStatus status);

} // namespace engine
