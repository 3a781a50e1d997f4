#pragma once
// Opens the template popups ("Popup/" + kind name) on the scene's popup canvas and closes them
// with their "Close" state before destroying them. It finds the popup and exit canvases by
// name when it starts.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/e_popup_kind.h"

namespace game {

class UIPopupOpener : public engine::Component {
public:
    static constexpr const char* kPopupCanvasName = "Canvas_Popup";
    static constexpr const char* kExitCanvasName = "Canvas_Exit";
    static constexpr float kCloseSeconds = 0.5f;

    static UIPopupOpener* instance() { return _instance.Get(); }
    static std::string TemplatePath(ePopupKind kind);

    // The new popup under the popup canvas, or null when the template or canvas is missing.
    // Plays "ButtonBubble".
    engine::GameObject* OpenPopup(ePopupKind kind);
    void ClosePopup(engine::GameObject* popup);
    // The exit confirmation: ends the application (after the current frame).
    void ConfirmExit();

    engine::GameObject* PopupCanvas() const { return _canvasPopup.Get(); }
    engine::GameObject* ExitCanvas() const { return _canvasExit.Get(); }

protected:
    void Awake() override { _instance = this; }
    void Start() override;

private:
    static inline engine::Handle<UIPopupOpener> _instance;
    engine::Handle<engine::GameObject> _canvasPopup;
    engine::Handle<engine::GameObject> _canvasExit;
};

} // namespace game
