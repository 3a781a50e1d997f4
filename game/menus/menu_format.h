#pragma once
// Number forms the growth menus write.
#include <string>

namespace game {

class MenuFormat {
public:
    // General decimal form with at most 7 significant digits: 1.5, 12, 0.3.
    static std::string General(float value);
};

} // namespace game
