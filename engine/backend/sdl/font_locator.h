#pragma once
// Finds the interface font: the configured file when it exists, else the Korean-capable Nanum
// Gothic in the folders fonts are known to live in (Debian's fonts-nanum first), else any
// DejaVu Sans (Latin only; logged as a warning).
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/status.h"

namespace engine {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;   // the regular face when no bold one exists
    bool korean = true;           // false when only a Latin fallback was found
};

class FontLocator {
public:
    // `regular`/`bold`: settings (may be empty). The environment variable IDLEMERGE_FONT also
    // names a regular face.
    static Result<FontFiles> Locate(const std::optional<std::filesystem::path>& regular,
                                    const std::optional<std::filesystem::path>& bold);
    static std::vector<std::filesystem::path> SearchFolders();
};

} // namespace engine
