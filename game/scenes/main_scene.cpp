#include "game/scenes/main_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_paths.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_state.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/battlefield_scene.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/contents_locks_builder.h"
#include "game/scenes/main_hud_builder.h"
#include "game/scenes/main_menus_builder.h"
#include "game/scenes/mercenary_menu_builder.h"
#include "game/scenes/settings_panel_builder.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/currency_bar_builder.h"
#include "game/scenes/enchant_menu_builder.h"
#include "game/scenes/message_overlays_builder.h"
#include "game/scenes/my_room_template.h"
#include "game/scenes/popup_canvases_builder.h"
#include "game/scenes/reward_icon_pools_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/weapon_menu_builder.h"
#include "game/scenes/yes_or_no_popup_builder.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

using engine::GameObject;

// --- Layout -----------------------------------------------------------------------------
// The camera shows 12.8 world units over the screen's height (100 pixels a unit) and sits so
// that the battlefield's ground line (y = -1) falls at 560 pixels from the top, low in the
// battlefield's 720 pixels, leaving the top for the currency bar and the stage display.
constexpr float kCameraHalfHeight = 6.4f;
constexpr engine::Vec3 kCameraPosition{0, -1.8f, -10};
const engine::Color kSky = engine::Color::FromRgba(120, 170, 220);
// Camera canvases draw among the world's sprites by sorting order: the background below
// every sprite, the currency bar and the board above the battle's effects.
constexpr int kBackgroundOrder = -100;
constexpr int kMainOrder = 100;
// Overlays draw after the cameras: the messages above the battle's own popups (order 0),
// below the template popups.
constexpr int kMessageOrder = 50;
// The fade covers even the template popups.
constexpr const char* kFadeCanvas = "Canvas_Fade";
constexpr int kFadeOrder = 1000;
// Below the currency bar (14 .. 86 from the top).
constexpr float kStageDisplayTop = 96;
constexpr float kStageDisplayHeight = 200;
constexpr engine::Vec2 kBuffPanelPosition{-250, -130};

GameObject* BuildCamera() {
    GameObject* object = GameObject::Create(MainScene::kCameraName);
    object->SetTag("MainCamera");
    object->SetLocalPosition(kCameraPosition);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraHalfHeight);
    camera->SetBackgroundColor(kSky);
    return object;
}

GameObject* RootCanvas(const char* name, engine::RenderMode mode, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    if (mode == engine::RenderMode::ScreenSpaceCamera) canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

// A rectangle across the screen's width, `top` pixels below the top edge.
GameObject* Band(GameObject* canvas, const char* name, float top, float height) {
    GameObject* band = GameObject::Create(name, canvas);
    engine::RectTransform* rect = engine::RectTransform::Ensure(band);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, -top});
    return band;
}

void BuildBackground() {
    GameObject* canvas = RootCanvas(MainScene::kBackgroundCanvas, engine::RenderMode::ScreenSpaceCamera, kBackgroundOrder);
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), ArtPaths::kBackgroundMenu)->SetRaycastTarget(false);
    GameObject* field = Band(canvas, "BattlefieldBackground", 0, MainScene::kBattlefieldHeight);
    UiBuilder::AddImage(field, ArtPaths::StageBackground(1))->SetRaycastTarget(false);
}

// Moves a panel of the battle's canvas into a place of this scene, `position` from its centre.
void MoveInto(GameObject* panel, GameObject* place, engine::Vec2 position) {
    panel->SetParent(place);
    engine::RectTransform* rect = engine::RectTransform::Ensure(panel);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
}

// The battle's objects: its battlefield moves under the scene's place for it, its stage display
// and buff panel below the currency bar.
void BuildBattle(MainScene::Parts& parts, GameObject* canvas, UIGoods& goods) {
    parts.battlefieldPlace = GameObject::Create(MainScene::kBattlefieldPlace);
    const BattleScene battle = BuildBattleScene(eSceneState::Main);
    parts.gameManager = battle.gameManager;
    (void)BuildBattlefield(battle);
    battle.battlefield->SetParent(parts.battlefieldPlace);
    (void)RewardIconPoolsBuilder::Build(goods);

    parts.stageDisplayPlace = Band(canvas, MainScene::kStageDisplayPlace, kStageDisplayTop, kStageDisplayHeight);
    MoveInto(battle.stageInfo->gameObject(), parts.stageDisplayPlace, {0, 0});
    MoveInto(battle.myInfo->gameObject(), parts.stageDisplayPlace, kBuffPanelPosition);
}

