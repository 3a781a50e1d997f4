/*
 * Creates folders from the top down, syncing as it goes, and tests by trial whether a folder can
 * be written in. Failures come back as a Status with the path and the system's reason. Completed
 * folder creations and syncs are reported to FileSteps.
 */
#include "engine/core/durable_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/file_steps.h"

namespace engine {

Status DurableFolder::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Fail(folder.string() + ": cannot open the folder to sync it: " + std::strerror(errno));
    const int synced = ::fsync(fd);
    // Saved at once, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; their names are as durable as they get.
    if (synced != 0 && error != EINVAL && error != ENOTSUP)
        return Status::Fail(folder.string() + ": cannot sync the folder: " + std::strerror(error));
    FileSteps::Tell(FileSteps::Kind::SyncFolder, folder);
    return Status::Ok();
}

Status DurableFolder::Create(const std::filesystem::path& folder, const Sync& sync) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Climbs to the nearest existing folder, collecting the deepest first. An empty path ends the
    // climb for a relative folder.
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        // A root is its own parent, so without this the loop would never end.
        if (at == at.parent_path()) break;
    }
    // Walked backwards so that parents come first: with only /a present, /a/b/c gives b, then c.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // False without an error means the folder is already there, which is fine.
        if (!std::filesystem::create_directory(*it, ec) && ec)
            return Status::Fail(it->string() + ": cannot create the folder: " + ec.message());
        FileSteps::Tell(FileSteps::Kind::MakeFolder, *it);
        // A single relative name has no parent path; its entry is in the current folder.
        const std::filesystem::path parent = it->parent_path().empty() ? "." : it->parent_path();
        if (Status synced = sync(parent); !synced) return synced;
        if (Status synced = sync(*it); !synced) return synced;
    }
    return Status::Ok();
}

Status DurableFolder::CheckWritable(const std::filesystem::path& folder) {
    // The process id keeps two running programs from using the same probe, and O_EXCL never opens
    // a file that already exists.
    const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return Status::Ok();
    }
    const int error = errno;
    if (error == EROFS || error == EACCES || error == EPERM)
        return Status::Fail(folder.string() + ": the data folder is read-only (" + std::strerror(error) +
                            "); nothing can be saved there. Make it writable, or start with --data-dir and a "
                            "folder that is");
    return Status::Fail(folder.string() + ": cannot write in the data folder: " + std::strerror(error));
}

} // namespace engine
