#pragma once
// The main scene's common popup (the logo scene has one too, for the update check).
// FIXME: minimal (see CommonPopupBase); the dialogs-and-popups issue completes it.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/common_popup_base.h"

namespace game {

class UICommonPopup : public CommonPopupBase {
public:
    static UICommonPopup* instance() { return _instance.Get(); }

    // Shows `info` with a yes and a no button labelled `textYes` and `textNo`; the actions (may
    // be empty) run when their button is pressed.
    void ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                          std::function<void()> yesAction, bool xbtnPopup, std::function<void()> noAction);
    void OnYes();
    void OnCancel();

    // Each button's label is the text of its first child.
    engine::Handle<engine::GameObject> _yesBtn;
    engine::Handle<engine::GameObject> _noBtn;
    std::function<void()> _actionYes;
    std::function<void()> _actionNo;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UICommonPopup> _instance;
};

} // namespace game
