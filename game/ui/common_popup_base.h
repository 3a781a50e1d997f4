#pragma once
// What the two common popups share: the OK form and the yes-no form on one root, the button
// handlers and the close. An action runs before the popup starts closing, so an action that
// shows this popup again sets its new texts at once; the pending close still hides it
// PopupClose::HideDelay seconds later. There is no queue: a show call replaces what is shown,
// and the earlier actions are lost.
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
    // An empty `textOK` shows the localised confirm label. The x button shows when `xbtnPopup`.
    void ShowOKPopup(const std::string& info, const std::string& textOK, std::function<void()> action, bool xbtnPopup);
    // Empty labels show the localised yes and no labels.
    void ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                          std::function<void()> yesAction, bool xbtnPopup);
    void OnOk();
    void OnYes();
    // The "no" button: closes (UICommonPopup runs its "no" action first).
    virtual void OnCancel();
    // The closing animation, then the root hides.
    void Close();
    // The message shown.
    const std::string& Info() const;

    // Scene wiring. Each button's label is the text of its first child; the x button closes.
    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::GameObject> _xBtn;
    engine::Handle<engine::GameObject> _okBtn;
    engine::Handle<engine::GameObject> _yesBtn;
    engine::Handle<engine::GameObject> _noBtn;
    engine::Handle<engine::Text> _info;
    std::function<void()> _actionOK;
    std::function<void()> _actionYes;

private:
    void Open(const std::string& info, bool xbtnPopup);
};

} // namespace game
