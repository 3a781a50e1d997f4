#pragma once
// What the two common popups share: a root object, a message text and the OK action.
// FIXME: minimal: only the OK form that the battle and the stage display use. The
// dialogs-and-popups issue completes it (yes/no form, labels, close button, closing animation).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class CommonPopupBase : public engine::Component {
public:
    // Shows `info` with an OK button; `action` (may be empty) runs when OK is pressed.
    void ShowOKPopup(const std::string& info, const std::string& textOK, std::function<void()> action, bool xbtnPopup);
    void OnOk();
    const std::string& Info() const { return _shownInfo; }

    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::Text> _info;
    std::function<void()> _actionOK;

private:
    std::string _shownInfo;
};

} // namespace game
