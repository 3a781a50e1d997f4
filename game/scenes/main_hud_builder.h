#pragma once
// Scene data of what the main scene shows over its battlefield besides the battle: the top-talk
// bubble, the side buttons (settings, work room, mail, puzzle) and the places of the boss and
// quest buttons, and the full-screen fade. Call while the scene is built.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class UIManager;

class MainHudBuilder {
public:
    static constexpr const char* kTopTalk = "TopTalk";
    static constexpr const char* kBossButtonPlace = "BossButtonPlace";
    static constexpr const char* kQuestButtonPlace = "QuestButtonPlace";
    // Seconds the top-talk bubble stays.
    static constexpr float kTopTalkSeconds = 3.5f;

    struct Hud {
        engine::GameObject* sideButtons = nullptr;
        engine::GameObject* bossButtonPlace = nullptr;
        engine::GameObject* questButtonPlace = nullptr;
    };

    // Bubble and places on the main canvas.
    static Hud Build(UIManager& ui, engine::GameObject* canvas);
    // A round side button named `name`, next in the column of side buttons.
    static engine::GameObject* AddSideButton(engine::GameObject* sideButtons, const char* name, std::string_view icon,
                                             std::string_view labelKey, std::function<void()> onClick);
    // The fade over everything, on the topmost canvas.
    static void BuildFade(UIManager& ui, engine::GameObject* overlayCanvas);
};

} // namespace game
