/*
 * Exercises LocalGameServices against a real folder on disk, with a fresh scratch folder for each
 * test. A call only queues its reply and Update delivers it, so the fixture's helpers make a call,
 * run Update(0) and hand back what the callback received. A game must be signed in for and opened
 * before it can be read or committed. Several instances over one folder stand for restarts or for
 * devices sharing a cloud. Results are judged by what a later open and read return, and by the
 * names of the version files left in the folder, such as game_save_data.v2.save.
 */
#include "engine/services/local_game_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kName = "game_save_data";
constexpr auto kLongest = ConflictResolutionStrategy::UseLongestPlaytime;
constexpr auto kMostRecent = ConflictResolutionStrategy::UseMostRecentlySaved;
// Statuses that are injected one after another; each must come back to the caller unchanged.
constexpr SavedGameStatus kFailures[] = {SavedGameStatus::Timeout, SavedGameStatus::InternalError,
                                         SavedGameStatus::AuthenticationError, SavedGameStatus::BadInput};

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Replaces a file that exists, and the stream closes on return, so the services see the full
// content. It does not create folders: with the parent folder absent the open fails and nothing is
// written, so the caller makes the folder first.
void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

struct Opened {
    SavedGameStatus status;
    SavedGame game;
};

struct Loaded {
    SavedGame game;
    std::string text;
};

class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        std::string leaf = std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid());
        // Parameterized suites and tests have a slash in their names (Strategies/ConflictTest),
        // which would otherwise turn the leaf into nested folders.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        _root = std::filesystem::temp_directory_path() / leaf;
        // A killed run skips TearDown, and a later process may get the same id, so leftovers are
        // cleared first.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        // A sink set by a test refers to that test's locals, so it must be gone before the next
        // test logs. TearDown also runs when an ASSERT ended the test early.
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
        std::filesystem::remove_all(_root);
    }

    // SetUp makes only the root, not this folder. Tests rely on that: they check that opening
    // creates no files, or put a plain file at this path.
    std::filesystem::path CloudDir() const { return _root / "cloud"; }

    // The ASSERT leaves only this helper, not the calling test, which then runs on and fails in
    // its next calls.
    static void SignIn(LocalGameServices& services) {
        services.SignIn(nullptr);
        services.Update(0);
        ASSERT_TRUE(services.IsAuthenticated());
    }

    // Each helper makes the call, delivers its reply and checks that it came exactly once.
    static Opened Open(LocalGameServices& services, std::string_view name = kName,
                       ConflictResolutionStrategy strategy = kLongest) {
        // Stays empty until a reply comes, which tells a missing reply from one that reports
        // failure.
        std::optional<Opened> result;
        services.OpenSavedGame(name, DataSource::ReadCacheOrNetwork, strategy,
                               [&](SavedGameStatus s, const SavedGame& g) {
                                   EXPECT_FALSE(result.has_value());
                                   result = Opened{s, g};
                               });
        // The callback refers to the local result, so the reply has to arrive here, before the
        // function returns. The helpers are therefore only for services with no reply delay set.
        services.Update(0);
        EXPECT_TRUE(result.has_value());
        // With no reply the check above has already failed the test; the fallback lets it go on
        // without reading an empty optional.
        return result.value_or(Opened{SavedGameStatus::InternalError, {}});
    }

    static std::pair<SavedGameStatus, std::string> Read(LocalGameServices& services, const SavedGame& game) {
        std::optional<std::pair<SavedGameStatus, std::string>> result;
        services.ReadSavedGame(game, [&](SavedGameStatus s, const Bytes& data) { result.emplace(s, ToText(data)); });
        services.Update(0);
        EXPECT_TRUE(result.has_value());
        return result.value_or(std::pair{SavedGameStatus::InternalError, std::string()});
    }

    static SavedGameStatus Commit(LocalGameServices& services, const SavedGame& game, std::string_view text,
                                  const SavedGameUpdate& update = {}) {
        std::optional<SavedGameStatus> result;
        services.CommitSavedGame(game, update, ToBytes(text), [&](SavedGameStatus s, const SavedGame& committed) {
            result = s;
            // The game handed back is closed only by a successful commit. Even a stale handle
            // refused with BadInput comes back as open, so IsOpen does not tell whether the
            // services still accept a handle.
            EXPECT_EQ(committed.IsOpen(), s != SavedGameStatus::Success);
        });
        services.Update(0);
        EXPECT_TRUE(result.has_value());
        return result.value_or(SavedGameStatus::InternalError);
    }

    // Goes through a full open and commit, so it replaces what is stored under kName. The
    // description is derived from the play time in milliseconds: 90s is stored as "at 90000",
    // which lets tests check both from one argument.
    static void Save(LocalGameServices& services, std::string_view text, std::chrono::milliseconds played) {
        const Opened opened = Open(services);
        ASSERT_EQ(opened.status, SavedGameStatus::Success);
        ASSERT_EQ(Commit(services, opened.game, text, {played, "at " + std::to_string(played.count())}),
                  SavedGameStatus::Success);
    }

    // Opens and reads without committing, so the returned game is still open. The open also makes
    // any earlier handle of the same name in this instance stale.
    static Loaded Load(LocalGameServices& services, ConflictResolutionStrategy strategy = kLongest,
                       std::string_view name = kName) {
        const Opened opened = Open(services, name, strategy);
        EXPECT_EQ(opened.status, SavedGameStatus::Success);
        const auto [status, text] = Read(services, opened.game);
        EXPECT_EQ(status, SavedGameStatus::Success);
        return {opened.game, text};
    }

    std::vector<std::string> CloudFiles() const {
        std::vector<std::string> names;
        // A folder never created counts as empty, because directory_iterator would throw on it.
        if (!std::filesystem::exists(CloudDir())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(CloudDir()))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so names are sorted to compare with a fixed list. The
        // order is by character: v10 would come before v2.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path _root;
};

