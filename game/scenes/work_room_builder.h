#pragma once
// Scene data of the work room panel (gauge, production, a grid of work slots with pipes between
// row neighbours) and of the mail letter panel, with their side buttons in "Main". Call while
// the scene is built; the panels go under `canvas` before the common popups.
namespace engine {
class GameObject;
}

namespace game {

class UIMailButton;
class UIWorkingRoom;

class WorkRoomBuilder {
public:
    static constexpr int kRows = 4; // one bingo line a row
    static constexpr int kColumns = 3;
    // Seconds of a slot's pick-up tween.
    static constexpr float kPickUpSeconds = 0.3f;

    static UIWorkingRoom* BuildPanel(engine::GameObject* canvas);
    static UIMailButton* BuildMail(engine::GameObject* canvas, engine::GameObject* sideButtons);
};

} // namespace game
