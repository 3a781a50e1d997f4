#pragma once
// A child process for crash tests of the game's durable operations: started with arguments,
// it writes one line to stdout per step it is in (a line is written before and after each
// operation, so the parent knows what was under way), and is killed with SIGKILL wherever the
// parent decides: after a number of lines plus a random delay, so kills land inside the
// operations' write paths (and the store's log checkpoints), not only between them.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace game::test {

class CrashChildProcess {
public:
    CrashChildProcess(const std::string& program, std::vector<std::string> arguments) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string name = program;
        std::vector<char*> argv{name.data()};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            ::close(fds[0]);
            throw std::runtime_error("cannot start " + program);
        }
        _output = fds[0];
    }
    ~CrashChildProcess() {
        if (_pid > 0) KillAndWait();
        ::close(_output);
    }
    CrashChildProcess(const CrashChildProcess&) = delete;
    CrashChildProcess& operator=(const CrashChildProcess&) = delete;

    // The next line the child wrote; nothing once its output is closed.
    std::optional<std::string> NextLine() {
        for (;;) {
            if (const std::size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            char buffer[4096];
            const ssize_t n = ::read(_output, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            _pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // Waits `delay`, then SIGKILL; the wait status.
    int KillAfter(std::chrono::microseconds delay) {
        std::this_thread::sleep_for(delay);
        return KillAndWait();
    }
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

} // namespace game::test
