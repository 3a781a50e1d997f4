#pragma once
// Build settings of the game that the code reads as constants.
#include <string_view>

namespace game::GameSettings {

// Identifier of the game at the advertisement service (a 7-digit number).
inline constexpr std::string_view AdsAppId = "3917451";
// The advertisement service runs in production mode.
inline constexpr bool AdsTestMode = false;

} // namespace game::GameSettings
