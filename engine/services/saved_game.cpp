/*
 * Checks saved game names against a fixed alphabet and length, and gives statuses their names as
 * text.
 */
#include "engine/services/saved_game.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxNameLength = 100;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

bool IsValidSavedGameName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // Both pass the character test but mean the current and the parent folder; "..." is an
    // ordinary name and is accepted.
    if (name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

const char* ToString(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::Timeout: return "Timeout";
    case SavedGameStatus::InternalError: return "InternalError";
    case SavedGameStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameStatus::BadInput: return "BadInput";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

} // namespace engine
