#pragma once
// Scene data of "Main": the camera over the battlefield, the background, the battle (its
// battlefield, stage display and battle popups come from the battle scene data), the currency
// bar with its reward icon pools, the character dialogs, the common popups, the toast, the
// connecting overlay, the scene's AudioManager and the popup canvases. The places of the merge
// board and the bottom menus are empty rectangles that their scene data fills:
//
//   screen (720 x 1280)   y from the top
//     0 ..  720           battlefield (world, under "BattlefieldPlace"), currency bar on top,
//                         "StageDisplayPlace" (96 .. 296) below it
//   720 .. 1140           "BoardPlace"
//  1140 .. 1280           "BottomMenuPlace"
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class UICommonPopup;
class UICommonPopup2;
class UIConnecting;
class UIDialog;
class UIGoods;
class UIManager;
class UIBossStageButton;
class UIToastPopup;
class UIYesOrNoPopup;

class MainScene {
public:
    static constexpr std::string_view kName = "Main";

    // Names of the scene's places and canvases.
    static constexpr const char* kCameraName = "MainCamera";
    static constexpr const char* kBattlefieldPlace = "BattlefieldPlace";
    static constexpr const char* kStageDisplayPlace = "StageDisplayPlace";
    static constexpr const char* kBoardPlace = "BoardPlace";
    static constexpr const char* kBottomMenuPlace = "BottomMenuPlace";
    static constexpr const char* kBackgroundCanvas = "Canvas_Background";
    static constexpr const char* kMainCanvas = "Canvas_Main";
    static constexpr const char* kMessageCanvas = "Canvas_Message";

    static constexpr float kBattlefieldHeight = 720;
    static constexpr float kBoardHeight = 420;
    static constexpr float kBottomMenuHeight = 140;

    // What later scene data wires into.
    struct Parts {
        UIManager* uiManager = nullptr;
        UIGoods* goods = nullptr;
        UIDialog* playerDialog = nullptr;
        UIDialog* selectDialog = nullptr;
        UICommonPopup* commonPopup = nullptr;
        UICommonPopup2* commonPopup2 = nullptr;
        UIYesOrNoPopup* yesOrNoPopup = nullptr;
        UIToastPopup* toast = nullptr;
        UIConnecting* connecting = nullptr;
        UIBossStageButton* bossButton = nullptr;
        engine::GameObject* battlefieldPlace = nullptr;
        engine::GameObject* stageDisplayPlace = nullptr;
        engine::GameObject* boardPlace = nullptr;
        engine::GameObject* bottomMenuPlace = nullptr;
    };

    // The scene builder.
    static void Build() { (void)BuildParts(); }
    // Call while the scene is built (a scene builder, or inside a World::Batch).
    static Parts BuildParts();
};

} // namespace game
