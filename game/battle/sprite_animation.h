#pragma once
// A frame-by-frame animation on an interface image (the enchant item's and the mercenary
// level-up's sparkle): shows its frames in order, 0.06 seconds each, then hides its object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace game {

class SpriteAnimation final : public engine::Component {
public:
    static constexpr float kFrameSeconds = 0.06f;

    // Shows the object and plays from the first frame (a running play starts over).
    void Play();

    engine::Handle<engine::Image> _image;
    std::vector<engine::SpritePtr> _arrSprite;
    int i = 0;

private:
    engine::Routine Frames();
    engine::RoutineHandle _frames;
};

} // namespace game
