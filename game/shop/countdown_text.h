#pragma once
// A wait as the reward buttons show it: "HH:MM:SS", with the days in front ("1d 02:00:00")
// once it is 24 hours or longer, so long waits read right.
#include <string>

namespace game {

class CountdownText {
public:
    // Whole seconds of `seconds` (the fraction is dropped; negative reads as 0).
    static std::string Format(double seconds);
};

} // namespace game
