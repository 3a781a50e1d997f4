#pragma once
// The player's character on the battlefield: skeletal parts that animate together, three of
// them skinnable (hair, body, weapon).
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class MyPlayer : public engine::Component {
public:
    // Every part of _animation plays `name` at playback speed `speed`.
    void SetAnimation(std::string_view name, float speed);

    std::vector<engine::Handle<engine::SkeletonAnimation>> _animation;
    engine::Handle<engine::SkeletonAnimation> _hairParts;
    engine::Handle<engine::SkeletonAnimation> _bodyParts;
    engine::Handle<engine::SkeletonAnimation> _weaponParts;
};

} // namespace game
