#pragma once
// Moves the cloud string to and from the game services' saved game "game_save_data". One
// operation is meant to run at a time; the connecting overlay covers the screen meanwhile.
// Results arrive on the frame loop through the services' callbacks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/services/game_services.h"

namespace game {

class PlayCloudDataManager final : public engine::Component {
public:
    using LoadAction = std::function<void(const std::string& data)>;

    static constexpr std::string_view m_saveFileName = "game_save_data";

    static PlayCloudDataManager* Instance() { return _instance.Get(); }

    // The game services to use instead of the process's platform services (tests inject
    // theirs); whoever owns them pumps them every frame. nullptr goes back to the default.
    void SetGameServices(engine::GameServices* services) { _services = services; }

    bool isAuthenticated();
    // Starts sign-in; a refusal is logged as "Fail Login".
    void Login();

    // Stores `data` as the saved game. When not signed in, starts sign-in and drops the save.
    void SaveToCloud(std::string data);
    // Reads the saved game and then calls loadAction with the text this load read: empty when
    // the cloud holds nothing or the saved game cannot be opened or read. When not signed in,
    // starts sign-in and drops the load (loadAction is not called).
    void LoadFromCloud(LoadAction loadAction);

    bool isProcessing() const { return _isProcessing; }
    // The string being saved, or the last string read.
    const std::string& loadedData() const { return _loadedData; }

protected:
    void Awake() override { _instance = this; }

private:
    engine::GameServices& Services();
    void OpenSavedGame(engine::GameServices::OpenCallback done);
    void CommitOpened(engine::SavedGameStatus status, const engine::SavedGame& game);
    void ReadOpened(engine::SavedGameStatus status, const engine::SavedGame& game, std::shared_ptr<std::string> read);
    engine::Routine LoadRoutine(LoadAction loadAction);
    static void ShowOverlay();
    static void HideOverlay();

    static inline engine::Handle<PlayCloudDataManager> _instance;

    engine::GameServices* _services = nullptr;
    bool _isProcessing = false;
    std::string _loadedData;
};

} // namespace game