TEST_F(LocalGameServicesTest, SignInCompletesOnUpdateNeverInsideTheCall) {
    LocalGameServices services(CloudDir());
    std::optional<bool> signedIn;
    services.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn.has_value());
    // The state changes together with the reply, not when the call is made.
    EXPECT_FALSE(services.IsAuthenticated());

    services.Update(0);
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(services.IsAuthenticated());
}

TEST_F(LocalGameServicesTest, RefusedSignInReportsFailureAndSavedGamesStayLocked) {
    LocalGameServices services(CloudDir());
    services.SetFaults({.refuseSignIn = true});
    std::optional<bool> signedIn;
    services.SignIn([&](bool ok) { signedIn = ok; });
    services.Update(0);
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(services.IsAuthenticated());

    // Without a sign-in the call still gets its reply through Update, as an error status and an
    // unopened game.
    const Opened opened = Open(services);
    EXPECT_EQ(opened.status, SavedGameStatus::AuthenticationError);
    EXPECT_FALSE(opened.game.IsOpen());
}

TEST_F(LocalGameServicesTest, SavedGameNotYetStoredOpensEmptyWithoutWritingAnything) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    const Loaded loaded = Load(services);
    EXPECT_TRUE(loaded.game.IsOpen());
    EXPECT_EQ(loaded.game.name, kName);
    EXPECT_EQ(loaded.game.totalTimePlayed, 0ms);
    EXPECT_EQ(loaded.text, "");
    // Neither the open nor the read may leave a file; the first version appears with the first
    // commit.
    EXPECT_TRUE(CloudFiles().empty());
}