void BuildHud(MainScene::Parts& parts, GameObject* canvas) {
    const MainHudBuilder::Hud hud = MainHudBuilder::Build(*parts.uiManager, canvas);
    parts.sideButtons = hud.sideButtons;
    parts.bossButtonPlace = hud.bossButtonPlace;
    parts.questButtonPlace = hud.questButtonPlace;
    const engine::Handle<UIManager> ui = parts.uiManager;
    MainHudBuilder::AddSideButton(parts.sideButtons, "SettingButton", ArtPaths::kIconSetting, "Setting_Title", [ui] {
        if (UIManager* manager = ui.Get()) manager->OnExitPopup();
    });
    MainHudBuilder::AddSideButton(parts.sideButtons, "MiniGameButton", ArtPaths::kIconPuzzle, "Main_MiniGame", [ui] {
        if (UIManager* manager = ui.Get()) manager->MoveZentile();
    });
}

void BuildMessages(MainScene::Parts& parts) {
    GameObject* canvas = RootCanvas(MainScene::kMessageCanvas, engine::RenderMode::ScreenSpaceOverlay, kMessageOrder);
    // Panels first: the dialogs and popups they raise show over them.
    parts.setting = SettingsPanelBuilder::Build(canvas, *parts.uiManager);
    parts.playerDialog = CharacterDialogBuilder::BuildCharacterDialog(canvas);
    parts.selectDialog = CharacterDialogBuilder::BuildSelectDialog(canvas);
    parts.uiManager->_playerDialog = parts.playerDialog;
    parts.uiManager->_selectDialog = parts.selectDialog;
    parts.playerDialog->gameObject()->SetActive(false);
    parts.selectDialog->gameObject()->SetActive(false);
    parts.yesOrNoPopup = YesOrNoPopupBuilder::BuildYesOrNoPopup(canvas);
    const CommonPopupsBuilder::Popups popups = CommonPopupsBuilder::BuildCommonPopups(canvas);
    parts.commonPopup = popups.popup;
    parts.commonPopup2 = popups.popup2;
    parts.toast = MessageOverlaysBuilder::BuildToast(canvas);
    // Last: while the cloud save works it covers everything, the popups included.
    parts.connecting = MessageOverlaysBuilder::BuildConnectingOverlay(canvas);
}

} // namespace

MainScene::Parts MainScene::BuildParts() {
    Parts parts;
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    parts.uiManager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    BuildCamera();
    BuildBackground();

    GameObject* canvas = RootCanvas(kMainCanvas, engine::RenderMode::ScreenSpaceCamera, kMainOrder);
    parts.boardPlace = Band(canvas, kBoardPlace, kBattlefieldHeight, kBoardHeight);
    parts.bottomMenuPlace = Band(canvas, kBottomMenuPlace, kBattlefieldHeight + kBoardHeight, kBottomMenuHeight);
    const MainMenusBuilder::Menus menus = MainMenusBuilder::Build(*parts.uiManager, parts.boardPlace, parts.bottomMenuPlace);
    parts.weaponMenu = menus.weaponMenu;
    parts.enchantMenu = menus.enchantMenu;
    parts.mercenaryMenu = menus.mercenaryMenu;
    parts.bottomTab = menus.bottomTab;
    parts.goods = CurrencyBarBuilder::BuildCurrencyBar(canvas);
    BuildBattle(parts, canvas, *parts.goods);
    BuildHud(parts, canvas);
    parts.locks = ContentsLocksBuilder::Build({menus.tabs[static_cast<std::size_t>(eMenu::Enchant)],
                                               menus.tabs[static_cast<std::size_t>(eMenu::Mercenary)],
                                               menus.tabs[static_cast<std::size_t>(eMenu::MyRoom)], parts.enchantMenu,
                                               parts.bossButtonPlace, parts.questButtonPlace},
                                              *parts.gameManager);

    BuildMessages(parts);
    parts.uiManager->_playerDialog = parts.playerDialog;
    parts.uiManager->_selectDialog = parts.selectDialog;
    // The board and the look list fill the weapon menu's place, which the menu switch shows.
    (void)WeaponMenuBuilder::Build(parts.weaponMenu, canvas, parts.toast);
    (void)EnchantMenuBuilder::Build(parts.enchantMenu, parts.toast);
    parts.uiManager->_mercenaryMenu = MercenaryMenuBuilder::Build(parts.mercenaryMenu);
    (void)MyRoomTemplate::AddNewMark(menus.tabs[static_cast<std::size_t>(eMenu::MyRoom)]);
    (void)PopupCanvasesBuilder::BuildPopupCanvases();
    MainHudBuilder::BuildFade(*parts.uiManager,
                              RootCanvas(kFadeCanvas, engine::RenderMode::ScreenSpaceOverlay, kFadeOrder));
    return parts;
}

} // namespace game
