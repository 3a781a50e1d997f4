#pragma once
// One named tuning constant.
#include <string>

namespace game {

struct ConstantsData {
    std::string Id;
    float Value = 0.0f;
};

} // namespace game
