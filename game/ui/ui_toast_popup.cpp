/*
 * SetEnable activates the object and zeroes curTime; Update then adds frame time until maxTime is
 * reached and deactivates it.
 */
#include "game/ui/ui_toast_popup.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace game {

void UIToastPopup::SetEnable(const std::string& text) {
    gameObject()->SetActive(true);
    if (engine::Text* label = uiText.Get()) label->SetText(text);
    curTime = 0;
}

void UIToastPopup::Update() {
    curTime += engine::Time::DeltaTime();
    if (curTime >= maxTime) gameObject()->SetActive(false);
}

} // namespace game
