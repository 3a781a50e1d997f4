/*
 * Writes an autoplay run to disk while feeding snapshots of the player to the pacing figures. Open
 * must succeed first, Record follows with growing times, and Finish closes the run.
 */
#include "game/autoplay/autoplay_report.h"

#include <system_error>

namespace game {

engine::Status AutoplayReport::Open(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here; the files in it are overwritten.
    std::filesystem::create_directories(folder, error);
    if (error) return engine::Status::Fail("cannot make the report folder " + folder.string() + ": " + error.message());
    _folder = folder;
    _timeline.open(folder / "timeline.csv", std::ios::trunc);
    if (!_timeline) return engine::Status::Fail("cannot write " + (folder / "timeline.csv").string());
    _timeline << ProgressSnapshot::CsvHeader() << '\n';
    return engine::Status::Ok();
}

void AutoplayReport::Record(double seconds) {
    if (seconds >= _nextSample || seconds >= _nextRow) Sample(seconds);
}

void AutoplayReport::Sample(double seconds) {
    const ProgressSnapshot now = ProgressSnapshot::Take(seconds);
    _figures.Observe(now);
    while (seconds >= _nextSample) _nextSample += kSampleSeconds;
    // A jump (a night away) repeats the row for every minute it passed: the state stood still.
    while (seconds >= _nextRow) {
        // Only the time differs between repeated rows. With _nextRow at 120 and seconds at 250,
        // rows 120, 180 and 240 are written and the next is due at 300.
        ProgressSnapshot row = now;
        row.seconds = _nextRow;
        _timeline << row.CsvRow() << '\n';
        _nextRow += kRowSeconds;
    }
}

engine::Status AutoplayReport::Finish(double seconds) {
    Sample(seconds);
    _timeline.flush();
    // A stream's failure state sticks, so this check also catches a row that failed to write
    // during an earlier Record.
    if (!_timeline) return engine::Status::Fail("cannot write " + (_folder / "timeline.csv").string());
    std::ofstream pacing(_folder / "pacing.txt", std::ios::trunc);
    pacing << _figures.Text();
    pacing.flush();
    if (!pacing) return engine::Status::Fail("cannot write " + (_folder / "pacing.txt").string());
    return engine::Status::Ok();
}

} // namespace game
