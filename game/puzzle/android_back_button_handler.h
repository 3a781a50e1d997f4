#pragma once
// The back key (Escape on a desktop) asks whether to leave the game, in the scene's popup;
// "Yes" quits the application. A scene with a way back of its own sets `goBack` instead.
#include <functional>

#include "engine/core/component.h"
#include "engine/input/input_system.h"

namespace game::Zentile {

class AndroidBackButtonHandler : public engine::Component {
public:
    static constexpr const char* kTitle = "Exit Game";
    static constexpr const char* kMessage = "Are you sure you want to exit?";

    std::function<void()> goBack;

    void ShowExitQuestion();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::InputSystem::SinkId _listener = 0;
};

} // namespace game::Zentile
