/*
 * Assembles the boss fight screen from the shared battle scene, a boss arena and a panel in the
 * lower part. BuildParts makes the managers, the camera and the canvases, has the battle built for
 * the boss state, and then moves the stage display, the player info and the boss's display copy
 * from the battle into its own canvas. ShowBossFrame and BuildExitButton adapt the result so that
 * the exit button is the one way out. The objects that callers need are returned in Parts.
 */
#include "game/scenes/main_boss_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_paths.h"
#include "game/battle/game_manager.h"
#include "game/battle/ui_boss_exit_button.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_state.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/battlefield_scene.h"
#include "game/scenes/boss_arena_builder.h"
#include "game/scenes/currency_bar_builder.h"
#include "game/scenes/scene_shell.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

using engine::GameObject;

// --- Layout -----------------------------------------------------------------------------
const engine::Color kDusk = engine::Color::FromRgba(42, 10, 30);
// The order is set per canvas: the background at -100 is drawn beneath the main canvas at 100,
// which leaves room between them for the sprites.
constexpr int kBackgroundOrder = -100;
constexpr int kMainOrder = 100;
constexpr int kMessageOrder = 50;
constexpr float kBattlefieldHeight = 720;
// The arena's top stays clear for its torches and sky: the stage display heads the panel.
constexpr float kBossPanelTop = 740;
constexpr float kBossPanelHeight = 520;
// The battlefield ends at 720 and the panel runs from 740 to 1260. The stage display starts 10
// below the panel's top and ends at 950, so it covers the upper part of the panel.
constexpr float kStageDisplayTop = kBossPanelTop + 10;
constexpr float kStageDisplayHeight = 200;
constexpr engine::Vec2 kBuffPanelPosition{-250, -130};
// The display copy: canvas units per unit of the monster's art (100 pixels a world unit).
constexpr float kDisplayScale = 90;
constexpr engine::Vec2 kDisplayFeet{-40, -235};
constexpr engine::Vec2 kExitButton{-120, 30};
constexpr engine::Vec2 kExitButtonSize{112, 112};

// The arena's back: the dim menu back over the whole screen, the arena over the battlefield,
// the panel behind the boss's display copy (drawn below the copy's sprites).
void BuildBackground() {
    GameObject* canvas = SceneShell::RootCanvas("Canvas_Background", engine::RenderMode::ScreenSpaceCamera, kBackgroundOrder);
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), ArtPaths::kBackgroundMenu, engine::Color::FromRgba(90, 70, 90))
        ->SetRaycastTarget(false);
    GameObject* arena = SceneShell::Band(canvas, "Arena", 0, kBattlefieldHeight);
    UiBuilder::AddImage(arena, ArtPaths::kBackgroundBoss)->SetRaycastTarget(false);
    // Uses the same top and height as the panel in BuildParts. The two are on different canvases,
    // so only these shared constants keep the frame and its contents in line.
    GameObject* panel = SceneShell::Band(canvas, "BossPanelBack", kBossPanelTop, kBossPanelHeight);
    UiBuilder::AddImage(UiBuilder::Fill(panel, "Frame", 40, 0, 40, 0), ArtPaths::kPanelDark)->SetRaycastTarget(false);
}

// Only the give-up of the boss scene leaves it; the stage panel's own retreat and retry buttons
// are for the main battle's bosses (a retry here would reload the boss with a fresh clock).
void ShowBossFrame(UIStageInfo& stage) {
    if (GameObject* retry = stage._btnWaitBossChallenge.Get()) engine::Object::Destroy(retry);
    // Cleared along with the object, so the stage display no longer refers to the destroyed
    // button. The objects below are only switched on or off and keep their handles.
    stage._btnWaitBossChallenge = nullptr;
    if (GameObject* normal = stage._common.Get()) normal->SetActive(false);
    if (GameObject* boss = stage._boss.Get()) {
        boss->SetActive(true);
        // The retreat button is looked up by name inside the boss part, so renaming "GiveUp" there
        // would leave it visible here without an error.
        if (GameObject* retreat = boss->FindChild("GiveUp")) retreat->SetActive(false);
    }
}

