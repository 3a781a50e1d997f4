/*
 * Assembles the whole main scene out of smaller builders and wires their results together.
 * BuildParts passes one Parts value through the helpers here; each fills in pointers that later
 * steps dereference without a check, so the order of the calls matters. The managers come first,
 * then the background, the main canvas with its menus, currency bar, battle and side buttons, then
 * the locks and the message canvas. The menu contents and shop controls follow, as they need the
 * toast, the popups and the battle's info panel, and the fade comes last.
 */
#include "game/scenes/main_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_paths.h"
#include "game/battle/battlefield_backdrop.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_state.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/battlefield_scene.h"
#include "game/battle/ui_boss_stage_button.h"
#include "game/scenes/boss_button_builder.h"
#include "game/scenes/contents_locks_builder.h"
#include "game/scenes/main_hud_builder.h"
#include "game/scenes/main_menus_builder.h"
#include "game/scenes/settings_panel_builder.h"
#include "game/scenes/work_room_builder.h"
#include "game/ui/ui_working_room.h"
#include "game/scenes/currency_bar_builder.h"
#include "game/menus/ui_enchant.h"
#include "game/merge/merge_effect.h"
#include "game/merge/merge_manager.h"
#include "game/scenes/enchant_menu_builder.h"
#include "game/scenes/mercenary_menu_builder.h"
#include "game/scenes/my_room_template.h"
#include "game/scenes/popup_canvases_builder.h"
#include "game/scenes/reward_icon_pools_builder.h"
#include "game/scenes/scene_shell.h"
#include "game/scenes/shop_controls_builder.h"
#include "game/scenes/unsaved_notice_builder.h"
#include "game/shop/ui_game_speed.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/weapon_menu_builder.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

using engine::GameObject;

// --- Layout -----------------------------------------------------------------------------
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

// Lays two pictures on one canvas: the menu background over the full screen, then the battlefield
// picture over its top 720 units. The second is added later so that it covers the first.
void BuildBackground() {
    GameObject* canvas = SceneShell::RootCanvas(MainScene::kBackgroundCanvas, engine::RenderMode::ScreenSpaceCamera, kBackgroundOrder);
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), ArtPaths::kBackgroundMenu)->SetRaycastTarget(false);
    GameObject* field = SceneShell::Band(canvas, "BattlefieldBackground", 0, MainScene::kBattlefieldHeight);
    engine::Image* picture = UiBuilder::AddImage(field, ArtPaths::StageBackground(1));
    picture->SetRaycastTarget(false);
    // The backdrop component gets the image it works on; until that is changed it shows the
    // picture of stage 1 set above.
    field->AddComponent<BattlefieldBackdrop>()->_image = picture;
}

// The battle's objects: its battlefield moves under the scene's place for it, its stage display
// and buff panel below the currency bar.
void BuildBattle(MainScene::Parts& parts, GameObject* canvas, UIGoods& goods) {
    // Created without a parent, outside the canvases, since the battlefield is made of world
    // objects rather than UI.
    parts.battlefieldPlace = GameObject::Create(MainScene::kBattlefieldPlace);
    const BattleScene battle = BuildBattleScene(eSceneState::Main);
    // Kept for the content locks, which BuildParts creates from *parts.gameManager after this
    // function has run.
    parts.gameManager = battle.gameManager;
    (void)BuildBattlefield(battle);
    battle.battlefield->SetParent(parts.battlefieldPlace);
    (void)RewardIconPoolsBuilder::Build(goods);

    parts.stageDisplayPlace = SceneShell::Band(canvas, MainScene::kStageDisplayPlace, kStageDisplayTop, kStageDisplayHeight);
    // The stage display and the buff panel share one place, so moving that band moves both; the
    // panel is set apart by its own offset.
    SceneShell::MoveInto(battle.stageInfo->gameObject(), parts.stageDisplayPlace, {0, 0});
    SceneShell::MoveInto(battle.myInfo->gameObject(), parts.stageDisplayPlace, kBuffPanelPosition);
    parts.myInfo = battle.myInfo;
}

