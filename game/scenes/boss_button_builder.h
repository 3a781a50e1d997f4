#pragma once
// The main scene's boss challenge button (UIBossStageButton), filling its place on the main
// canvas, with its loading cover, which hides everything while "MainBoss" loads.
namespace engine {
class GameObject;
}

namespace game {

class UIBossStageButton;

class BossButtonBuilder {
public:
    static constexpr const char* kName = "BossStageButton";
    // The cover goes on its own overlay.
    static UIBossStageButton* Build(engine::GameObject* place);
};

} // namespace game
