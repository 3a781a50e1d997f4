#include "game/ui/ui_common_popup.h"

#include <utility>

namespace game {

void UICommonPopup::ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                                     std::function<void()> yesAction, bool xbtnPopup,
                                     std::function<void()> noAction) {
    CommonPopupBase::ShowYesOrNoPopup(info, textYes, textNo, std::move(yesAction), xbtnPopup);
    _actionNo = std::move(noAction);
}

void UICommonPopup::OnCancel() {
    // A copy: the action may show this popup again and replace the stored one.
    const engine::Handle<UICommonPopup> self = this;
    if (std::function<void()> action = _actionNo) action();
    if (self) CommonPopupBase::OnCancel();
}

void UICommonPopup::Awake() {
    _instance = this;
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

} // namespace game