// Needs parts.uiManager, and must run before the boss button, the locks and the side panels, which
// use the places and the button row stored here.
void BuildHud(MainScene::Parts& parts, GameObject* canvas) {
    const MainHudBuilder::Hud hud = MainHudBuilder::Build(*parts.uiManager, canvas);
    parts.sideButtons = hud.sideButtons;
    parts.bossButtonPlace = hud.bossButtonPlace;
    parts.questButtonPlace = hud.questButtonPlace;
    // The clicks outlive the Parts value, which is a local of BuildParts, so they capture a handle
    // by value and never parts itself.
    const engine::Handle<UIManager> ui = parts.uiManager;
    // AddSideButton places a button by the number of children already in the row, so the order of
    // the calls is the order on screen: settings at x = 0, the puzzle at 68, and the work room,
    // added later by BuildSidePanels, at 136.
    MainHudBuilder::AddSideButton(parts.sideButtons, "SettingButton", ArtPaths::kIconSetting, "Setting_Title", [ui] {
        if (UIManager* manager = ui.Get()) manager->OnExitPopup();
    });
    MainHudBuilder::AddSideButton(parts.sideButtons, "MiniGameButton", ArtPaths::kIconPuzzle, "Main_MiniGame", [ui] {
        if (UIManager* manager = ui.Get()) manager->MoveZentile();
    });
}

// The work room and the mail letter, with their side buttons.
void BuildSidePanels(MainScene::Parts& parts, GameObject* canvas) {
    // The panel goes on the canvas passed in, the message canvas, while its button joins the row
    // on the main canvas. That row must therefore exist already, which is why BuildHud runs before
    // BuildMessages.
    parts.workingRoom = WorkRoomBuilder::BuildPanel(canvas);
    const engine::Handle<UIWorkingRoom> room = parts.workingRoom;
    MainHudBuilder::AddSideButton(parts.sideButtons, "WorkRoomButton", ArtPaths::kIconClock, "WorkingRoom_Title", [room] {
        if (UIWorkingRoom* r = room.Get()) r->Init();
    });
    parts.mailButton = WorkRoomBuilder::BuildMail(canvas, parts.sideButtons);
}

void BuildMessages(MainScene::Parts& parts) {
    // Main's own panels go below the dialogs, so the lines and popups they raise show over them.
    const SceneShell::Messages messages =
        SceneShell::BuildMessages(MainScene::kMessageCanvas, kMessageOrder, [&parts](GameObject* canvas) {
            // This callback writes into parts by reference. The quest and enter popups it stores
            // are read by BuildParts when it connects the shop controls, so it has to have run by
            // then.
            parts.setting = SettingsPanelBuilder::Build(canvas, *parts.uiManager);
            const ShopControlsBuilder::Popups shopPopups = ShopControlsBuilder::BuildPopups(canvas);
            parts.questPopup = shopPopups.quests;
            parts.enterPopup = shopPopups.enter;
            (void)UnsavedNoticeBuilder::Build(canvas);
            BuildSidePanels(parts, canvas);
        });
    parts.playerDialog = messages.playerDialog;
    parts.selectDialog = messages.selectDialog;
    // The UIManager gets the same two dialogs that Parts reports, so both refer to one pair of
    // objects.
    parts.uiManager->_playerDialog = parts.playerDialog;
    parts.uiManager->_selectDialog = parts.selectDialog;
    parts.yesOrNoPopup = messages.yesOrNoPopup;
    parts.commonPopup = messages.commonPopup;
    parts.commonPopup2 = messages.commonPopup2;
    parts.toast = messages.toast;
    parts.connecting = messages.connecting;
}

} // namespace

