#pragma once
// The system clipboard for texts. The platform backend installs the real one; without it (a
// headless run, tests) the clipboard is this process's own.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string Text();

    struct Platform {
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };
    // Empty functions put the process's own clipboard back.
    static void SetPlatform(Platform platform);
};

} // namespace engine
