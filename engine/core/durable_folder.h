#pragma once
// Folders whose entries survive a power cut: a new folder (and a file created or renamed in
// one) exists for good only once its parent folder is synced. Also tells a folder the program
// may not write in apart from an I/O error, so the player reads what is really wrong.
#include <filesystem>
#include <functional>

#include "engine/core/status.h"

namespace engine {

class DurableFolder {
public:
    using Sync = std::function<Status(const std::filesystem::path&)>;

    // fsync of the folder itself, which makes the names in it durable.
    static Status SyncFolder(const std::filesystem::path& folder);
    // Creates the folder and every missing parent, syncing the folder that holds each new one
    // (and the new folder itself). `sync` stands in for SyncFolder in tests.
    static Status Create(const std::filesystem::path& folder, const Sync& sync = SyncFolder);
    // Ok when a file can be created in the folder; otherwise says that the folder is
    // read-only (or not ours to write), naming it.
    static Status CheckWritable(const std::filesystem::path& folder);
};

} // namespace engine
