/*
 * Puts a round icon button on the main canvas and prepares a hidden full-screen cover with a
 * turning icon on a canvas of its own. A tap goes through a handle to the button component, which
 * also receives the cover in _objLoading so that it can show it.
 */
#include "game/scenes/boss_button_builder.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/battle/ui_boss_stage_button.h"
#include "game/scenes/scene_shell.h"
#include "game/scenes/ui_builder.h"

namespace game {
namespace {

using engine::GameObject;

// Right edge of the battlefield, below the stage display (296 from the top).
constexpr engine::Vec2 kButtonPosition{-70, -380};
constexpr engine::Vec2 kButtonSize{112, 112};
// Above every popup: nothing can be pressed while the boss scene loads.
constexpr int kLoadingOrder = 900;
constexpr float kSpinSeconds = 1.2f;

GameObject* BuildLoadingCover() {
    GameObject* canvas = SceneShell::RootCanvas("Canvas_BossLoading", engine::RenderMode::ScreenSpaceOverlay, kLoadingOrder);
    GameObject* cover = UiBuilder::Fill(canvas, "BossLoading");
    UiBuilder::AddImage(cover, ArtPaths::kShade);
    GameObject* icon = UiBuilder::Node(cover, "Spinner", {0.5f, 0.5f}, {0, 0}, {160, 160});
    UiBuilder::AddImage(icon, ArtPaths::kIconBoss)->SetRaycastTarget(false);
    engine::TweenAnimation::Settings spin;
    spin.kind = engine::TweenAnimation::Kind::Rotate;
    // One full turn at even speed ends where it began, so the endless repeats show no jump or
    // pause.
    spin.endValue = {-360, 0, 0};
    spin.duration = kSpinSeconds;
    spin.ease = engine::Ease::Linear;
    spin.loops = -1;
    // The cover starts inactive, so the spin begins when the cover is shown.
    spin.autoPlay = engine::TweenAnimation::AutoPlay::OnEnable;
    icon->AddComponent<engine::TweenAnimation>(spin);
    cover->SetActive(false);
    return cover;
}

} // namespace

UIBossStageButton* BossButtonBuilder::Build(GameObject* canvas) {
    GameObject* object = UiBuilder::Node(canvas, kName, {1, 1}, kButtonPosition, kButtonSize);
    auto* button = object->AddComponent<UIBossStageButton>();
    const engine::Handle<UIBossStageButton> target = button;
    UiBuilder::AddButton(object, ArtPaths::kButtonRound, "", 20, engine::Color::White(), [target] {
        if (UIBossStageButton* b = target.Get()) b->OnClick();
    });
    // An inset of 14 on each side leaves 84 of the 112 units for the icon. It ignores taps, which
    // then reach the button below.
    UiBuilder::AddImage(UiBuilder::Fill(object, "Icon", 14, 14, 14, 14), ArtPaths::kIconBoss)->SetRaycastTarget(false);
    button->_objLoading = BuildLoadingCover();
    return button;
}

} // namespace game
