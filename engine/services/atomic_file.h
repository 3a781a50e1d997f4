#pragma once
// Whole-file replacement that a crash cannot tear: the content goes to a temp file beside
// the target (target name + ".tmp"), is synced, renamed over the target, and the folder is
// synced. A crash leaves the old file or the new one, plus at worst a stale temp file.
#include <filesystem>
#include <string_view>

#include "engine/core/status.h"

namespace engine {

Status WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Makes earlier renames and removals in the folder durable.
Status SyncFolder(const std::filesystem::path& folder);

} // namespace engine
