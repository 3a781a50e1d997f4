#pragma once
// Opens a web address in the desktop's browser with xdg-open. The address travels as one
// program argument, never through a shell, and only http and https addresses are opened.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"

namespace engine {

class UrlOpener {
public:
    // Starts a program (argv[0], looked up in PATH) and returns without waiting for it.
    using Launcher = std::function<Status(const std::vector<std::string>& argv)>;

    // Starts the program and returns its process id; the caller must reap it.
    static Result<pid_t> Spawn(const std::vector<std::string>& argv);
    // Spawn, with the child reaped in the background once it exits.
    static Status LaunchDetached(const std::vector<std::string>& argv);
    // An absolute http or https address with a host, free of spaces and control characters.
    static bool IsOpenableUrl(std::string_view url);

    explicit UrlOpener(Launcher launcher = LaunchDetached);

    Status OpenUrl(std::string_view url) const;

private:
    Launcher _launcher;
};

} // namespace engine
