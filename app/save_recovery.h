#pragma once
// The way back from a save file that cannot be used: what the player is told, and the
// --restore-backup step that moves the damaged file aside and puts the newest intact backup
// in its place.
#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/status.h"

class SaveRecovery {
public:
    // `why` (the store's refusal) followed by what can be done: the newest intact backup with
    // its date and stage and the option that restores it, or that there is none.
    static std::string Explain(const std::filesystem::path& dataDir, const std::string& why);
    // On success `done` says what was restored and where the damaged file went.
    static engine::Status RestoreNewest(const std::filesystem::path& dataDir, engine::DateTime now, std::string& done);
};
