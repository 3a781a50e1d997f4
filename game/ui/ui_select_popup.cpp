/*
 * Passes the Select kind to the scene's popup opener; without an opener it logs a warning instead.
 */
#include "game/ui/ui_select_popup.h"

#include "engine/core/log.h"
#include "game/ui/ui_popup_opener.h"

namespace game {

void UISelectPopup::OpenPopup() {
    if (UIPopupOpener* opener = UIPopupOpener::instance()) opener->OpenPopup(Select);
    else engine::Log::Warning("UISelectPopup: no popup opener in the scene");
}

} // namespace game
