/*
 * Replaces a file as a whole by way of a temp file next to it. WriteFileAtomically keeps a fixed
 * order of write, sync, close, rename and folder sync, because the content must be on disk before
 * the rename puts it under the real name. The write, the file sync and the rename are each told to
 * FileSteps once they succeed.
 */
#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/durable_folder.h"
#include "engine/core/file_steps.h"

namespace engine {
namespace {

constexpr std::string_view kTempFileSuffix = ".tmp";

Status ErrnoFailure(std::string_view what, const std::filesystem::path& path) {
    return Status::Fail(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

Status WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    // write may take fewer bytes than asked, so the loop goes on with the remainder; an
    // interrupting signal only means trying again.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return ErrnoFailure("cannot write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return Status::Ok();
}

Status WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoFailure("cannot create", path);
    Status status = WriteAll(fd, content, path);
    if (status) FileSteps::Tell(FileSteps::Kind::Write, path, content);
    if (status && ::fsync(fd) != 0) status = ErrnoFailure("cannot sync", path);
    if (status) FileSteps::Tell(FileSteps::Kind::SyncFile, path);
    // The descriptor is closed after a failure too; a close error counts only when no earlier one
    // is being returned.
    if (::close(fd) != 0 && status) status = ErrnoFailure("cannot close", path);
    return status;
}

} // namespace

Status WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path temp = file;
    temp += kTempFileSuffix;
    if (Status written = WriteAndSync(temp, content); !written) {
        ::unlink(temp.c_str());
        return written;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        // The message is built before unlink, which may overwrite errno.
        Status failed = ErrnoFailure("cannot rename into", file);
        ::unlink(temp.c_str());
        return failed;
    }
    FileSteps::Tell(FileSteps::Kind::Rename, temp, {}, file);
    return SyncFolder(file.parent_path());
}

// A bare file name has an empty parent path, which stands for the current folder.
Status SyncFolder(const std::filesystem::path& folder) {
    return DurableFolder::SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

} // namespace engine
