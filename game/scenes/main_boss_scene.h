#pragma once
// Scene data of "MainBoss": the boss fight. The battle (battlefield, stage display, popups)
// comes from the battle scene data with the controllers in eSceneState::Boss; around it the
// arena, the currency bar, the boss's display copy in its panel with the give-up button, the
// messages, the scene's UIManager and AudioManager.
//
//   screen (720 x 1280)   y from the top
//     0 ..  720           the arena (world, under "BattlefieldPlace"), currency bar on top
//   740 .. 1260           "BossPanel": "StageDisplayPlace" (750 .. 950) at its head, the boss's
//                         display copy below it and the give-up button in its corner
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class UIBossExitButton;
class UICommonPopup;
class UIStageInfo;

class MainBossScene {
public:
    static constexpr std::string_view kName = "MainBoss";
    static constexpr const char* kBattlefieldPlace = "BattlefieldPlace";
    static constexpr const char* kStageDisplayPlace = "StageDisplayPlace";
    static constexpr const char* kBossPanel = "BossPanel";

    struct Parts {
        GameManager* gameManager = nullptr;
        UIStageInfo* stageInfo = nullptr;
        UIBossExitButton* exitButton = nullptr;
        UICommonPopup* commonPopup = nullptr;
        engine::GameObject* battlefield = nullptr;
        engine::GameObject* bossPanel = nullptr;
    };

    static void Build() { (void)BuildParts(); }
    // Call while the scene is built (a scene builder, or inside a World::Batch).
    static Parts BuildParts();
};

} // namespace game
