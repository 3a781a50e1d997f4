#pragma once
// The way back from a save file the store refused: what is wrong, the newest backup that
// passes the integrity check (with its date and stage), and the restore that moves the
// damaged file aside under a dated name and puts that backup in its place. Used before the
// player state exists (the stores are closed).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/status.h"

namespace game {

class SaveRecovery {
public:
    struct Backup {
        std::filesystem::path file;
        engine::DateTime taken;
        std::optional<std::int64_t> stage; // none when the backup holds no readable stage
    };
    struct Offer {
        std::filesystem::path dataDir;
        std::string why;              // the store's refusal, as it said it
        bool saveFileLost = false;    // missing or empty, rather than damaged
        std::optional<Backup> newest; // the newest intact backup
        bool backupsFailedCheck = false; // there are backups, but none passes the check
    };

    static Offer Examine(const std::filesystem::path& dataDir, std::string why);
    // "2026-12-23 09:00:00"
    static std::string When(const Backup& backup);
    // The refusal followed by what can be done, for stderr and the log: the newest intact
    // backup and the option that restores it, or that there is none.
    static std::string Explain(const Offer& offer);
    // Restores the offer's backup; the stores must be closed. On success `done` says what was
    // restored and where the damaged file went.
    static engine::Status Restore(const Offer& offer, engine::DateTime now, std::string& done);
    // The --restore-backup step: examines the folder again and restores its newest intact backup.
    static engine::Status RestoreNewest(const std::filesystem::path& dataDir, engine::DateTime now, std::string& done);
};

} // namespace game
