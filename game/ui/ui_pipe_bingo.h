#pragma once
// A pipe between two neighbouring work slots, shown while both take part in a bingo.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIPipeBingo : public engine::Component {
public:
    // Positions of the two connected slots in the work room's slot list.
    int Compare01 = 0;
    int Compare02 = 0;
    engine::Handle<engine::GameObject> _this;
};

} // namespace game
