#pragma once
// When the save store is backed up: once at each start and every ten minutes of play after
// that, a few pages a frame so no frame carries the whole copy. Each finished copy has passed
// the integrity check; the oldest beyond the kept generations go.
#include <memory>
#include <optional>

#include "engine/store/sqlite_backup.h"

namespace game {

class SaveBackupSchedule {
public:
    static constexpr double kIntervalSeconds = 600;
    static constexpr int kPagesPerFrame = 16;

    SaveBackupSchedule() = default;
    // A backup under way is finished (waiting for its syncs), so a short run leaves it too.
    ~SaveBackupSchedule();
    SaveBackupSchedule(const SaveBackupSchedule&) = delete;
    SaveBackupSchedule& operator=(const SaveBackupSchedule&) = delete;

    // Once a frame, with the unscaled time in seconds.
    void Tick(double now);
    bool Running() const { return _running != nullptr; }

private:
    // Steps the running backup; pages < 0 finishes it.
    void Step(int pages);

    std::unique_ptr<engine::SqliteBackup> _running;
    std::optional<double> _lastStart;
};

} // namespace game
