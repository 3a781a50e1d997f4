#pragma once
// Swaps one slot of a skeletal figure when its object starts: the slot `targetSlot` shows the
// attachment at `attachmentPath` of `skeletonDataSource`.
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace game {

class Chimera final : public engine::Component {
public:
    std::shared_ptr<const engine::SkeletonData> skeletonDataSource;
    std::string attachmentPath;
    std::string targetSlot;

protected:
    void Start() override;
};

} // namespace game
