#pragma once
// The offer shown when the save file cannot be used, before any player state exists: what is
// wrong, and the newest intact backup with its date and stage. Restore puts that backup in
// place (the damaged file kept under a dated name), opens the stores and goes on into the game;
// Quit ends the program and leaves every file as it is.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/status.h"
#include "game/save/save_recovery.h"

namespace engine {
class Text;
}

namespace game {

class UISaveRecovery : public engine::Component {
public:
    static constexpr const char* kDamagedKey = "Recovery_Damaged";
    static constexpr const char* kLostKey = "Recovery_Lost";
    static constexpr const char* kOfferKey = "Recovery_Offer";
    static constexpr const char* kNoBackupKey = "Recovery_NoBackup";
    static constexpr const char* kFailedKey = "Recovery_Failed";

    void OnRestore();
    void OnQuit();

    SaveRecovery::Offer offer;
    // What follows a restore, with the stores open: the game's first scene.
    std::function<engine::Status()> goOn;

    engine::Handle<engine::Text> _problem;
    engine::Handle<engine::Text> _detail;
    engine::Handle<engine::Text> _question;
    engine::Handle<engine::GameObject> _restoreButton;

protected:
    void Start() override;

private:
    void Refuse(const std::string& why);
};

} // namespace game
