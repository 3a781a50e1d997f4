#pragma once
// The main scene's boss button: names the next boss fight and its gold price, and on "yes"
// takes the price and loads "MainBoss" with the timed loader while `_objLoading` shows.
// Without enough gold the character says so and nothing is taken.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game {

class UIBossStageButton : public engine::Component {
public:
    void OnClick();
    // The timed loader (TimedSceneLoad).
    engine::Routine LoadScene(std::string sceneName);

    engine::Handle<engine::GameObject> _objLoading;

private:
    void OnEnterConfirmed();

    // Paid and loading: another "yes" would pay a second time.
    bool _entering = false;
};

} // namespace game