TEST_F(LocalGameServicesTest, CommittedDataAndMetadataPersistAcrossInstances) {
    {
        // The scope ends the first instance before the second starts, so only the folder can carry
        // the data over.
        LocalGameServices first(CloudDir());
        SignIn(first);
        Save(first, "1,2,10000,", 90s);
    }
    LocalGameServices second(CloudDir());
    SignIn(second);
    const Loaded loaded = Load(second);
    EXPECT_EQ(loaded.text, "1,2,10000,");
    EXPECT_EQ(loaded.game.totalTimePlayed, 90s);
    EXPECT_EQ(loaded.game.description, "at 90000");
    EXPECT_EQ(CloudFiles(), std::vector<std::string>{"game_save_data.v1.save"});
}

TEST_F(LocalGameServicesTest, CommitWithoutMetadataKeepsTheOpenedPlayTimeAndDescription) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    Save(services, "old", 42s);
    const Opened opened = Open(services);
    // The default update carries no play time or description, so both come from the opened
    // version: 42s and "at 42000". The new data still goes into a new version, v2, and v1 is
    // removed.
    ASSERT_EQ(Commit(services, opened.game, "new"), SavedGameStatus::Success);

    const Loaded loaded = Load(services);
    EXPECT_EQ(loaded.text, "new");
    EXPECT_EQ(loaded.game.totalTimePlayed, 42s);
    EXPECT_EQ(loaded.game.description, "at 42000");
    EXPECT_EQ(CloudFiles(), std::vector<std::string>{"game_save_data.v2.save"});
}

TEST_F(LocalGameServicesTest, HandlesStopWorkingOnceCommittedOrReopened) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    const Opened committedOnce = Open(services);
    ASSERT_EQ(Commit(services, committedOnce.game, "first"), SavedGameStatus::Success);
    // The successful commit used up the handle, for reading as well as for committing.
    EXPECT_EQ(Commit(services, committedOnce.game, "again"), SavedGameStatus::BadInput);
    EXPECT_EQ(Read(services, committedOnce.game).first, SavedGameStatus::BadInput);

    const Opened older = Open(services);
    // Opening the same name again is enough to make the older handle stale, though nothing was
    // committed in between.
    const Opened newer = Open(services);
    EXPECT_EQ(Commit(services, older.game, "stale"), SavedGameStatus::BadInput);
    EXPECT_EQ(Commit(services, newer.game, "second"), SavedGameStatus::Success);
    // A default SavedGame was never opened and is refused in the same way.
    EXPECT_EQ(Read(services, SavedGame{}).first, SavedGameStatus::BadInput);

    EXPECT_EQ(Load(services).text, "second");
}

struct ConflictCase {
    std::chrono::milliseconds playedA;
    std::chrono::milliseconds playedB;  // B commits after A
    ConflictResolutionStrategy strategy;
    // Both the device's letter and the text it commits, so it can be compared directly with the
    // loaded data.
    std::string winner;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConflictCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ConflictCase& c, std::ostream* out) {
    *out << "A played " << c.playedA.count() << " ms, B " << c.playedB.count() << " ms, "
         << (c.strategy == kLongest ? "longest play time" : "most recently saved") << " -> " << c.winner;
}

class ConflictTest : public LocalGameServicesTest, public ::testing::WithParamInterface<ConflictCase> {};