UIBossExitButton* BuildExitButton(GameObject* panel) {
    // Placed from the panel's lower right corner with the pivot at the bottom centre. It spans 64
    // to 176 units from the right edge and 30 to 142 from the bottom, inside the frame, which ends
    // 40 from the edge.
    GameObject* object = UiBuilder::Node(panel, "BossExitButton", {1, 0}, kExitButton, kExitButtonSize, {0.5f, 0});
    auto* exit = object->AddComponent<UIBossExitButton>();
    const engine::Handle<UIBossExitButton> target = exit;
    UiBuilder::AddButton(object, ArtPaths::kButtonRed, "", 32, engine::Color::White(), [target] {
        if (UIBossExitButton* e = target.Get()) e->OnClick();
    });
    // Insets of 22 on each side of the 112 unit button leave 68 by 68 for the arrow.
    UiBuilder::AddImage(UiBuilder::Fill(object, "Icon", 22, 22, 22, 22), ArtPaths::kIconArrowLeft)->SetRaycastTarget(false);
    return exit;
}

} // namespace

MainBossScene::Parts MainBossScene::BuildParts() {
    Parts parts;
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
    // Set before the battle is built, and with the same state that is given to BuildBattleScene
    // below; the two have to agree.
    ui->_curSceneState = eSceneState::Boss;
    SceneShell::BuildCamera("MainCamera", kDusk);
    BuildBackground();

    GameObject* canvas = SceneShell::RootCanvas("Canvas_Main", engine::RenderMode::ScreenSpaceCamera, kMainOrder);
    (void)CurrencyBarBuilder::BuildCurrencyBar(canvas);

    GameObject* place = GameObject::Create(kBattlefieldPlace);
    const BattleScene battle = BuildBattleScene(eSceneState::Boss);
    (void)BuildBattlefield(battle);
    (void)BossArenaBuilder::Build(*battle.gameManager, battle.battlefield);
    // The field is complete, arena included, before it goes under its named place object.
    battle.battlefield->SetParent(place);
    parts.gameManager = battle.gameManager;
    parts.stageInfo = battle.stageInfo;
    parts.battlefield = battle.battlefield;

    parts.bossPanel = SceneShell::Band(canvas, kBossPanel, kBossPanelTop, kBossPanelHeight);
    GameObject* stagePlace = SceneShell::Band(canvas, kStageDisplayPlace, kStageDisplayTop, kStageDisplayHeight);
    // These objects were made with the battle and only change their parent here, so the pointers
    // in `battle` and in `parts` stay good.
    SceneShell::MoveInto(battle.stageInfo->gameObject(), stagePlace, {0, 0});
    SceneShell::MoveInto(battle.myInfo->gameObject(), stagePlace, kBuffPanelPosition);
    ShowBossFrame(*battle.stageInfo);

    // Used without a check, so the builders called above must have set this handle by now.
    GameObject* display = battle.gameManager->_bossStageImageParent.Get();
    SceneShell::MoveInto(display, parts.bossPanel, kDisplayFeet);
    // The scale follows the move into the panel, so it is set as a local scale under the new
    // parent. Depth stays at 1.
    display->SetLocalScale({kDisplayScale, kDisplayScale, 1});
    parts.exitButton = BuildExitButton(parts.bossPanel);

    const SceneShell::Messages shown = SceneShell::BuildMessages("Canvas_Message", kMessageOrder);
    // The dialogs go to the UI manager made at the start, while the common popup goes back to the
    // caller in Parts.
    ui->_playerDialog = shown.playerDialog;
    ui->_selectDialog = shown.selectDialog;
    parts.commonPopup = shown.commonPopup;
    return parts;
}

} // namespace game
