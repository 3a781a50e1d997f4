#pragma once
// Where the program keeps its files: the data folder (saves, preferences, log, cloud folder)
// and the shipped asset folder. Both are settings of the executable.
#include <filesystem>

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

    // Default: the source tree's assets/ (compiled in), overridable with IDLEMERGE_ASSETS.
    static const std::filesystem::path& AssetDir();
    static void SetAssetDir(const std::filesystem::path& dir);
};

} // namespace engine
