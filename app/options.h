#pragma once
// Command line of the game executable. Each option is one entry of the table in options.cpp
// (name, value name, help line, and what it does with its value), so adding an option is
// one entry there and one field here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

struct ScreenshotRequest {
    double atSeconds = 0;
    std::string file;
};

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool versionCheck = false; // the store-page check in a scripted run too
    std::optional<double> seconds;   // game seconds to run, then exit
    std::optional<double> step;      // fixed frame step
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> clock;
    std::optional<std::string> dataDir;
    std::optional<std::string> script;
    std::optional<std::string> startScene;
    std::vector<ScreenshotRequest> screenshots;
    bool restoreBackup = false;      // put the newest intact backup in place of the save file
    std::optional<std::string> exportSave; // write the save code to this file and exit
    std::optional<std::string> importSave; // load the save code of this file (asks) and exit
    std::optional<std::string> autoplay;   // the policy of a player that plays by itself
    std::optional<std::string> report;     // where the autoplayer writes its report
};

struct ParsedOptions {
    std::optional<AppOptions> options; // nothing when the command line is bad
    std::string error;                 // why, one line for the user
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// "idlemerge 1.2.3", from the project version.
std::string VersionText();
