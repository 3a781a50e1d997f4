#pragma once
// The saved games of the local game services: one file per version, "<name>.v<id>.save",
// with ids growing by commit. Sessions that opened the same saved game and commit in turn
// leave one version each, as two devices would; the next open resolves between them.
// One process owns the folder (two committing at the same instant could take the same id).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"

namespace engine {

struct SavedGameVersion {
    std::uint64_t id = 0;
    std::chrono::milliseconds totalTimePlayed{0};
    std::string description;
    std::vector<std::uint8_t> data;
};

// Every name passed in must satisfy IsValidSavedGameName.
class CloudFolder {
public:
    explicit CloudFolder(std::filesystem::path dir);

    // Ids of the stored versions, ascending; none when the folder does not exist yet. Temp
    // files of unfinished writes are not versions.
    Result<std::vector<std::uint64_t>> ListVersions(std::string_view name) const;
    // Fails for a file that is not a complete version (damaged or written by something else).
    Result<SavedGameVersion> ReadVersion(std::string_view name, std::uint64_t id) const;
    // Stores the version under the next free id (its own id is ignored) and returns that id.
    Result<std::uint64_t> AddVersion(std::string_view name, const SavedGameVersion& version);
    Status RemoveVersions(std::string_view name, const std::vector<std::uint64_t>& ids);

private:
    std::filesystem::path VersionPath(std::string_view name, std::uint64_t id) const;

    std::filesystem::path _dir;
};

} // namespace engine
