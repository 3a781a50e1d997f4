#pragma once
// The shop's three information popups (gold, gems, hearts), shown by buttons of the panel.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIShopPopup : public engine::Component {
public:
    static UIShopPopup* instance() { return _instance.Get(); }

    void ShowGoldPopup() { Show(_gold); }
    void ShowGemPopup() { Show(_gem); }
    void ShowHeartPopup() { Show(_heart); }

    engine::Handle<engine::GameObject> _gold;
    engine::Handle<engine::GameObject> _gem;
    engine::Handle<engine::GameObject> _heart;

protected:
    void Awake() override;

private:
    static void Show(const engine::Handle<engine::GameObject>& popup);
    static void Hide(const engine::Handle<engine::GameObject>& popup);

    static inline engine::Handle<UIShopPopup> _instance;
};

} // namespace game
