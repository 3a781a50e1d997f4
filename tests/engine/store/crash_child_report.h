#pragma once
// The child side of the crash tests: one line on standard output per step, written whole and
// unbuffered, so that the parent (crash_child_process.h) sees a step the moment it is reported.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::testing {

// False when the parent is gone (its end of the pipe closed).
inline bool ReportLine(const std::string& text) {
    const std::string line = text + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool Report(std::int64_t number) { return ReportLine(std::to_string(number)); }

} // namespace engine::testing
