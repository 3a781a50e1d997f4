#pragma once
// "Main" reached through the start button, with helpers for the interface tests: the player
// state, the controller, the localised texts and the shown dialog lines.
#include <string>
#include <string_view>

#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/ui_manager.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {

class MainInterfaceTest : public E2eTest {
protected:
    static constexpr const char* kPlayerName = "하늘";

    // `tutorialsSeen`: a returning player who has read every menu tutorial.
    void StartInMain(bool tutorialsSeen = true) {
        ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", kPlayerName));
        if (tutorialsSeen) {
            for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
                ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 1));
        }
        Start();
        EnterMain();
    }
    void EnterMain() {
        Game().Frames(2);
        Game().Tap("GameStart");
        ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
        Game().Frames(2);
    }

    static game::SaveData& Save() { return *game::SaveData::instance(); }
    static game::UIManager& Ui() { return *game::UIManager::instance(); }
    static std::string Local(std::string_view key) { return game::GameDataManager::instance()->GetStringData(key); }

    // Lets the stage locks see a stage already reached, as the scene start does.
    static void ReachStage(int stage) {
        Save().Stage = stage;
        game::GameManager::instance()->InitContentsUnLock(stage);
    }
    // The full line of the character dialog (the typewriter only limits what is drawn).
    std::string DialogLine(std::string_view dialog = "PlayerDialog") {
        return Game().TextOf(std::string(dialog) + "/Box/Talk");
    }
};

} // namespace e2e
