#pragma once
// Game services on this machine: sign-in always succeeds (unless refused for a test) and
// saved games live as files in a cloud folder. The folder is both the cache and the network
// here, so every data source reads the same versions.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/cloud_folder.h"
#include "engine/services/game_services.h"
#include "engine/services/reply_queue.h"

namespace engine {

class LocalGameServices final : public GameServices {
public:
    // Failures to reproduce; an operation whose status here is not Success reports it
    // instead of doing its work.
    struct Faults {
        bool refuseSignIn = false;
        SavedGameStatus openStatus = SavedGameStatus::Success;
        SavedGameStatus readStatus = SavedGameStatus::Success;
        SavedGameStatus commitStatus = SavedGameStatus::Success;
        // Real seconds between a call and the delivery of its reply.
        double replyDelaySeconds = 0;
    };

    // Paths::DataDir() / "cloud".
    static std::filesystem::path DefaultCloudDir();

    explicit LocalGameServices(std::filesystem::path cloudDir = DefaultCloudDir());

    void SetFaults(const Faults& faults) { _faults = faults; }

    void SignIn(SignInCallback done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    void OpenSavedGame(std::string_view name, DataSource source, ConflictResolutionStrategy strategy,
                       OpenCallback done) override;
    void ReadSavedGame(const SavedGame& game, ReadCallback done) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                         CommitCallback done) override;
    void Update(double realSeconds) override { _replies.Update(realSeconds); }

private:
    // What an open saw: the winning version, and every version it resolved against, which
    // the commit replaces.
    struct Session {
        SavedGame game;
        std::vector<std::uint8_t> data;
        std::vector<std::uint64_t> resolvedVersions;
    };

    SavedGameStatus Open(std::string_view name, ConflictResolutionStrategy strategy, SavedGame& opened);
    SavedGameStatus Commit(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                           SavedGame& committed);
    // The open session the handle names, or nullptr for a closed or foreign handle.
    Session* FindSession(const SavedGame& game);
    void PostReply(ReplyQueue::Reply reply) { _replies.Post(_faults.replyDelaySeconds, std::move(reply)); }

    CloudFolder _folder;
    ReplyQueue _replies;
    Faults _faults;
    bool _authenticated = false;
    std::uint64_t _nextOpenId = 1;
    // One open session per saved game name; opening again replaces it.
    std::map<std::string, Session, std::less<>> _sessions;
};

} // namespace engine
