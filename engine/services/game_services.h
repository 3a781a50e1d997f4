#pragma once
// The game services: player sign-in and saved games. Every call returns at once; its result
// arrives through the callback, which runs inside Update on the frame loop, never inside the
// call itself.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/services/saved_game.h"

namespace engine {

class GameServices {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::vector<std::uint8_t>& data)>;
    using CommitCallback = std::function<void(SavedGameStatus, const SavedGame& committed)>;

    GameServices() = default;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    virtual ~GameServices() = default;

    virtual void SignIn(SignInCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;

    // Opens the saved game of that name (a new, empty one when none exists yet), resolving
    // conflicting versions by the strategy. An invalid name gives BadInput; not being signed
    // in gives AuthenticationError.
    virtual void OpenSavedGame(std::string_view name, DataSource source, ConflictResolutionStrategy strategy,
                               OpenCallback done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadCallback done) = 0;
    // Replaces the data of an opened saved game. A successful commit closes it (the handle
    // then gives BadInput); a failed one leaves it open and the stored data unchanged.
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                                 CommitCallback done) = 0;

    // Called by the frame loop with the real (unscaled) seconds since the last call; delivers
    // the replies that have arrived.
    virtual void Update(double realSeconds) = 0;
};

} // namespace engine
