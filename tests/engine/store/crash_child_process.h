#pragma once
// A child program for the crash tests: started with its arguments and its standard output on
// a pipe, it reports one decimal number a line; the test reads the reports and kills it with
// SIGKILL at the moment it chooses.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace engine::testing {

class CrashChild {
public:
    explicit CrashChild(std::vector<std::string> arguments) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, arguments.front().c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            ::close(fds[0]);
            throw std::runtime_error("cannot start " + arguments.front());
        }
        _output = fds[0];
    }
    ~CrashChild() {
        if (_pid > 0) KillAndWait();
        ::close(_output);
    }
    CrashChild(const CrashChild&) = delete;
    CrashChild& operator=(const CrashChild&) = delete;

    // The next reported number; nothing once the child's output is closed.
    std::optional<std::int64_t> NextReport() {
        for (;;) {
            if (const std::size_t end = _pending.find('\n'); end != std::string::npos) {
                const std::int64_t index = std::stoll(_pending.substr(0, end));
                _pending.erase(0, end + 1);
                return index;
            }
            char buffer[4096];
            const ssize_t n = ::read(_output, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            _pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // The wait status.
    int KillAndWait() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {}
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
};

} // namespace engine::testing
