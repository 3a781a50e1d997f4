#include "game/save/save_backup_schedule.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/save_backups.h"
#include "engine/store/stores.h"

namespace game {

void SaveBackupSchedule::Tick(double now) {
    if (!_running) {
        if (_lastStart && now - *_lastStart < kIntervalSeconds) return;
        _lastStart = now;
        auto started = engine::SaveBackups(engine::Stores::Folder()).Start(engine::Stores::Save(), engine::Clock::Now());
        if (!started) {
            engine::Log::Error("no backup of the save this time: " + started.Message());
            return;
        }
        _running = std::move(started.Value());
    }
    Step(kPagesPerFrame);
}

SaveBackupSchedule::~SaveBackupSchedule() {
    if (_running) Step(-1);
}

void SaveBackupSchedule::Step(int pages) {
    // Only failures are logged: when a copy is done depends on the disk, and a run's log must
    // not (replays compare logs byte for byte).
    engine::Result<bool> stepped = _running->Step(pages);
    if (!stepped) {
        engine::Log::Error("no backup of the save this time: " + stepped.Message());
        _running.reset();
    } else if (stepped.Value()) {
        _running.reset();
        engine::SaveBackups(engine::Stores::Folder()).Prune();
    }
}

} // namespace game
