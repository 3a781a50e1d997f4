#include "game/ui/ui_yes_or_no_popup.h"

#include <utility>

#include "engine/ui/text.h"

namespace game {

void UIYesOrNoPopup::OnPopup(const std::string& title, const std::string& desc, YesDelegate yesClick,
                             YesDelegate noClick) {
    gameObject()->SetActive(true);
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _desc.Get()) text->SetText(desc);
    yesDelegate = std::move(yesClick);
    noDelegate = std::move(noClick);
}

void UIYesOrNoPopup::OnYes() { Answer(yesDelegate); }
void UIYesOrNoPopup::OnNo() { Answer(noDelegate); }

void UIYesOrNoPopup::Answer(YesDelegate& chosen) {
    // Moved out first: the callback may open this popup again with new callbacks, which the
    // clearing below must not erase.
    YesDelegate callback = std::move(chosen);
    yesDelegate = nullptr;
    noDelegate = nullptr;
    gameObject()->SetActive(false);
    if (callback) callback();
}

} // namespace game
