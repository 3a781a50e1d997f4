#pragma once
// The shop's costume showroom, laid over the shop panel: on the left a camera on the hero in the
// costume worn, on the right the list of hair and cloth looks (owned ones bright) and, once a
// look is picked, the button that leads to My Room, where costumes are sold.
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class ShopShowroomBuilder {
public:
    // Builds the showroom (closed) over `panel`; returns the action that opens it on its
    // first list.
    static std::function<void()> Build(engine::GameObject* panel);
};

} // namespace game