// Two devices open the same version and commit in turn, leaving two versions behind.
TEST_P(ConflictTest, OpenPicksTheWinnerAndTheNextCommitReplacesBothVersions) {
    const ConflictCase& c = GetParam();
    LocalGameServices base(CloudDir());
    SignIn(base);
    Save(base, "base", 10s);

    LocalGameServices deviceA(CloudDir());

    SignIn(deviceA);
    LocalGameServices deviceB(CloudDir());
    SignIn(deviceB);
    // Both devices must open before either commits, so that both start from v1. A then replaces v1
    // with v2; B adds v3 and leaves v2, which it had not seen when it opened.
    const Opened openedA = Open(deviceA);
    const Opened openedB = Open(deviceB);
    ASSERT_EQ(Commit(deviceA, openedA.game, "A", {c.playedA, {}}), SavedGameStatus::Success);
    ASSERT_EQ(Commit(deviceB, openedB.game, "B", {c.playedB, {}}), SavedGameStatus::Success);
    EXPECT_EQ(CloudFiles(), (std::vector<std::string>{"game_save_data.v2.save", "game_save_data.v3.save"}));

    LocalGameServices third(CloudDir());

    SignIn(third);
    const Loaded loaded = Load(third, c.strategy);
    EXPECT_EQ(loaded.text, c.winner);
    // Play time must come from the same version as the data, not be merged from the two.
    EXPECT_EQ(loaded.game.totalTimePlayed, c.winner == "A" ? c.playedA : c.playedB);

    // The commit replaces the losing version along with the winner, so only v4 is left and the
    // conflict does not return at the next open.
    ASSERT_EQ(Commit(third, Open(third, kName, c.strategy).game, "resolved"), SavedGameStatus::Success);
    EXPECT_EQ(CloudFiles(), std::vector<std::string>{"game_save_data.v4.save"});
    EXPECT_EQ(Load(third).text, "resolved");
}

// The first and last cases have the same play times and differ only in strategy: 60s against 30s
// gives A by longest play time, but B, the later commit, by most recently saved.
INSTANTIATE_TEST_SUITE_P(Strategies, ConflictTest,
                         ::testing::Values(ConflictCase{60s, 30s, kLongest, "A"},
                                           ConflictCase{30s, 60s, kLongest, "B"},
                                           ConflictCase{45s, 45s, kLongest, "B"},  // equal: the newer commit
                                           ConflictCase{60s, 30s, kMostRecent, "B"}));

TEST_F(LocalGameServicesTest, TempFilesLeftByACrashAreIgnored) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    // No commit has made the folder yet, and WriteFile does not create it.
    std::filesystem::create_directories(CloudDir());
    // A crash during the very first commit: only its temp file exists.
    WriteFile(CloudDir() / "game_save_data.v1.save.tmp", "{\"playedMs\":999999");
    EXPECT_EQ(Load(services).text, "");

    Save(services, "kept", 5s);
    // A crash while writing the next version, and one from long ago.
    WriteFile(CloudDir() / "game_save_data.v2.save.tmp", "{\"playedMs\":999999,\"description\":\"\",\"size\":4}\ntorn");
    // Its number is far ahead to show that temp files do not count when the next version is
    // numbered: the following commit becomes v2, not v10. That commit also leaves this file in
    // place.
    WriteFile(CloudDir() / "game_save_data.v9.save.tmp", "garbage");
    const Loaded loaded = Load(services);
    EXPECT_EQ(loaded.text, "kept");
    EXPECT_EQ(loaded.game.totalTimePlayed, 5s);

    // The next commit writes over the stale temp file of its own version.
    Save(services, "next", 6s);
    EXPECT_EQ(Load(services).text, "next");
    EXPECT_EQ(CloudFiles(), (std::vector<std::string>{"game_save_data.v2.save", "game_save_data.v9.save.tmp"}));
}

TEST_F(LocalGameServicesTest, DamagedVersionsAreSkippedAndReplacedByTheNextCommit) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    Save(services, "good", 5s);
    // Longer play times than the good version, but not complete versions.
    WriteFile(CloudDir() / "game_save_data.v2.save", "{\"playedMs\":99000,\"description\":\"\",\"size\":100}\nabc");
    // Three kinds of damage: v2 announces 100 bytes but holds 3, v3 has no header at all, and v4
    // has text where the play time should be a number.
    WriteFile(CloudDir() / "game_save_data.v3.save", "not a saved game");
    WriteFile(CloudDir() / "game_save_data.v4.save", "{\"playedMs\":\"x\",\"description\":\"\",\"size\":0}\n");

    EXPECT_EQ(Load(services).text, "good");
    Save(services, "fresh", 7s);
    // Damaged versions still take up their numbers, unlike temp files, so the commit after v4
    // becomes v5. It also clears the damaged files away with the good v1.
    EXPECT_EQ(CloudFiles(), std::vector<std::string>{"game_save_data.v5.save"});
    EXPECT_EQ(Load(services).text, "fresh");
}

