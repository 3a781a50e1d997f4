#pragma once
// The steps of the durable writes (a file written, a file synced, a rename, a removal, a new
// folder, a folder synced), told as each is done. The game never listens; a test does, to
// rebuild what a power cut after any step would leave on the disk.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class FileSteps {
public:
    enum class Kind { Write, SyncFile, Rename, Remove, MakeFolder, SyncFolder };
    struct Step {
        Kind kind;
        std::filesystem::path path;
        std::filesystem::path to; // Rename only
        std::string data;         // Write only: the whole content written
    };
    using Listener = std::function<void(const Step&)>;

    // One listener at a time; an empty one stops listening.
    static void Listen(Listener listener);
    static void Tell(Kind kind, const std::filesystem::path& path, std::string_view data = {},
                     const std::filesystem::path& to = {});
};

} // namespace engine
