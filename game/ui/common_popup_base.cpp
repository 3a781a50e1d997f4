/*
 * Shows one popup root in an OK form or a yes-no form and runs the stored action when a button is
 * pressed. Both show calls go through Open for the root, message and x button, then switch off the
 * other form's buttons and store their action. The handlers run that action first and close
 * afterwards, through the close shared with other popups.
 */
#include "game/ui/common_popup_base.h"

#include <string_view>
#include <utility>

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/ui/popup_close.h"

namespace game {
namespace {

// An empty `text` falls back to the localised string; without a data manager the key itself
// becomes the label.
std::string LabelOr(const std::string& text, std::string_view defaultKey) {
    if (!text.empty()) return text;
    const GameDataManager* data = GameDataManager::instance();
    return data ? data->GetStringData(defaultKey) : std::string(defaultKey);
}

void ShowButton(const engine::Handle<engine::GameObject>& button, const std::string& label) {
    engine::GameObject* object = button.Get();
    if (!object) return;
    object->SetActive(true);
    if (object->ChildCount() == 0) return;
    if (auto* text = object->Child(0)->GetComponent<engine::Text>()) text->SetText(label);
}

// Runs a copy: the action may show the popup again and replace the stored one.
void Run(const std::function<void()>& stored) {
    // A popup shown without an action holds an empty function; calling that would throw, so it is
    // tested first.
    if (std::function<void()> action = stored) action();
}

} // namespace

void CommonPopupBase::ShowOKPopup(const std::string& info, const std::string& textOK, std::function<void()> action,
                                  bool xbtnPopup) {
    Open(info, xbtnPopup);
    ComponentExtension::SetActive(_yesBtn, false);
    ComponentExtension::SetActive(_noBtn, false);
    ShowButton(_okBtn, LabelOr(textOK, "CommonPopup_Button_Confirm"));
    _actionOK = std::move(action);
}

void CommonPopupBase::ShowYesOrNoPopup(const std::string& info, const std::string& textYes, const std::string& textNo,
                                       std::function<void()> yesAction, bool xbtnPopup) {
    Open(info, xbtnPopup);
    ComponentExtension::SetActive(_okBtn, false);
    ShowButton(_yesBtn, LabelOr(textYes, "CommonPopup_Button_Yes"));
    ShowButton(_noBtn, LabelOr(textNo, "CommonPopup_Button_No"));
    _actionYes = std::move(yesAction);
}

// An action may load a scene, which outside a frame destroys this popup at once: it closes only
// while it is still there.
void CommonPopupBase::OnOk() {
    // Taken before the action runs: afterwards `this` may dangle, while the handle then tests
    // false.
    const engine::Handle<CommonPopupBase> self = this;
    Run(_actionOK);
    if (self) Close();
}

void CommonPopupBase::OnYes() {
    const engine::Handle<CommonPopupBase> self = this;
    Run(_actionYes);
    if (self) Close();
}

void CommonPopupBase::OnCancel() { Close(); }

void CommonPopupBase::Close() { PopupClose::Run(*this, _thisObj.Get()); }

const std::string& CommonPopupBase::Info() const {
    // Static, so the returned reference stays valid when there is no text to refer to.
    static const std::string none;
    const engine::Text* text = _info.Get();
    return text ? text->GetText() : none;
}

void CommonPopupBase::Open(const std::string& info, bool xbtnPopup) {
    ComponentExtension::SetActive(_thisObj, true);
    if (engine::Text* text = _info.Get()) text->SetText(info);
    ComponentExtension::SetActive(_xBtn, xbtnPopup);
}

} // namespace game
