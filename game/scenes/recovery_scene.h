#pragma once
// Scene data of the recovery offer, the scene shown instead of the title screen when the save
// file cannot be used: the problem, the store's own words, the newest intact backup and the
// Restore and Quit buttons. It needs the tables and the art, not the stores.
#include <functional>
#include <string_view>

#include "engine/core/status.h"
#include "game/save/save_recovery.h"

namespace game {

class RecoveryScene {
public:
    static constexpr std::string_view kName = "Recovery";

    // Registers the scene for this offer (after RegisterGameScenes, whose art it uses) and loads
    // it. `goOn` runs after a restore, with the stores open, and loads the game's first scene.
    static void Show(SaveRecovery::Offer offer, std::function<engine::Status()> goOn);
};

} // namespace game
