#include "game/scenes/merge_game_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/frame/audio_manager.h"
#include "game/scenes/startup_art.h"
#include "game/scenes/ui_builder.h"

namespace game {

void MergeGameScene::Build() {
    using engine::GameObject;
    const engine::Color ink{0.23f, 0.14f, 0.07f, 1};
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* canvas = GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::Canvas>();
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), StartupArt::kLogoBackground);
    UiBuilder::AddImage(UiBuilder::Node(canvas, "Sign", {0.5f, 0.5f}, {0, 260}, {360, 300}), StartupArt::kMergeGameSign);
    UiBuilder::AddText(UiBuilder::Node(canvas, "Message", {0.5f, 0.5f}, {0, 20}, {640, 140}),
                       "머지 게임은 아직 준비 중이에요.\n조금만 기다려 주세요!", 40, ink);
    UiBuilder::AddButton(UiBuilder::Node(canvas, "Back", {0.5f, 0}, {0, 260}, {360, 110}, {0.5f, 0}),
                         StartupArt::kStartButton, "돌아가기", 40, engine::Color::White(),
                         [] { engine::SceneManager::LoadScene("Main"); });
}

} // namespace game
