#include "game/battle/chimera.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"

namespace game {

void Chimera::Start() {
    auto* skeleton = GetComponent<engine::SkeletonAnimation>();
    if (!skeleton || !skeletonDataSource || attachmentPath.empty() || targetSlot.empty()) {
        engine::Log::Warning("Chimera on " + gameObject()->Name() + " has no skeleton, data, attachment or slot");
        return;
    }
    // Attachments are named by their data, so the same path in two data sets stays apart.
    skeleton->SetAttachment(targetSlot, skeletonDataSource->name + "/" + attachmentPath);
}

} // namespace game
