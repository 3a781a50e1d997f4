#pragma once
// Where the program keeps its files: the data folder (saves, preferences, log, cloud folder)
// and the shipped asset folder. Both are settings of the executable.
#include <filesystem>
#include <optional>

#include "engine/core/status.h"

namespace engine {

class Paths {
public:
    // Default: $XDG_DATA_HOME/idlemerge, else ~/.local/share/idlemerge, else ./idlemerge-data.
    static std::filesystem::path DefaultDataDir();
    static const std::filesystem::path& DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    // Creates the data folder when missing (durably) and checks that it can be written.
    static Status EnsureDataDir();

    // Default: IDLEMERGE_ASSETS when set; else the installed layout next to the executable
    // (BIN/../share/idlemerge/assets, so an unpacked package runs where it lies); else the
    // source tree's assets/ (compiled in, for the build tree).
    static const std::filesystem::path& AssetDir();
    static void SetAssetDir(const std::filesystem::path& dir);

    // This process's executable (empty when the system does not say).
    static std::filesystem::path ExecutablePath();
    // BIN/../share/idlemerge/assets for an executable in BIN, when that folder exists.
    static std::optional<std::filesystem::path> InstalledAssetDir(const std::filesystem::path& executable);
};

} // namespace engine
