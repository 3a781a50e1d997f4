#include "game/ui/ui_common_popup.h"

#include <utility>

#include "engine/ui/text.h"

namespace game {
namespace {

void ShowButton(const engine::Handle<engine::GameObject>& button, const std::string& label) {
    engine::GameObject* object = button.Get();
    if (!object) return;
    object->SetActive(true);
    if (object->ChildCount() == 0) return;
    if (auto* text = object->Child(0)->GetComponent<engine::Text>()) text->SetText(label);
}

} // namespace

void UICommonPopup::ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                                     std::function<void()> yesAction, bool xbtnPopup,
                                     std::function<void()> noAction) {
    // The root and the message are shown as for the OK form, which also drops its stale action.
    ShowOKPopup(info, "", nullptr, xbtnPopup);
    ShowButton(_yesBtn, textYes);
    ShowButton(_noBtn, textNo);
    _actionYes = std::move(yesAction);
    _actionNo = std::move(noAction);
}

void UICommonPopup::OnYes() {
    // The action may show this popup again, so it runs on a copy before the popup hides.
    if (std::function<void()> action = _actionYes) action();
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

void UICommonPopup::OnCancel() {
    if (std::function<void()> action = _actionNo) action();
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

} // namespace game
