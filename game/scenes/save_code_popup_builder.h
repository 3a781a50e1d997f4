#pragma once
// Scene data of the save code popup of the settings: the code in lines with a copy button,
// a field to paste a code into with paste and load buttons, and a close button. Hidden at first.
namespace engine {
class GameObject;
}

namespace game {

class UISaveCodePopup;

class SaveCodePopupBuilder {
public:
    static UISaveCodePopup* Build(engine::GameObject* canvas);
};

} // namespace game
