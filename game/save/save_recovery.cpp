/*
 * Finds the newest backup that passes the integrity check, describes it and puts it back in place
 * of the save file. Examine gathers the findings in an Offer, which Explain turns into text and
 * Restore acts on without searching again. Failures come back as a Status whose message names the
 * --restore-backup option.
 */
#include "game/save/save_recovery.h"

#include <system_error>
#include <vector>

#include "engine/store/save_backups.h"
#include "engine/store/save_store.h"
#include "game/save/save_data.h"

namespace game {
namespace {

// A failed peek, a missing tag and an unreadable value all give nullopt, so the backup is still
// offered and Describe just leaves the stage out.
std::optional<std::int64_t> StageOf(const std::filesystem::path& file) {
    engine::Result<engine::SaveStore::Stored> stage =
        engine::SaveStore::PeekFile(file, engine::SaveStore::Identifier(SaveData::filename, "Stage"));
    if (!stage || stage->state == engine::SaveStore::Stored::State::Missing ||
        stage->state == engine::SaveStore::Stored::State::Unreadable)
        return std::nullopt;
    return stage->value;
}

std::string Describe(const SaveRecovery::Backup& backup) {
    std::string text = backup.file.filename().string() + " of " + SaveRecovery::When(backup);
    if (backup.stage) text += ", at stage " + std::to_string(*backup.stage);
    return text;
}

} // namespace

SaveRecovery::Offer SaveRecovery::Examine(const std::filesystem::path& dataDir, std::string why) {
    Offer offer;
    offer.dataDir = dataDir;
    offer.why = std::move(why);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(dataDir / engine::SaveBackups::kSaveFile, error);
    // With the error_code overload a missing file sets error instead of throwing, and size then
    // holds no real length. A file of zero bytes counts as lost too.
    offer.saveFileLost = error || size == 0;
    std::vector<std::string> skipped;
    if (const std::optional<engine::SaveBackups::Entry> newest = engine::SaveBackups(dataDir).NewestIntact(&skipped))
        offer.newest = Backup{newest->file, newest->taken, StageOf(newest->file)};
    // True only when backups were skipped and none was chosen: two skipped and one intact give
    // false. Explain uses it to tell failed backups from having none.
    offer.backupsFailedCheck = !offer.newest && !skipped.empty();
    return offer;
}

// Index 10 is the separator right after the ten characters of a date such as 2026-12-23; a space
// replaces it.
std::string SaveRecovery::When(const Backup& backup) { return backup.taken.ToIsoString().replace(10, 1, " "); }

std::string SaveRecovery::Explain(const Offer& offer) {
    std::string text = offer.why + "\n";
    if (!offer.newest) {
        text += offer.backupsFailedCheck ? "No backup passes the integrity check." : "There is no backup to restore from.";
        return text + " The file is left as it is.";
    }
    return text + "The newest intact backup is " + Describe(*offer.newest) +
           ". Start with --restore-backup to put it back; the damaged file is kept beside it under a dated name.";
}

// Text is put in done only on success; on failure the caller's string stays as it was.
engine::Status SaveRecovery::Restore(const Offer& offer, engine::DateTime now, std::string& done) {
    if (!offer.newest)
        return engine::Status::Fail("--restore-backup: no backup in " + (offer.dataDir / engine::SaveBackups::kFolder).string() +
                                    " passes the integrity check; nothing changed");
    const engine::SaveBackups backups(offer.dataDir);
    engine::Result<std::filesystem::path> moved = backups.Restore({offer.newest->file, offer.newest->taken}, now);
    if (!moved) return engine::Status::Fail("--restore-backup: " + moved.Message());
    // An empty moved path means there is no kept file to name, so that part of the text is
    // dropped.
    done = "restored " + Describe(*offer.newest) +
           (moved.Value().empty() ? std::string() : "; the previous save file is kept as " + moved.Value().filename().string());
    return engine::Status::Ok();
}

// The reason can be empty because only Explain reads it, and Restore does not call Explain.
engine::Status SaveRecovery::RestoreNewest(const std::filesystem::path& dataDir, engine::DateTime now, std::string& done) {
    return Restore(Examine(dataDir, ""), now, done);
}

} // namespace game
