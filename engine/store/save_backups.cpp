/*
 * Keeps dated backups of the save file and puts one back when needed. The time in a backup's name
 * is the record of its age, so listing, choosing and pruning all depend on the stamp format. A
 * restore checks the backup, moves the present save and its side files away under one name, then
 * brings the copy in through a temporary file. A connection still open on the save would go on
 * using the moved file, so it must be closed first.
 */
#include "engine/store/save_backups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

#include "engine/core/durable_folder.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "save-";
constexpr std::string_view kSuffix = ".db";

// The remainders hold each field to its digits, giving the 15 characters that TakenFrom expects:
// eight for the date, a dash and six for the time.
std::string Stamp(DateTime time) {
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", time.Year() % 10000, time.Month() % 100,
                  time.Day() % 100, time.Hour() % 100, time.Minute() % 100, time.Second() % 100);
    return text.data();
}

// "save-20261223-090000.db" -> 2026-12-23T09:00:00.
std::optional<DateTime> TakenFrom(const std::string& name) {
    // The length must be 5 + 15 + 3 = 23, so a name with anything appended, such as "-wal", is
    // passed over.
    if (name.size() != kPrefix.size() + 15 + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return std::nullopt;
    const std::string stamp = name.substr(kPrefix.size(), 15);
    const std::string iso = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + "T" +
                            stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
    // The dash is tested here because the ISO text is built without it, so Parse could not notice
    // another character in its place.
    return stamp[8] == '-' ? DateTime::Parse(iso) : std::nullopt;
}

// Copies under a temporary name in the target's folder, so the rename swaps in a complete file.
// The file is synced before the rename and the folder after it; otherwise a power loss could leave
// the final name on unwritten data, or lose the rename.
Status CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path partial = to.string() + ".restoring";
    std::error_code ec;
    // Overwriting clears a partial copy left by an interrupted restore.
    std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return Status::Fail(partial.string() + ": cannot copy the backup: " + ec.message());
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return Status::Fail(partial.string() + ": cannot sync the copy");
    std::filesystem::rename(partial, to, ec);
    if (ec) return Status::Fail(to.string() + ": cannot put the backup in place: " + ec.message());
    return DurableFolder::SyncFolder(to.parent_path());
}

} // namespace

SaveBackups::SaveBackups(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)), _folder(_dataDir / kFolder) {}

std::vector<SaveBackups::Entry> SaveBackups::List() const {
    std::vector<Entry> entries;
    std::error_code ec;
    // With an error code, a folder that cannot be opened yields an end iterator, so a missing
    // folder gives an empty list.
    for (const auto& item : std::filesystem::directory_iterator(_folder, ec)) {
        if (!item.is_regular_file(ec)) continue;
        if (const std::optional<DateTime> taken = TakenFrom(item.path().filename().string()))
            entries.push_back({item.path(), *taken});
    }
    // Newest first, an order that both NewestIntact and Prune rely on.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.taken > b.taken; });
    return entries;
}

std::optional<SaveBackups::Entry> SaveBackups::NewestIntact(std::vector<std::string>* skipped) const {
    for (const Entry& entry : List()) {
        // Checked one at a time, so older backups are not read once a newer one passes.
        const Status intact = SqliteBackup::CheckIntegrity(entry.file);
        if (intact) return entry;
        if (skipped) skipped->push_back(intact.Message());
    }
    return std::nullopt;
}

Result<std::unique_ptr<SqliteBackup>> SaveBackups::Start(SaveStore& store, DateTime now) const {
    if (Status made = DurableFolder::Create(_folder); !made) return Result<std::unique_ptr<SqliteBackup>>::Fail(made.Message());
    return store.StartBackup(_folder / (std::string(kPrefix) + Stamp(now) + std::string(kSuffix)));
}

void SaveBackups::Prune() const {
    const std::vector<Entry> entries = List();
    std::error_code ec;
    // If kGenerations were 3, five backups would lose indexes 3 and 4, the two oldest.
    for (std::size_t i = kGenerations; i < entries.size(); ++i) std::filesystem::remove(entries[i].file, ec);
    for (const auto& item : std::filesystem::directory_iterator(_folder, ec))
        if (item.path().extension() == ".partial") std::filesystem::remove(item.path(), ec);
}

Result<std::filesystem::path> SaveBackups::Restore(const Entry& backup, DateTime now) const {
    // Checked before anything moves, so a damaged backup leaves the present save where it is.
    if (Status intact = SqliteBackup::CheckIntegrity(backup.file); !intact) return Result<std::filesystem::path>::Fail(intact.Message());
    const std::filesystem::path save = _dataDir / kSaveFile;
    const std::filesystem::path aside = _dataDir / ("save.damaged-" + Stamp(now) + ".db");
    std::error_code ec;
    // Stays empty when there was no save to move, which is how the caller can tell.
    std::filesystem::path moved;
    if (std::filesystem::exists(save, ec)) {
        std::filesystem::rename(save, aside, ec);
        if (ec) return Result<std::filesystem::path>::Fail(save.string() + ": cannot move it aside: " + ec.message());
        moved = aside;
    }
    // The damaged file's log belongs to it, not to the backup that takes its place.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // SQLite finds side files by the main file's name, so they take the new name with the same
        // suffix and still match the file set aside.
        const std::filesystem::path part = save.string() + suffix;
        if (std::filesystem::exists(part, ec)) std::filesystem::rename(part, aside.string() + suffix, ec);
    }
    // If this fails, the earlier save is still under its aside name and has not been moved back.
    if (Status copied = CopyDurably(backup.file, save); !copied) return Result<std::filesystem::path>::Fail(copied.Message());
    Log::Info(save.string() + ": restored from " + backup.file.filename().string() +
              (moved.empty() ? std::string() : "; the damaged file is kept as " + moved.filename().string()));
    return moved;
}

} // namespace engine
