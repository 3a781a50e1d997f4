#pragma once
// The generations of backups of the save store, in "backups/" of the data folder: files named
// "save-YYYYMMDD-HHMMSS.db" after the wall-clock time they were taken, the newest
// kGenerations kept. Also the way back: a damaged save file is moved aside under a dated name
// (never deleted) and the newest backup that passes the integrity check takes its place.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/status.h"
#include "engine/store/save_store.h"
#include "engine/store/sqlite_backup.h"

namespace engine {

class SaveBackups {
public:
    static constexpr int kGenerations = 5;
    static constexpr std::string_view kFolder = "backups";
    static constexpr std::string_view kSaveFile = "save.db";

    explicit SaveBackups(std::filesystem::path dataDir);

    struct Entry {
        std::filesystem::path file;
        DateTime taken;
    };
    // Finished backups, newest first.
    std::vector<Entry> List() const;
    bool Any() const { return !List().empty(); }
    // The newest backup that passes the integrity check; the ones that fail are skipped (and
    // their reasons added to `skipped` when given).
    std::optional<Entry> NewestIntact(std::vector<std::string>* skipped = nullptr) const;

    // Starts a copy of the open store taken now; Step it to the end, then Prune.
    Result<std::unique_ptr<SqliteBackup>> Start(SaveStore& store, DateTime now) const;
    // Removes all but the newest kGenerations, and what an unfinished backup left.
    void Prune() const;

    // Moves the data folder's save file (and its log) aside as "save.damaged-YYYYMMDD-HHMMSS.db"
    // and puts a copy of `backup` in its place, synced. Returns the name it was moved to
    // (empty when there was no save file). The store must be closed.
    Result<std::filesystem::path> Restore(const Entry& backup, DateTime now) const;

private:
    std::filesystem::path _dataDir;
    std::filesystem::path _folder;
};

} // namespace engine