TEST_F(LocalGameServicesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    // The explicit length 3 keeps the zero byte inside the name; built from the literal alone, the
    // string would end at "a". The last entry is one character over the longest accepted name of
    // 100.
    const std::string invalid[] = {"", ".", "..", "../outside", "a/b", "/abs", "a\\b", std::string("a\0b", 3),
                                   "line\nbreak", "tab\t", "del\x7f", "space name", "caf\xc3\xa9",
                                   std::string(101, 'a')};
    for (const std::string& name : invalid) {
        SCOPED_TRACE(name);
        const Opened opened = Open(services, name);
        EXPECT_EQ(opened.status, SavedGameStatus::BadInput);
        EXPECT_FALSE(opened.game.IsOpen());
    }
    // Dots are refused only when they make up the whole name as "." or "..", so "..a" is accepted.
    const std::string valid[] = {"game_save_data", "a", "..a", "a.b-c~_9", std::string(100, 'z')};
    for (const std::string& name : valid) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(services, name).status, SavedGameStatus::Success);
    }
}

TEST_F(LocalGameServicesTest, NamesThatLookLikeVersionFilesStayApart) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    // The first commit of "a" is stored as a.v1.save, which is also the third name; that game's
    // own file is a.v1.save.v1.save. Looking versions up by prefix alone would mix the three
    // games.
    const std::vector<std::string> names = {"a", "a.v1", "a.v1.save"};
    for (const std::string& name : names) {
        const Opened opened = Open(services, name);
        ASSERT_EQ(Commit(services, opened.game, "data of " + name), SavedGameStatus::Success);
    }
    for (const std::string& name : names) EXPECT_EQ(Load(services, kLongest, name).text, "data of " + name);
}

TEST_F(LocalGameServicesTest, InjectedFailuresAreReportedAndChangeNothing) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    Save(services, "stored", 3s);
    for (SavedGameStatus failure : kFailures) {
        SCOPED_TRACE(ToString(failure));
        services.SetFaults({.openStatus = failure});
        const Opened failedOpen = Open(services);
        EXPECT_EQ(failedOpen.status, failure);
        EXPECT_FALSE(failedOpen.game.IsOpen());

        // Each SetFaults call replaces the whole set, so the open failure above is cleared and the
        // next open succeeds.
        services.SetFaults({.readStatus = failure});
        const Opened opened = Open(services);
        ASSERT_EQ(opened.status, SavedGameStatus::Success);
        EXPECT_EQ(Read(services, opened.game), std::pair(failure, std::string()));

        services.SetFaults({.commitStatus = failure});
        EXPECT_EQ(Commit(services, opened.game, "lost", {99s, {}}), failure);
        services.SetFaults({});
        // Neither the failed read nor the failed commit used up the handle, and it still reads the
        // stored data.
        EXPECT_EQ(Read(services, opened.game), std::pair(SavedGameStatus::Success, std::string("stored")));
    }
    // A new instance sees only the folder, so this shows the failed commits left nothing there:
    // the play time is 3s, not 99s.
    LocalGameServices later(CloudDir());
    SignIn(later);
    const Loaded loaded = Load(later);
    EXPECT_EQ(loaded.text, "stored");
    EXPECT_EQ(loaded.game.totalTimePlayed, 3s);
}