MainScene::Parts MainScene::BuildParts() {
    Parts parts;
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // Comes before the menus, the side buttons, the settings panel and the fade, whose builders
    // all take *parts.uiManager.
    parts.uiManager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    SceneShell::BuildCamera(kCameraName, kSky);
    BuildBackground();

    GameObject* canvas = SceneShell::RootCanvas(kMainCanvas, engine::RenderMode::ScreenSpaceCamera, kMainOrder);
    parts.boardPlace = SceneShell::Band(canvas, kBoardPlace, kBattlefieldHeight, kBoardHeight);
    parts.bottomMenuPlace = SceneShell::Band(canvas, kBottomMenuPlace, kBattlefieldHeight + kBoardHeight, kBottomMenuHeight);
    const MainMenusBuilder::Menus menus = MainMenusBuilder::Build(*parts.uiManager, parts.boardPlace, parts.bottomMenuPlace);
    parts.weaponMenu = menus.weaponMenu;
    parts.enchantMenu = menus.enchantMenu;
    parts.mercenaryMenu = menus.mercenaryMenu;
    parts.bottomTab = menus.bottomTab;
    // Built before the battle because the reward icon pools made in BuildBattle need this UIGoods.
    parts.goods = CurrencyBarBuilder::BuildCurrencyBar(canvas);
    BuildBattle(parts, canvas, *parts.goods);
    BuildHud(parts, canvas);
    parts.bossButton = BossButtonBuilder::Build(canvas);
    // The boss button sits in its place under the boss lock, which stays on top.
    GameObject* bossButton = parts.bossButton->gameObject();
    // Done before the locks are built, so the boss button is already in its place when the lock
    // for that place is added.
    SceneShell::MoveInto(bossButton, parts.bossButtonPlace, {0, 0});
    bossButton->SetSiblingIndex(0);
    // The targets are matched by position and are all GameObject pointers, so swapping two of them
    // would still compile and put a lock on the wrong control. The tabs are looked up by eMenu
    // value and not by a fixed number, so they follow a change of menu order.
    parts.locks = ContentsLocksBuilder::Build({menus.tabs[static_cast<std::size_t>(eMenu::Enchant)],
                                               menus.tabs[static_cast<std::size_t>(eMenu::Mercenary)],
                                               menus.tabs[static_cast<std::size_t>(eMenu::MyRoom)], parts.enchantMenu,
                                               parts.bossButtonPlace, parts.questButtonPlace},
                                              *parts.gameManager);

    // Has to come after BuildHud, for the side button row, and before the weapon and enchant
    // menus, which are given parts.toast.
    BuildMessages(parts);
    // The board and the look list fill the weapon menu's place, which the menu switch shows.
    const WeaponMenuBuilder::Parts weapon = WeaponMenuBuilder::Build(parts.weaponMenu, canvas, parts.toast);
    // No menu changes while a merge plays.
    parts.uiManager->_mergeEffect = weapon.merge->mergeEffect.Get()->effectObject;
    parts.uiManager->_enchant = EnchantMenuBuilder::Build(parts.enchantMenu, parts.toast);
    parts.uiManager->_mercenaryMenu = MercenaryMenuBuilder::Build(parts.mercenaryMenu);
    (void)MyRoomTemplate::AddNewMark(menus.tabs[static_cast<std::size_t>(eMenu::MyRoom)]);
    // parts.myInfo was set by BuildBattle; the controls go on the main canvas, while the popups
    // they open were built on the message canvas.
    const ShopControlsBuilder::Controls shopControls = ShopControlsBuilder::BuildControls(canvas, parts.myInfo);
    parts.gameSpeed = shopControls.gameSpeed;
    parts.uiManager->_uiGameSpeed = shopControls.gameSpeed;
    // The quest button sits in its place under the daily-quest lock, which stays on top.
    GameObject* questSlot = shopControls.questButton->Parent();
    // The button's parent is moved, not the button alone, so whatever else hangs on that slot goes
    // with it.
    SceneShell::MoveInto(questSlot, parts.questButtonPlace, {0, 0});
    // Unlike the boss button, this slot arrives after the locks were built, so it has to be put at
    // the first index to lie beneath the lock.
    questSlot->SetSiblingIndex(0);
    // Joins the controls to their popups only now, as the two halves were built on different
    // canvases at different steps.
    ShopControlsBuilder::Connect(shopControls, {parts.questPopup, parts.enterPopup});
    (void)PopupCanvasesBuilder::BuildPopupCanvases();
    // An overlay at order 1000 draws over the message canvas at 50. BuildFade leaves the black
    // image inactive, so the finished scene is not covered by it.
    MainHudBuilder::BuildFade(*parts.uiManager,
                              SceneShell::RootCanvas(kFadeCanvas, engine::RenderMode::ScreenSpaceOverlay, kFadeOrder));
    return parts;
}

} // namespace game
