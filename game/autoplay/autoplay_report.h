#pragma once
// The report of an autoplay run in a folder: "timeline.csv" (a header and one row per game
// minute, written as the run goes) and "pacing.txt" (the pacing figures, written at the end).
// The player is looked at once a game second; that is what the figures are measured from.
#include <filesystem>
#include <fstream>

#include "engine/core/status.h"
#include "game/autoplay/pacing_figures.h"

namespace game {

class AutoplayReport {
public:
    static constexpr double kSampleSeconds = 1;
    static constexpr double kRowSeconds = 60;

    // Makes the folder and starts the timeline.
    engine::Status Open(const std::filesystem::path& folder);
    // The run has lasted `seconds`: samples the player when a sample or a row is due.
    void Record(double seconds);
    // A last sample at `seconds`, and the pacing figures.
    engine::Status Finish(double seconds);

    const PacingFigures& Figures() const { return _figures; }

private:
    void Sample(double seconds);

    std::filesystem::path _folder;
    std::ofstream _timeline;
    PacingFigures _figures;
    double _nextSample = 0;
    double _nextRow = 0;
};

} // namespace game
