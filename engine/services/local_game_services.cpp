/*
 * Serves sign-in and saved games from version files in a folder. Saved-game work is done during
 * the call and only its outcome is queued, so callbacks run from Update once the configured delay
 * has passed. An open picks a winning version and keeps it in a session under the game's name;
 * reads and commits must present the handle that open returned. A commit adds its version before
 * removing those the open listed, then ends the session. Callers therefore sign in, open, and then
 * read or commit, with Update running in between to deliver each reply.
 */
#include "engine/services/local_game_services.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

// Equal play times fall back to the newer commit, so a resolution never depends on the
// order in which the folder lists its files.
bool RanksBelow(ConflictResolutionStrategy strategy, const SavedGameVersion& a, const SavedGameVersion& b) {
    if (strategy == ConflictResolutionStrategy::UseLongestPlaytime && a.totalTimePlayed != b.totalTimePlayed)
        return a.totalTimePlayed < b.totalTimePlayed;
    // Under UseMostRecentlySaved this is the whole rule: id 7 with 60 s played beats id 5 with 90
    // s, while UseLongestPlaytime picks id 5.
    return a.id < b.id;
}

} // namespace

std::filesystem::path LocalGameServices::DefaultCloudDir() { return Paths::DataDir() / "cloud"; }

LocalGameServices::LocalGameServices(std::filesystem::path cloudDir) : _folder(std::move(cloudDir)) {}

void LocalGameServices::SignIn(SignInCallback done) {
    // Read at the call, so a later SetFaults does not alter a reply already queued.
    const bool accepted = !_faults.refuseSignIn;
    PostReply([this, accepted, done = std::move(done)] {
        // Changes with the reply, not at the call: an open made before the first accepted sign-in
        // is delivered still gets AuthenticationError. A refused sign-in also clears an earlier
        // one.
        _authenticated = accepted;
        if (done) done(accepted);
    });
}

void LocalGameServices::OpenSavedGame(std::string_view name, DataSource /*source*/,
                                      ConflictResolutionStrategy strategy, OpenCallback done) {
    SavedGame opened;
    opened.name = std::string(name);
    // Open leaves `opened` untouched on failure, so the callback still learns the name, with
    // openId 0.
    const SavedGameStatus status = Open(name, strategy, opened);
    PostReply([status, opened = std::move(opened), done = std::move(done)] {
        if (done) done(status, opened);
    });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, ReadCallback done) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<std::uint8_t> data;
    const Session* session = FindSession(game);
    // Sign-in comes first, then the handle, then the injected fault, so a bad handle reports
    // BadInput even while a read fault is set. The data stays empty unless the read succeeds.
    if (!_authenticated) status = SavedGameStatus::AuthenticationError;
    else if (!session) status = SavedGameStatus::BadInput;
    else if (_faults.readStatus != SavedGameStatus::Success) status = _faults.readStatus;
    else data = session->data;
    PostReply([status, data = std::move(data), done = std::move(done)] {
        if (done) done(status, data);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                        std::vector<std::uint8_t> data, CommitCallback done) {
    // Starts as the caller's handle, so a failed commit hands it back with its openId and a retry
    // can use the same session.
    SavedGame committed = game;
    const SavedGameStatus status = Commit(game, update, std::move(data), committed);
    PostReply([status, committed = std::move(committed), done = std::move(done)] {
        if (done) done(status, committed);
    });
}

SavedGameStatus LocalGameServices::Open(std::string_view name, ConflictResolutionStrategy strategy,
                                        SavedGame& opened) {
    if (!_authenticated) return SavedGameStatus::AuthenticationError;
    if (!IsValidSavedGameName(name)) return SavedGameStatus::BadInput;
    if (_faults.openStatus != SavedGameStatus::Success) return _faults.openStatus;

    Result<std::vector<std::uint64_t>> ids = _folder.ListVersions(name);
    if (!ids) {
        Log::Warning("cannot open saved game " + opened.name + ": " + ids.Message());
        return SavedGameStatus::InternalError;
    }
    std::vector<SavedGameVersion> readable;
    for (std::uint64_t id : ids.Value()) {
        Result<SavedGameVersion> version = _folder.ReadVersion(name, id);
        if (version) readable.push_back(std::move(version.Value()));
        else Log::Warning("skipping unreadable saved game version: " + version.Message());
    }
    // With nothing readable this is end(), and the open still succeeds, with no data and zero play
    // time.
    const auto winner = std::max_element(readable.begin(), readable.end(),
                                         [strategy](const SavedGameVersion& a, const SavedGameVersion& b) {
                                             return RanksBelow(strategy, a, b);
                                         });

    Session session;
    session.game.name = opened.name;
    // Counting starts at 1 because 0 marks a closed handle. A fresh number for each open makes
    // handles from earlier opens of the same name stop matching.
    session.game.openId = _nextOpenId++;
    if (winner != readable.end()) {
        session.game.totalTimePlayed = winner->totalTimePlayed;
        session.game.description = winner->description;
        session.data = std::move(winner->data);
    }
    // Takes every listed id, including versions skipped as unreadable, so the next commit removes
    // those as well.
    session.resolvedVersions = std::move(ids.Value());
    opened = session.game;
    _sessions.insert_or_assign(opened.name, std::move(session));
    return SavedGameStatus::Success;
}

SavedGameStatus LocalGameServices::Commit(const SavedGame& game, const SavedGameUpdate& update,
                                          std::vector<std::uint8_t> data, SavedGame& committed) {
    if (!_authenticated) return SavedGameStatus::AuthenticationError;
    Session* session = FindSession(game);
    // Data of exactly kMaxSavedGameBytes is accepted; one byte more is refused.
    if (!session || data.size() > kMaxSavedGameBytes) return SavedGameStatus::BadInput;
    if (_faults.commitStatus != SavedGameStatus::Success) return _faults.commitStatus;

    SavedGameVersion version;
    version.totalTimePlayed = update.totalTimePlayed.value_or(session->game.totalTimePlayed);
    version.description = update.description.value_or(session->game.description);
    version.data = std::move(data);
    // Added before the old versions go, so a failure between the two steps leaves too many
    // versions rather than none.
    Result<std::uint64_t> added = _folder.AddVersion(game.name, version);
    if (!added) {
        Log::Warning("cannot commit saved game " + game.name + ": " + added.Message());
        return SavedGameStatus::InternalError;
    }
    // Removes only what the open listed. A version that reached the folder after the open
    // survives, and the next open resolves it against this one.
    if (Status removed = _folder.RemoveVersions(game.name, session->resolvedVersions); !removed) {
        // The new version stays; a retry through this session must replace it too.
        session->resolvedVersions.push_back(added.Value());
        Log::Warning("cannot replace saved game " + game.name + ": " + removed.Message());
        return SavedGameStatus::InternalError;
    }
    committed.totalTimePlayed = version.totalTimePlayed;
    committed.description = version.description;
    // The session ends here, so the returned value is closed and another commit needs a new open.
    committed.openId = 0;
    _sessions.erase(game.name);
    return SavedGameStatus::Success;
}

LocalGameServices::Session* LocalGameServices::FindSession(const SavedGame& game) {
    const auto it = _sessions.find(game.name);
    // The name alone is not enough: after a second open of the same game, the first handle finds
    // the session but carries the older openId.
    if (!game.IsOpen() || it == _sessions.end() || it->second.game.openId != game.openId) return nullptr;
    return &it->second;
}

} // namespace engine
