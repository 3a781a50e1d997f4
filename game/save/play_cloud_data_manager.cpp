/*
 * Saves a string to the game services' saved game and loads it back, in chains of callbacks. Both
 * operations need a signed-in player and then open the saved game: a save goes on in CommitOpened,
 * a load in ReadOpened while LoadRoutine waits. _isProcessing links the steps: it is set at the
 * start and cleared by the last callback of the chain, which ends the routine's wait. The
 * callbacks hold a handle to the manager, not a bare pointer, and do nothing once it is gone.
 */
#include "game/save/play_cloud_data_manager.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/frame/platform_services.h"
#include "game/save/i_connecting_overlay.h"

namespace game {
namespace {

std::string WithStatus(std::string_view message, engine::SavedGameStatus status) {
    std::string line(message);
    line.append(" ").append(engine::ToString(status));
    return line;
}

} // namespace

// Looked up at each call, so services set later take effect from the next call on.
engine::GameServices& PlayCloudDataManager::Services() {
    return _services ? *_services : PlatformServices::Instance().Games();
}

bool PlayCloudDataManager::isAuthenticated() { return Services().IsAuthenticated(); }

void PlayCloudDataManager::Login() {
    Services().SignIn([](bool signedIn) {
        if (!signedIn) engine::Log::Warning("Fail Login");
    });
}

void PlayCloudDataManager::ShowOverlay() {
    if (IConnectingOverlay* overlay = IConnectingOverlay::Current()) overlay->Show();
}

void PlayCloudDataManager::HideOverlay() {
    if (IConnectingOverlay* overlay = IConnectingOverlay::Current()) overlay->Hide();
}

void PlayCloudDataManager::OpenSavedGame(engine::GameServices::OpenCallback done) {
    Services().OpenSavedGame(m_saveFileName, engine::DataSource::ReadCacheOrNetwork,
                             engine::ConflictResolutionStrategy::UseLongestPlaytime, std::move(done));
}

// ---- Save ---------------------------------------------------------------------------------

void PlayCloudDataManager::SaveToCloud(std::string data) {
    if (!isAuthenticated()) {
        Login();
        return;
    }
    ShowOverlay();
    // Kept in the member because the open is answered through a callback, where CommitOpened turns
    // the string into bytes.
    _loadedData = std::move(data);
    _isProcessing = true;
    const engine::Handle<PlayCloudDataManager> self(this);
    OpenSavedGame([self](engine::SavedGameStatus status, const engine::SavedGame& game) {
        if (PlayCloudDataManager* manager = self.Get()) manager->CommitOpened(status, game);
    });
}

void PlayCloudDataManager::CommitOpened(engine::SavedGameStatus status, const engine::SavedGame& game) {
    // The overlay covers only the opening; _isProcessing stays true until the commit reports.
    HideOverlay();
    if (status != engine::SavedGameStatus::Success) {
        engine::Log::Warning(WithStatus("Error opening Saved Game", status));
        // Nothing more will report for this save.
        _isProcessing = false;
        return;
    }
    std::vector<std::uint8_t> bytes(_loadedData.begin(), _loadedData.end());
    const engine::Handle<PlayCloudDataManager> self(this);
    Services().CommitSavedGame(game, engine::SavedGameUpdate{}, std::move(bytes),
                               [self](engine::SavedGameStatus committed, const engine::SavedGame&) {
                                   PlayCloudDataManager* manager = self.Get();
                                   if (!manager) return;
                                   if (committed != engine::SavedGameStatus::Success)
                                       engine::Log::Warning(WithStatus("Error Saving", committed));
                                   // Cleared after a failed commit as well, so the flag tells that
                                   // the save has ended, not that it succeeded.
                                   manager->_isProcessing = false;
                               });
}

// ---- Load ---------------------------------------------------------------------------------

void PlayCloudDataManager::LoadFromCloud(LoadAction loadAction) {
    if (!isAuthenticated()) {
        Login();
        return;
    }
    ShowOverlay();
    StartRoutine(LoadRoutine(std::move(loadAction)));
}

// Takes loadAction by value, so the coroutine frame owns it across the wait, after LoadFromCloud
// has returned.
engine::Routine PlayCloudDataManager::LoadRoutine(LoadAction loadAction) {
    _isProcessing = true;
    engine::Log::Info("Loading game progress from the cloud.");
    // What this load read; shared with the callbacks, which may outlive the routine.
    auto read = std::make_shared<std::string>();
    const engine::Handle<PlayCloudDataManager> self(this);
    OpenSavedGame([self, read](engine::SavedGameStatus status, const engine::SavedGame& game) {
        if (PlayCloudDataManager* manager = self.Get()) manager->ReadOpened(status, game, read);
    });
    auto finished = [this] { return !_isProcessing; };
    co_await engine::WaitUntil{finished};
    // Runs after a failure too, with an empty text. It gets `read`, not _loadedData, which may
    // still hold the string of an earlier save or load.
    if (loadAction) loadAction(*read);
    HideOverlay();
}

void PlayCloudDataManager::ReadOpened(engine::SavedGameStatus status, const engine::SavedGame& game,
                                      std::shared_ptr<std::string> read) {
    if (status != engine::SavedGameStatus::Success) {
        engine::Log::Warning(WithStatus("Error opening Saved Game", status));
        // Without this the routine would keep waiting, with the overlay still shown and loadAction
        // not called.
        _isProcessing = false;
        return;
    }
    const engine::Handle<PlayCloudDataManager> self(this);
    Services().ReadSavedGame(game, [self, read](engine::SavedGameStatus readStatus, const std::vector<std::uint8_t>& data) {
        PlayCloudDataManager* manager = self.Get();
        if (!manager) return;
        if (readStatus != engine::SavedGameStatus::Success) {
            engine::Log::Warning(WithStatus("Error reading Saved Game", readStatus));
        } else if (data.empty()) {
            // An empty saved game is no error: `read` stays empty and _loadedData keeps its former
            // value.
            engine::Log::Info("No Data saved to the cloud");
        } else {
            manager->_loadedData.assign(data.begin(), data.end());
            *read = manager->_loadedData;
        }
        // Comes last, after `read` is filled, since it lets LoadRoutine go on and hand the text
        // over.
        manager->_isProcessing = false;
    });
}

} // namespace game
