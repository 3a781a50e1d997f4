/*
 * Checks that web addresses reach the launcher as one untouched argument and that malformed or
 * non-web ones are refused. The first two tests give UrlOpener a lambda as launcher, so no browser
 * starts and the argv can be inspected. The last one starts real programs through Spawn and reads
 * their exit codes.
 */
#include "engine/net/url_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Waits for the child too, so the pid must be a direct child not yet reaped. A failed start and a
// death by signal both give -1, which no exit code equals.
int ExitCodeOf(const std::vector<std::string>& argv) {
    Result<pid_t> started = UrlOpener::Spawn(argv);
    EXPECT_TRUE(started.IsOk()) << started.Message();
    if (!started) return -1;
    int status = 0;
    EXPECT_EQ(::waitpid(started.Value(), &status, 0), started.Value());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(UrlOpenerTest, OpensOnlyWebAddressesAndPassesThemAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    const UrlOpener opener([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return Status::Ok();
    });
    const std::string openable[] = {
        "https://play.example.com/store/apps/details?id=com.example.game",
        "http://127.0.0.1:8080/page#top",
        "HTTPS://Example.com/a;b&c=$(d)",
    };
    // The last entry states its length, 22, because the literal would otherwise end at its zero
    // byte after 20 characters and pass as a valid address.
    const std::string refused[] = {
        "", "example.com", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "https://",
        "https://example.com/a b", "https://example.com/\nrm", "https://exa\tmple.com/", "-https://example.com",
        " https://example.com/", std::string("https://example.com/\0x", 22),
    };
    for (const std::string& url : openable) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(opener.OpenUrl(url).IsOk());
    }
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(opener.OpenUrl(url).IsOk());
    }
    // The refused addresses went through the same launcher, so this size also shows that none of
    // them was launched.
    ASSERT_EQ(launched.size(), std::size(openable));
    for (std::size_t i = 0; i < launched.size(); ++i)
        EXPECT_EQ(launched[i], (std::vector<std::string>{"xdg-open", openable[i]}));
}

TEST(UrlOpenerTest, LauncherFailureIsReported) {
    const UrlOpener opener([](const std::vector<std::string>&) { return Status::Fail("no browser"); });
    const Status status = opener.OpenUrl("https://example.com/");
    EXPECT_FALSE(status.IsOk());
    EXPECT_EQ(status.Message(), "no browser");
}

TEST(UrlOpenerTest, SpawnHandsEveryArgumentOverUnchangedWithoutAShell) {
    const std::string tricky = "https://x.example/?a=1;echo $HOME `id` 'q' \"d\" | cat > out";
    // `test a = b` exits with 0 when both texts are equal; a shell would have expanded $HOME and
    // split the text at the semicolon.
    EXPECT_EQ(ExitCodeOf({"test", tricky, "=", tricky}), 0);
    EXPECT_EQ(ExitCodeOf({"test", tricky, "=", "https://x.example/?a=1"}), 1);

    const Result<pid_t> missing = UrlOpener::Spawn({"no-such-program-for-url-opener"});
    EXPECT_FALSE(missing.IsOk());
    EXPECT_FALSE(UrlOpener::Spawn({}).IsOk());
    EXPECT_FALSE(UrlOpener::LaunchDetached({"no-such-program-for-url-opener"}).IsOk());
}

} // namespace
} // namespace engine
