#pragma once
// The main scene's second common popup, an independent copy of the first, so that a result
// (a purchase, a reward, a buff start) can show while UICommonPopup is in use. Its yes-no
// form has no "no" action: "no" only closes.
#include "engine/core/handle.h"
#include "game/ui/common_popup_base.h"

namespace game {

class UICommonPopup2 : public CommonPopupBase {
public:
    static UICommonPopup2* instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Handle<UICommonPopup2> _instance;
};

} // namespace game
