// A really full disk under the executable: the data folder on a small tmpfs of its own, filled
// to the last byte. The game plays on and says the disk is full; once space is freed it saves
// again, and what it stores then is what a run on a roomy disk stores.
#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/preferences.h"
#include "engine/store/save_store.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"
#include "game/save/stored_times.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A tmpfs mounted for the test's length; `error` says why when it could not be.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, const std::string& size) : _at(at) {
        fs::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) _mounted = true;
        else error = std::strerror(errno);
    }
    ~SmallDisk() {
        if (_mounted) ::umount2(_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return _mounted; }

    // Writes a filler file until the disk refuses another byte.
    void Fill() {
        const int fd = ::open((_at / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> chunk(4096, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        while (::write(fd, chunk.data(), 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }
    void Free() { fs::remove(_at / "filler"); }

    std::string error;

private:
    fs::path _at;
    bool _mounted = false;
};

// What the child writes into the pipe `fifo` (a screenshot), waiting at most 40 s for it;
// nothing when it never came.
std::optional<std::string> ReadPipe(const fs::path& fifo) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    std::string data;
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) data.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 && !data.empty()) done = true; // the writer has closed
        else std::this_thread::sleep_for(std::chrono::milliseconds(5)); // no writer yet
    }
    ::close(fd);
    return done ? std::optional<std::string>(data) : std::nullopt;
}

// The player state and the stored times in a data folder's save file.
struct Saved {
    game::SaveState state;
    std::map<std::string, std::int64_t> times;
};

Saved SavedIn(const fs::path& dataDir) {
    Saved saved;
    {
        auto store = engine::SaveStore::Open(dataDir / "save.db");
        EXPECT_TRUE(store) << store.Message();
        if (!store) return saved;
        game::SaveTagReader reader(*store.Value(), game::SaveData::filename);
        game::SaveState::Visit(saved.state, game::SaveOrder::TotalSaveData, reader);
        EXPECT_TRUE(reader.Result()) << reader.Result().Message();
    }
    for (std::string_view key : game::StoredTimes::kKeys) {
        auto time = engine::SaveStore::PeekFile(dataDir / "save.db", engine::SaveStore::Identifier(game::StoredTimes::filename, key));
        if (time && time->state != engine::SaveStore::Stored::State::Missing) saved.times[std::string(key)] = time->value;
    }
    return saved;
}

class DiskFullExecutableTest : public ExecutableTest {
protected:
    // A returning player named 하늘, started once.
    void MakeAPlayer(const fs::path& dataDir) {
        data = dataDir;
        ASSERT_EQ(Run("", "--headless --seconds 1").exitCode, 0);
        auto prefs = engine::Preferences::Open(dataDir / "prefs.db");
        ASSERT_TRUE(prefs) << prefs.Message();
        ASSERT_TRUE(prefs.Value()->SetString("MyName", "하늘"));
    }
    static std::string Play(const std::string& between) {
        return "frames 3\ntap @GameStart\nwait 30\n" + between + "wait 30\n";
    }
    // A scripted run as RunScript makes it, ended after 90 s should it wait on a pipe no one reads.
    Outcome PlayIn(const fs::path& dataDir, const std::string& script) {
        data = dataDir;
        const fs::path file = folder / "play.txt";
        std::ofstream(file) << script;
        return Run("timeout 90", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --script " + Quoted(file));
    }
};

TEST_F(DiskFullExecutableTest, AFilledDiskIsSaidToBeFullAndFreedSpaceSavesEveryChange) {
    SmallDisk disk(folder.Path() / "small", "2m");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here (" << disk.error << ")";
    const fs::path onDisk = folder.Path() / "small" / "data";
    MakeAPlayer(onDisk);
    const fs::path roomy = folder.Path() / "roomy";
    fs::copy(onDisk, roomy, fs::copy_options::recursive);
    const Saved before = SavedIn(onDisk);

    // A run that ends with the disk still full keeps nothing and says why.
    disk.Fill();
    const Outcome full = PlayIn(onDisk, Play(""));
    EXPECT_EQ(full.exitCode, 3) << full.output;
    EXPECT_NE(full.output.find("could not be saved: the disk is full"), std::string::npos) << full.output;
    const Saved untouched = SavedIn(onDisk);
    EXPECT_EQ(untouched.state, before.state);
    EXPECT_EQ(untouched.times, before.times);

    // The same play with space freed half-way, the run held at that point by two pipes.
    const fs::path notice = folder.Path() / "notice.fifo";
    const fs::path held = folder.Path() / "held.fifo";
    ASSERT_EQ(::mkfifo(notice.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
    Outcome freed;
    std::thread child([&] { freed = PlayIn(onDisk, Play("screenshot " + notice.string() + "\nscreenshot " + held.string() + "\n")); });
    const std::optional<std::string> shot = ReadPipe(notice);
    disk.Free();
    const std::optional<std::string> released = ReadPipe(held);
    child.join();
    ASSERT_TRUE(shot && released) << freed.output;
    const fs::path noticeShot = ScreenshotPath("executable_disk_full_notice.png");
    std::ofstream(noticeShot, std::ios::binary) << *shot;
    ExpectPicture(noticeShot);
    EXPECT_EQ(freed.exitCode, 0) << freed.output;
    EXPECT_NE(freed.output.find("not saved, kept in memory and retried"), std::string::npos) << freed.output;
    EXPECT_NE(freed.output.find("saved again; nothing is lost since 2026-12-23T09:00:"), std::string::npos) << freed.output;

    const Outcome room = PlayIn(roomy, Play("screenshot " + (folder.Path() / "a.png").string() + "\nscreenshot " +
                                            (folder.Path() / "b.png").string() + "\n"));
    ASSERT_EQ(room.exitCode, 0) << room.output;
    const Saved kept = SavedIn(onDisk);
    const Saved reference = SavedIn(roomy);
    EXPECT_GT(kept.state.GoldCount(), before.state.GoldCount());
    EXPECT_EQ(kept.state, reference.state) << "every change of the full minute is stored, as on a roomy disk";
    EXPECT_EQ(kept.times, reference.times);
    EXPECT_FALSE(kept.times.empty());
}

} // namespace
} // namespace e2e