TEST_F(LocalGameServicesTest, SlowRepliesArriveAfterTheirDelayInCallOrder) {
    LocalGameServices services(CloudDir());
    services.SetFaults({.replyDelaySeconds = 2.0});
    std::vector<std::string> replies;
    services.SignIn([&](bool ok) { replies.push_back(ok ? "signed in" : "refused"); });
    // 1.75 and 0.25 add up to exactly 2.0 in binary, so the reply is checked both just short of
    // its delay and right on it.
    services.Update(1.75);
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(services.IsAuthenticated());
    services.Update(0.25);
    EXPECT_EQ(replies, std::vector<std::string>{"signed in"});

    services.OpenSavedGame(kName, DataSource::ReadNetworkOnly, kLongest, [&](SavedGameStatus s, const SavedGame&) {
        replies.push_back(std::string("open ") + ToString(s));
    });
    // This read is refused for want of an open game, yet its reply takes the same delay and comes
    // after the open's, not ahead of it.
    services.ReadSavedGame(SavedGame{}, [&](SavedGameStatus s, const Bytes&) {
        replies.push_back(std::string("read ") + ToString(s));
    });
    services.Update(1.5);
    EXPECT_EQ(replies.size(), 1u);
    services.Update(0.5);
    EXPECT_EQ(replies, (std::vector<std::string>{"signed in", "open Success", "read BadInput"}));
}

TEST_F(LocalGameServicesTest, RepliesPostedByACallbackWaitForTheNextUpdate) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    bool read = false;
    services.OpenSavedGame(kName, DataSource::ReadCacheOrNetwork, kLongest,
                           [&](SavedGameStatus, const SavedGame& game) {
                               services.ReadSavedGame(game, [&](SavedGameStatus status, const Bytes&) {
                                   read = status == SavedGameStatus::Success;
                               });
                           });
    // Delivers the open's reply, whose callback asks for the read. That new reply has no delay but
    // must not be delivered within the same Update.
    services.Update(0);
    EXPECT_FALSE(read);
    services.Update(0);
    EXPECT_TRUE(read);
}

TEST_F(LocalGameServicesTest, StorageFailureIsAnInternalErrorAndTheGameStaysOpen) {
    // A plain file at the folder's path makes storage fail without any injected fault.
    WriteFile(CloudDir(), "a file where the cloud folder should be");
    LocalGameServices services(CloudDir());
    SignIn(services);
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const Opened opened = Open(services);
    EXPECT_EQ(opened.status, SavedGameStatus::InternalError);

    std::filesystem::remove(CloudDir());
    const Opened reopened = Open(services);
    // A missing folder is no failure for an open, only a game with nothing stored yet.
    ASSERT_EQ(reopened.status, SavedGameStatus::Success);
    WriteFile(CloudDir(), "blocked again");
    EXPECT_EQ(Commit(services, reopened.game, "data"), SavedGameStatus::InternalError);
    // One warning for the failed open and one for the failed commit; the successful open in
    // between logs none.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("cannot commit saved game game_save_data"), std::string::npos) << warnings[1];

    std::filesystem::remove(CloudDir());
    // The same handle works again once the path is free, so a caller can retry the commit without
    // reopening.
    EXPECT_EQ(Commit(services, reopened.game, "data"), SavedGameStatus::Success);
    EXPECT_EQ(Load(services).text, "data");
}

TEST_F(LocalGameServicesTest, OversizedDataIsRefused) {
    LocalGameServices services(CloudDir());
    SignIn(services);
    const Opened opened = Open(services);
    // Tests both sides of the limit: one byte over is refused and writes nothing, exactly the
    // limit is stored. The refusal leaves the game open, so the second commit can use the same
    // handle.
    const std::string tooLarge(kMaxSavedGameBytes + 1, 'x');
    EXPECT_EQ(Commit(services, opened.game, tooLarge), SavedGameStatus::BadInput);
    EXPECT_TRUE(CloudFiles().empty());
    EXPECT_EQ(Commit(services, opened.game, std::string(kMaxSavedGameBytes, 'x')), SavedGameStatus::Success);
    EXPECT_EQ(Load(services).text.size(), kMaxSavedGameBytes);
}

} // namespace
} // namespace engine
