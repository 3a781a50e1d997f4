#pragma once
// The logo scene's start-up: signs in to the game services a second after the scene starts,
// and drives the start button and the first-run name entry. A stored name goes straight to
// "Main"; a new player enters a name of 2 to 12 text units and sees "Intro" first.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/app_settings.h"

namespace engine {
class InputField;
}

namespace game {

class LogoManager final : public engine::Component {
public:
    static constexpr std::size_t kMinNameLength = 2;
    static constexpr std::size_t kMaxNameLength = 12;
    static constexpr float kSignInDelaySeconds = 1.0f;
    // The stored preference of the player's name.
    static constexpr std::string_view kMyNameKey = "MyName";

    // The name-entry panel.
    engine::Handle<engine::GameObject> _nameMaker;
    // Shown for an empty name.
    engine::Handle<engine::GameObject> _nullPopup;
    // Shown for a name outside 2 to 12 units.
    engine::Handle<engine::GameObject> _212Popup;
    engine::Handle<engine::InputField> _name;
    GameServicesConfig _gameServicesConfig;

    void GameStart();
    void OnMakeName();
    // Forgets every stored preference (the save file stays).
    void OnDeleteName();
    void OnMergeScene();

protected:
    void Start() override;

private:
    void InvokeAuthenticate();
};

} // namespace game
