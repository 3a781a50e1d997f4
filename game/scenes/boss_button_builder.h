#pragma once
// The main scene's boss challenge button (UIBossStageButton) on the battlefield's right edge,
// with its loading cover, which hides everything while "MainBoss" loads.
namespace engine {
class GameObject;
}

namespace game {

class UIBossStageButton;

class BossButtonBuilder {
public:
    static constexpr const char* kName = "BossStageButton";
    // `canvas` is the scene's main canvas; the cover goes on its own overlay.
    static UIBossStageButton* Build(engine::GameObject* canvas);
};

} // namespace game
