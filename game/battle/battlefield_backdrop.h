#pragma once
// The battlefield picture behind the fight: the Stage table's background of the player's
// current stage, changed when the stage changes (each block of ten stages has its own).
// Stages past the table repeat its last 2000.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace game {

class BattlefieldBackdrop final : public engine::Component {
public:
    engine::Handle<engine::Image> _image;

    // The Stage table's background path for `stage` (empty without the data).
    static std::string BackgroundOf(int stage);

protected:
    // Shown from the start, so the scene's load draws (and makes the texture of) the right one.
    void Start() override { ShowStage(); }
    void Update() override { ShowStage(); }

private:
    void ShowStage();
    int _shownStage = 0;
};

} // namespace game
