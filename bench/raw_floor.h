#pragma once
// One 4 KiB block rewritten in place and synced: what any durable write must at least cost.
// The store and save benchmarks time it beside their writes, on the same disk.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>

namespace game::bench {

class RawFloor {
public:
    explicit RawFloor(const std::filesystem::path& file) : _fd(::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)) {}
    ~RawFloor() {
        if (_fd >= 0) ::close(_fd);
    }
    RawFloor(const RawFloor&) = delete;
    RawFloor& operator=(const RawFloor&) = delete;

    // Seconds one write + fsync took, or a negative number when it failed.
    double Write() {
        _block[0] = static_cast<char>(_block[0] + 1);
        const auto start = std::chrono::steady_clock::now();
        if (_fd < 0 || ::pwrite(_fd, _block.data(), _block.size(), 0) != static_cast<ssize_t>(_block.size()) || ::fsync(_fd) != 0)
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    int _fd;
    std::array<char, 4096> _block{};
};

} // namespace game::bench
