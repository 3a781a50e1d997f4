#include "game/scenes/main_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_paths.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_state.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/battlefield_scene.h"
#include "game/scenes/boss_button_builder.h"
#include "game/scenes/currency_bar_builder.h"
#include "game/scenes/popup_canvases_builder.h"
#include "game/scenes/reward_icon_pools_builder.h"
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
const engine::Color kSky = engine::Color::FromRgba(120, 170, 220);
// Camera canvases draw among the world's sprites by sorting order: the background below
// every sprite, the currency bar and the board above the battle's effects.
constexpr int kBackgroundOrder = -100;
constexpr int kMainOrder = 100;
// Overlays draw after the cameras: the messages above the battle's own popups (order 0),
// below the template popups.
constexpr int kMessageOrder = 50;
// Below the currency bar (14 .. 86 from the top).
constexpr float kStageDisplayTop = 96;
constexpr float kStageDisplayHeight = 200;
constexpr engine::Vec2 kBuffPanelPosition{-250, -130};

void BuildBackground() {
    GameObject* canvas = SceneShell::RootCanvas(MainScene::kBackgroundCanvas, engine::RenderMode::ScreenSpaceCamera, kBackgroundOrder);
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), ArtPaths::kBackgroundMenu)->SetRaycastTarget(false);
    GameObject* field = SceneShell::Band(canvas, "BattlefieldBackground", 0, MainScene::kBattlefieldHeight);
    UiBuilder::AddImage(field, ArtPaths::StageBackground(1))->SetRaycastTarget(false);
}

// The battle's objects: its battlefield moves under the scene's place for it, its stage display
// and buff panel below the currency bar.
void BuildBattle(MainScene::Parts& parts, GameObject* canvas, UIGoods& goods) {
    parts.battlefieldPlace = GameObject::Create(MainScene::kBattlefieldPlace);
    const BattleScene battle = BuildBattleScene(eSceneState::Main);
    (void)BuildBattlefield(battle);
    battle.battlefield->SetParent(parts.battlefieldPlace);
    (void)RewardIconPoolsBuilder::Build(goods);

    parts.stageDisplayPlace = SceneShell::Band(canvas, MainScene::kStageDisplayPlace, kStageDisplayTop, kStageDisplayHeight);
    SceneShell::MoveInto(battle.stageInfo->gameObject(), parts.stageDisplayPlace, {0, 0});
    SceneShell::MoveInto(battle.myInfo->gameObject(), parts.stageDisplayPlace, kBuffPanelPosition);
}

void BuildMessages(MainScene::Parts& parts) {
    const SceneShell::Messages messages = SceneShell::BuildMessages(MainScene::kMessageCanvas, kMessageOrder);
    parts.playerDialog = messages.playerDialog;
    parts.selectDialog = messages.selectDialog;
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
    parts.uiManager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    SceneShell::BuildCamera(kCameraName, kSky);
    BuildBackground();

    GameObject* canvas = SceneShell::RootCanvas(kMainCanvas, engine::RenderMode::ScreenSpaceCamera, kMainOrder);
    parts.boardPlace = SceneShell::Band(canvas, kBoardPlace, kBattlefieldHeight, kBoardHeight);
    parts.bottomMenuPlace = SceneShell::Band(canvas, kBottomMenuPlace, kBattlefieldHeight + kBoardHeight, kBottomMenuHeight);
    parts.goods = CurrencyBarBuilder::BuildCurrencyBar(canvas);
    BuildBattle(parts, canvas, *parts.goods);
    parts.bossButton = BossButtonBuilder::Build(canvas);

    BuildMessages(parts);
    (void)PopupCanvasesBuilder::BuildPopupCanvases();
    return parts;
}

} // namespace game
