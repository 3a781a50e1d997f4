#pragma once
// A shadow in the four diagonal directions: an outline around texts and icons.
#include "engine/ui/shadow.h"

namespace engine {

class Outline : public Shadow {
protected:
    std::vector<Vec2> Offsets() const override {
        const Vec2 d = Distance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

} // namespace engine
