#pragma once
// Scene data of the settings panel (UISetting) and the cloud manager it uses. Call while the
// scene is built; the panel goes under `canvas` before the common popups, which show over it.
namespace engine {
class GameObject;
}

namespace game {

class UISetting;
class UIManager;

class SettingsPanelBuilder {
public:
    static UISetting* Build(engine::GameObject* canvas, UIManager& ui);
};

} // namespace game
