/*
 * Checks an address with libcurl's URL parser and, when it passes, hands xdg-open and the address
 * to the launcher given at construction. The default launcher starts the program with posix_spawnp
 * and leaves a detached thread to collect its exit. A refused address or a failed start comes back
 * as a failed Status; the exit code of a started program is not reported.
 */
#include "engine/net/url_opener.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <memory>
#include <thread>

extern char** environ;

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    // On success curl allocates the text, which must go back through curl_free. A part the address
    // lacks gives an error code and so becomes an empty string.
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, CurlTextDeleter> text(raw);
    return text.get();
}

} // namespace

Result<pid_t> UrlOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return Result<pid_t>::Fail("no program to start");
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from argv's strings, so argv must stay unchanged until the spawn call
    // returns.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ); error != 0)
        return Result<pid_t>::Fail("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

Status UrlOpener::LaunchDetached(const std::vector<std::string>& argv) {
    Result<pid_t> started = Spawn(argv);
    if (!started) return Status::Fail(started.Message());
    // The browser may outlive the call by far; a thread of its own keeps it from staying a zombie.
    std::thread([pid = started.Value()] { ::waitpid(pid, nullptr, 0); }).detach();
    return Status::Ok();
}

bool UrlOpener::IsOpenableUrl(std::string_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // c_str() ends at the first NUL for the parser, so text behind one would go unchecked.
    if (!parsed || url.find('\0') != std::string_view::npos) return false;
    // The parser refuses spaces and control characters unless told otherwise.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return false;
    // With flags 0 the parser does not guess a missing scheme, so a bare host name has already
    // failed above.
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    return (scheme == "http" || scheme == "https") && !UrlPart(parsed.get(), CURLUPART_HOST).empty();
}

UrlOpener::UrlOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

Status UrlOpener::OpenUrl(std::string_view url) const {
    if (!IsOpenableUrl(url)) return Status::Fail("not an http or https address: " + std::string(url));
    return _launcher({"xdg-open", std::string(url)});
}

} // namespace engine
