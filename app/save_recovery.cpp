/*
 * Words the advice given for a save that cannot be opened and carries out the restore that this
 * advice offers. Both functions ask SaveBackups for the newest intact backup and describe it the
 * same way; Explain just returns text, while RestoreNewest has the backup put in place.
 */
#include "app/save_recovery.h"

#include "engine/store/save_backups.h"
#include "engine/store/save_store.h"
#include "game/save/save_data.h"

namespace {

std::string Describe(const engine::SaveBackups::Entry& backup) {
    // Position 10 of the ISO form is the T after the date, so 2024-05-01T12:30:00 reads as
    // 2024-05-01 12:30:00.
    std::string text = backup.file.filename().string() + " of " + backup.taken.ToIsoString().replace(10, 1, " ");
    engine::Result<engine::SaveStore::Stored> stage =
        engine::SaveStore::PeekFile(backup.file, engine::SaveStore::Identifier(game::SaveData::filename, "Stage"));
    // The stage is an extra: when it cannot be read, the text simply ends after the date.
    if (stage && stage->state != engine::SaveStore::Stored::State::Missing &&
        stage->state != engine::SaveStore::Stored::State::Unreadable)
        text += ", at stage " + std::to_string(stage->value);
    return text;
}

} // namespace

std::string SaveRecovery::Explain(const std::filesystem::path& dataDir, const std::string& why) {
    const engine::SaveBackups backups(dataDir);
    std::vector<std::string> skipped;
    const std::optional<engine::SaveBackups::Entry> newest = backups.NewestIntact(&skipped);
    std::string text = why + "\n";
    if (!newest) {
        // An empty list means no backup was turned down, hence that none was there.
        text += skipped.empty() ? "There is no backup to restore from." : "No backup passes the integrity check.";
        return text + " The file is left as it is.";
    }
    return text + "The newest intact backup is " + Describe(*newest) +
           ". Start with --restore-backup to put it back; the damaged file is kept beside it under a dated name.";
}

engine::Status SaveRecovery::RestoreNewest(const std::filesystem::path& dataDir, engine::DateTime now, std::string& done) {
    const engine::SaveBackups backups(dataDir);
    const std::optional<engine::SaveBackups::Entry> newest = backups.NewestIntact();
    if (!newest) return engine::Status::Fail("--restore-backup: no backup in " + (dataDir / "backups").string() +
                                             " passes the integrity check; nothing changed");
    // Describe reads the backup file, so this is done before Restore works on the files.
    const std::string restored = Describe(*newest);
    engine::Result<std::filesystem::path> moved = backups.Restore(*newest, now);
    if (!moved) return engine::Status::Fail("--restore-backup: " + moved.Message());
    // Set on success alone. An empty path means no earlier save file was kept, so that part is
    // left out.
    done = "restored " + restored +
           (moved.Value().empty() ? std::string() : "; the previous save file is kept as " + moved.Value().filename().string());
    return engine::Status::Ok();
}
