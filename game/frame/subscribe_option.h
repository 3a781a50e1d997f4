#pragma once
#include <cstdint>

namespace game {

// Bit flags of a subscription.
enum class SubscribeOption : std::int32_t {
    None = 0,
    Once = 1,      // removed after its first delivery
    DontClear = 2, // survives a non-forced Clear
};

constexpr bool HasOption(SubscribeOption set, SubscribeOption bit) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}
constexpr SubscribeOption operator|(SubscribeOption a, SubscribeOption b) {
    return static_cast<SubscribeOption>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace game
