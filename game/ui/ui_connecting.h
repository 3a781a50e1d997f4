#pragma once
// The overlay shown while a cloud read or write runs: it covers the screen and swallows taps.
// While it lives it is the cloud save's connecting overlay.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/save/i_connecting_overlay.h"

namespace game {

class UIConnecting : public engine::Component, public IConnectingOverlay {
public:
    static UIConnecting* instance() { return _instance.Get(); }

    void Show(bool show);
    void Show() override { Show(true); }
    void Hide() override { Show(false); }

    engine::Handle<engine::GameObject> _thisObj;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIConnecting> _instance;
};

} // namespace game
