/*
 * Settles on a regular and a bold font file by testing candidates in a fixed order and taking the
 * first that is a regular file. Locate chooses the regular face first, from the setting, the
 * environment or a search through FindFile, and then derives the bold face from the folder the
 * regular one came from. Finding no regular face is a failure; finding no bold one is not.
 */
#include "engine/backend/sdl/font_locator.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// `name` directly in a search folder or anywhere below it.
std::optional<fs::path> FindFile(const std::vector<fs::path>& folders, const fs::path& name) {
    // Direct hits are tried in all folders before the recursive walk, so a top-level copy in a
    // late folder beats a nested one in an early folder.
    for (const fs::path& folder : folders)
        if (IsFile(folder / name)) return folder / name;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        // An error while stepping ends this folder's walk, and the search goes on with the next
        // folder.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; it != end && !ec;
             it.increment(ec))
            if (it->path().filename() == name && IsFile(it->path())) return it->path();
    }
    return std::nullopt;
}

} // namespace

std::vector<fs::path> FontLocator::SearchFolders() {
    std::vector<fs::path> folders{Paths::AssetDir() / "Fonts", "/usr/share/fonts/truetype/nanum", "/usr/share/fonts/nanum"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    folders.insert(folders.end(), {"/usr/local/share/fonts", "/usr/share/fonts", "/system/fonts"});
    return folders;
}

Result<FontFiles> FontLocator::Locate(const std::optional<fs::path>& regular, const std::optional<fs::path>& bold) {
    std::optional<fs::path> configured = regular;
    // The setting wins over the environment variable, and an empty variable counts as unset.
    if (!configured) {
        if (const char* env = std::getenv("IDLEMERGE_FONT"); env && *env) configured = fs::path(env);
    }
    const std::vector<fs::path> folders = SearchFolders();
    FontFiles files;
    if (configured && IsFile(*configured)) {
        files.regular = *configured;
    } else {
        if (configured) Log::Warning("font \"" + configured->string() + "\" not found; searching the font folders");
        if (auto nanum = FindFile(folders, "NanumGothic.ttf")) {
            files.regular = *nanum;
        } else if (auto dejavu = FindFile(folders, "DejaVuSans.ttf")) {
            Log::Warning("NanumGothic.ttf not found (install fonts-nanum); Korean text will not show");
            files.regular = *dejavu;
            files.korean = false;
        } else {
            return Result<FontFiles>::Fail("no interface font found: install fonts-nanum or set the font path");
        }
    }
    // When both faces end up as the same path, SdlFonts takes that as its cue to embolden the
    // regular face.
    if (bold && IsFile(*bold)) files.bold = *bold;
    else if (IsFile(files.regular.parent_path() / "NanumGothicBold.ttf")) files.bold = files.regular.parent_path() / "NanumGothicBold.ttf";
    else files.bold = files.regular;
    return files;
}

} // namespace engine
