/*
 * Works out where data and assets live. Each folder is a function-local static whose default is
 * computed on first use, even when that use is a setter; after that, changes to the environment
 * have no effect. The getters return references to these settings, so a reference kept by a caller
 * shows later changes.
 */
#include "engine/core/paths.h"

#include <cstdlib>

#include "engine/core/durable_folder.h"
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& DataDirSetting() {
    static std::filesystem::path dir = Paths::DefaultDataDir();
    return dir;
}

std::filesystem::path& AssetDirSetting() {
    static std::filesystem::path dir = [] {
        // A variable that is set but empty counts as unset.
        if (const char* env = std::getenv("IDLEMERGE_ASSETS"); env && *env) return std::filesystem::path(env);
        if (auto installed = Paths::InstalledAssetDir(Paths::ExecutablePath())) return *installed;
        return std::filesystem::path(IDLEMERGE_ASSET_DIR);
    }();
    return dir;
}

} // namespace

std::filesystem::path Paths::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "idlemerge";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "idlemerge";
    // A relative path, so it depends on the working directory.
    return std::filesystem::path("idlemerge-data");
}

const std::filesystem::path& Paths::DataDir() { return DataDirSetting(); }
void Paths::SetDataDir(const std::filesystem::path& dir) { DataDirSetting() = dir; }

Status Paths::EnsureDataDir() {
    if (Status made = DurableFolder::Create(DataDir()); !made) return made;
    return DurableFolder::CheckWritable(DataDir());
}

std::filesystem::path Paths::ExecutablePath() {
    std::error_code ec;
    // The error_code form turns a failed read into an empty path instead of an exception, and
    // InstalledAssetDir accepts that as "not installed".
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::optional<std::filesystem::path> Paths::InstalledAssetDir(const std::filesystem::path& executable) {
    if (executable.empty()) return std::nullopt;
    // The first parent_path drops the file name, the second the folder holding it: /opt/x/bin/game
    // leads to /opt/x/share/idlemerge/assets.
    const std::filesystem::path dir = executable.parent_path().parent_path() / "share" / "idlemerge" / "assets";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    return dir;
}

const std::filesystem::path& Paths::AssetDir() { return AssetDirSetting(); }
void Paths::SetAssetDir(const std::filesystem::path& dir) { AssetDirSetting() = dir; }

} // namespace engine
