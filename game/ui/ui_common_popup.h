#pragma once
// The main scene's common popup (the logo scene has one too, for the update check): an OK
// form, and a yes-no form whose "no" may run an action of its own.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/common_popup_base.h"

namespace game {

class UICommonPopup : public CommonPopupBase {
public:
    static UICommonPopup* instance() { return _instance.Get(); }

    // As the shared yes-no form; `noAction` (may be empty) runs when "no" is pressed.
    void ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                          std::function<void()> yesAction, bool xbtnPopup, std::function<void()> noAction = nullptr);
    void OnCancel() override;

    std::function<void()> _actionNo;

protected:
    void Awake() override;

private:
    static inline engine::Handle<UICommonPopup> _instance;
};

} // namespace game
