#pragma once
// Scene data of the enchant menu: page buttons, a title per page, and three rows per page
// (attack, critical damage, critical chance), each with its texts and gold and gem buttons.
namespace engine {
class GameObject;
}

namespace game {

class UIEnchant;
class UIToastPopup;

class EnchantMenuBuilder {
public:
    // Fills `parent` (the menu area of "Main"); `toast` (may be null) shows the at-maximum note.
    static UIEnchant* Build(engine::GameObject* parent, UIToastPopup* toast);
};

} // namespace game
