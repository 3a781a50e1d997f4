/*
 * Holds one listener behind a mutex, so that steps from several threads reach it one at a time.
 */
#include "engine/core/file_steps.h"

#include <mutex>

namespace engine {
namespace {

// Folder syncs also run on the backup's helper thread.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

FileSteps::Listener& Current() {
    static FileSteps::Listener listener;
    return listener;
}

} // namespace

void FileSteps::Listen(Listener listener) {
    const std::lock_guard lock(Guard());
    Current() = std::move(listener);
}

void FileSteps::Tell(Kind kind, const std::filesystem::path& path, std::string_view data, const std::filesystem::path& to) {
    const std::lock_guard lock(Guard());
    // The lock is held during the call, so a listener must not call Listen or Tell itself.
    if (Current()) Current()(Step{kind, path, to, std::string(data)});
}

} // namespace engine
