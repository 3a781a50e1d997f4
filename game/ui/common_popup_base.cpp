#include "game/ui/common_popup_base.h"

#include <utility>

#include "engine/ui/text.h"
#include "game/ui/popup_close.h"

namespace game {

void CommonPopupBase::ShowOKPopup(const std::string& info, const std::string&, std::function<void()> action, bool) {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
    _actionOK = std::move(action);
    _shownInfo = info;
    if (engine::Text* text = _info.Get()) text->SetText(info);
}

void CommonPopupBase::OnOk() {
    // The action may show this popup again (new texts at once); the close still follows.
    if (std::function<void()> action = _actionOK) action();
    PopupClose::Run(*this, _thisObj.Get());
}

} // namespace game
