/*
 * Puts the offer into the popup's texts and carries out the player's answer. Start reads `offer`
 * once, so it must be filled in before then. OnRestore goes step by step: the backup is put in
 * place, the stores are opened from the offer's data directory, then goOn runs. A failure in the
 * first two steps ends in Refuse.
 */
#include "game/ui/ui_save_recovery.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"

namespace game {
namespace {

void Say(const engine::Handle<engine::Text>& text, const std::string& what) {
    if (engine::Text* shown = text.Get()) shown->SetText(what);
}

} // namespace

void UISaveRecovery::Start() {
    const GameDataManager* data = GameDataManager::instance();
    if (!data) return; // the executable loads the tables before it offers anything
    Say(_problem, data->GetStringData(offer.saveFileLost ? kLostKey : kDamagedKey));
    Say(_detail, offer.why);
    if (!offer.newest) {
        Say(_question, data->GetStringData(kNoBackupKey));
        if (engine::GameObject* button = _restoreButton.Get()) button->SetActive(false);
        return;
    }
    const std::string when = SaveRecovery::When(*offer.newest).substr(0, 16); // to the minute
    const std::string stage = offer.newest->stage ? std::to_string(*offer.newest->stage) : "?";
    Say(_question, Util_String::Format(data->GetStringData(kOfferKey), {when, stage}));
}

void UISaveRecovery::OnRestore() {
    std::string done;
    if (engine::Status restored = SaveRecovery::Restore(offer, engine::Clock::Now(), done); !restored)
        return Refuse(restored.Message());
    engine::Log::Info(done);
    if (engine::Status opened = engine::Stores::Open(offer.dataDir); !opened) return Refuse(opened.Message());
    // The stores are open by now, so a failure here is logged and ends the program instead of
    // going to Refuse. An empty goOn counts as success.
    if (engine::Status went = goOn ? goOn() : engine::Status::Ok(); !went) {
        engine::Log::Error(went.Message());
        engine::Application::Quit();
    }
}

void UISaveRecovery::OnQuit() {
    engine::Log::Info("no backup restored; the save file is left as it is");
    engine::Application::Quit();
}

// Replaces the question with the reason and hides the restore button, so a failed restore cannot
// be pressed again.
void UISaveRecovery::Refuse(const std::string& why) {
    engine::Log::Error(why);
    if (const GameDataManager* data = GameDataManager::instance())
        Say(_question, Util_String::Format(data->GetStringData(kFailedKey), {why}));
    if (engine::GameObject* button = _restoreButton.Get()) button->SetActive(false);
}

} // namespace game
