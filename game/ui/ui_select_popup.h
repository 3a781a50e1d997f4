#pragma once
// A scene control that opens one template popup through the popup opener.
#include "engine/core/component.h"
#include "game/ui/e_popup_kind.h"

namespace game {

class UISelectPopup : public engine::Component {
public:
    void OpenPopup();

    ePopupKind Select = ePopupKind::CHAR_POPUP;
};

} // namespace game
