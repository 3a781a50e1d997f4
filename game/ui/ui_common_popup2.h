#pragma once
// The main scene's second common popup, for results while the first is in use.
// FIXME: minimal (see CommonPopupBase); the dialogs-and-popups issue completes it.
#include "engine/core/handle.h"
#include "game/ui/common_popup_base.h"

namespace game {

class UICommonPopup2 : public CommonPopupBase {
public:
    static UICommonPopup2* instance() { return _instance.Get(); }

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UICommonPopup2> _instance;
};

} // namespace game
