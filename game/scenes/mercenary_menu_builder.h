#pragma once
// Scene data of the mercenary menu: the twelve rows in unlock order as a grid of icons at the
// left, the selected mercenary's figure, name, level, attack and level-up buttons at the right.
namespace engine {
class GameObject;
}

namespace game {

class UIMercenaryPanel;

class MercenaryMenuBuilder {
public:
    // Fills `parent` (the menu area of "Main").
    static UIMercenaryPanel* Build(engine::GameObject* parent);
};

} // namespace game
