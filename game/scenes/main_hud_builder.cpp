#include "game/scenes/main_hud_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/frame/game_disable_timer.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using engine::GameObject;

// The column of side buttons at the battlefield's right edge, below the stage display.
// A row at the top left, under the currency bar and above the monster's portrait; the stage
// panel's right holds the boss buttons and the side columns below hold the reward buttons.
constexpr float kSideTop = 94;
constexpr float kSideButtonSize = 62;
constexpr float kSideStep = 68;
constexpr float kSideLeft = 12;
const engine::Color kTalkInk{0.29f, 0.18f, 0.1f, 1};

} // namespace

MainHudBuilder::Hud MainHudBuilder::Build(UIManager& ui, GameObject* canvas) {
    Hud hud;
    GameObject* bubble = UiBuilder::Node(canvas, kTopTalk, {0, 1}, {40, -330}, {400, 150}, {0, 1});
    UiBuilder::AddImage(bubble, ArtPaths::kSpeechBubble)->SetRaycastTarget(false);
    GameObject* line = UiBuilder::Fill(bubble, "TopTalkText", 24, 40, 24, 16);
    ui._textTopTalk = UiBuilder::AddText(line, "", 24, kTalkInk);
    bubble->AddComponent<GameDisableTimer>()->_duration = kTopTalkSeconds;
    bubble->SetActive(false);
    ui._topTalk = bubble;

    hud.sideButtons = UiBuilder::Node(canvas, "SideButtons", {0, 1}, {kSideLeft, -kSideTop},
                                      {kSideStep * 3, kSideButtonSize}, {0, 1});
    // Filled by the boss and quest scene data: the boss button on the grass between the fighters,
    // the quest button at the foot of the left column of reward buttons.
    hud.bossButtonPlace = UiBuilder::Node(canvas, kBossButtonPlace, {0.5f, 1}, {0, -590}, {120, 120}, {0.5f, 1});
    hud.questButtonPlace = UiBuilder::Node(canvas, kQuestButtonPlace, {0, 1}, {0, -540}, {104, 92}, {0, 1});
    return hud;
}

GameObject* MainHudBuilder::AddSideButton(GameObject* sideButtons, const char* name, std::string_view icon,
                                          std::string_view labelKey, std::function<void()> onClick) {
    const float x = static_cast<float>(sideButtons->ChildCount()) * kSideStep;
    GameObject* button = UiBuilder::Node(sideButtons, name, {0, 1}, {x, 0}, {kSideButtonSize, kSideButtonSize},
                                         {0, 1});
    UiBuilder::AddButton(button, ArtPaths::kButtonRound, "", 1, engine::Color::White(), std::move(onClick));
    GameObject* picture = UiBuilder::Node(button, "Icon", {0.5f, 0.5f}, {0, 6}, {44, 44});
    UiBuilder::AddImage(picture, icon)->SetRaycastTarget(false);
    GameObject* label = UiBuilder::Node(button, "Label", {0.5f, 0}, {0, 0}, {kSideStep, 20}, {0.5f, 0});
    UiBuilder::AddText(label, UiBuilder::Local(labelKey), 14, engine::Color::White(), engine::TextAnchor::MiddleCenter,
                       engine::FontStyle::Bold)
        ->SetRaycastTarget(false);
    return button;
}

void MainHudBuilder::BuildFade(UIManager& ui, GameObject* overlayCanvas) {
    GameObject* fade = UiBuilder::Fill(overlayCanvas, "MainGameFadeInOut");
    UiBuilder::AddImage(fade, ArtPaths::kWhite, engine::Color{0, 0, 0, 1});
    fade->SetActive(false);
    ui._mainGameFadeInOut = fade;
}

} // namespace game
