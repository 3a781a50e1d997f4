/*
 * Listens for the back key while the component is enabled, and either runs goBack or opens the
 * exit question.
 */
#include "game/puzzle/android_back_button_handler.h"

#include <string>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "game/ui/ui_common_popup.h"

namespace game::Zentile {

void AndroidBackButtonHandler::OnEnable() {
    _listener = engine::Input::AddKeyDownListener(engine::Key::Back, [this] {
        // goBack is tested at each key press, so it may be set or cleared after the listener was
        // added.
        if (goBack) goBack();
        else ShowExitQuestion();
    });
}

// The listener captures this, so it must not outlive the component.
void AndroidBackButtonHandler::OnDisable() { engine::Input::RemoveListener(_listener); }

void AndroidBackButtonHandler::ShowExitQuestion() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    popup->ShowYesOrNoPopup(std::string(kTitle) + "\n" + kMessage, "Yes", "No", [] { engine::Application::Quit(); }, false);
}

} // namespace game::Zentile
