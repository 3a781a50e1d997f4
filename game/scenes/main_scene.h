#pragma once
// Scene data of "Main": the camera over the battlefield, the background, the battle (its
// battlefield, stage display and battle popups come from the battle scene data), the currency
// bar with its reward icon pools, the character dialogs, the common popups, the toast, the
// connecting overlay, the scene's AudioManager and the popup canvases; the reward buttons, the
// speed control, the witch, the quest button and popup and the return popup (shop_controls_builder.h). The places of the merge
// board and the bottom menus are empty rectangles that their scene data fills:
//
//   screen (720 x 1280)   y from the top
//     0 ..  720           battlefield (world, under "BattlefieldPlace"), currency bar on top,
//                         "StageDisplayPlace" (96 .. 296) below it
//   720 .. 1140           "BoardPlace": the menus' places ("WeaponMenu", "EnchantMenu",
//                         "MercenaryMenu"; my room and the shop are canvases of their own,
//                         made from templates while shown)
//  1140 .. 1280           "BottomMenuPlace": the tab bar
//
// Over the battlefield: the top-talk bubble, the side buttons (settings, work room, mail,
// puzzle) and the places of the boss and quest buttons. The content locks cover the tabs,
// buttons and enchant pages they guard. The settings panel and the side panels sit on the
// message canvas under the common popups; the fade covers everything.
#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class UICommonPopup;
class UICommonPopup2;
class UIConnecting;
class UIDialog;
class UIEnterPopup;
class UIGameSpeed;
class UIGoods;
class GameManager;
class UIBottomTab;
class UIContentsUnLock;
class UIManager;
class UIMailButton;
class UISetting;
class UIWorkingRoom;
class UIMyInfo;
class UIQuestPopup;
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
        GameManager* gameManager = nullptr;
        // The menus' places; later scene data fills them.
        engine::GameObject* weaponMenu = nullptr;
        engine::GameObject* enchantMenu = nullptr;
        engine::GameObject* mercenaryMenu = nullptr;
        UIBottomTab* bottomTab = nullptr;
        engine::GameObject* sideButtons = nullptr;
        engine::GameObject* bossButtonPlace = nullptr;
        engine::GameObject* questButtonPlace = nullptr;
        UISetting* setting = nullptr;
        UIWorkingRoom* workingRoom = nullptr;
        UIMailButton* mailButton = nullptr;
        // In eLockContents order; scene data that builds a guarded control may move a lock onto it.
        std::array<UIContentsUnLock*, 8> locks{};
        UIMyInfo* myInfo = nullptr;
        UIGameSpeed* gameSpeed = nullptr;
        UIQuestPopup* questPopup = nullptr;
        UIEnterPopup* enterPopup = nullptr;
    };

    // The scene builder.
    static void Build() { (void)BuildParts(); }
    // Call while the scene is built (a scene builder, or inside a World::Batch).
    static Parts BuildParts();
};

} // namespace game
