#pragma once
// What the battle scenes ("Main", "MainBoss") build alike: the camera over the battlefield,
// root canvases, bands across the screen, moving a panel into its place, and the message
// surfaces (character dialogs, yes-no popup, common popups, toast, connecting overlay).
// Call while the scene is built.
#include <functional>

#include "engine/core/math_types.h"
#include "engine/ui/canvas.h"

namespace engine {
class GameObject;
}

namespace game {

class UICommonPopup;
class UICommonPopup2;
class UIConnecting;
class UIDialog;
class UIToastPopup;
class UIYesOrNoPopup;

class SceneShell {
public:
    // The camera shows 12.8 world units over the screen's height (100 pixels a unit) and sits so
    // that the battlefield's ground line (y = -1) falls at 560 pixels from the top, low in the
    // battlefield's 720 pixels.
    static constexpr float kCameraHalfHeight = 6.4f;
    static constexpr engine::Vec3 kCameraPosition{0, -1.8f, -10};

    struct Messages {
        UIDialog* playerDialog = nullptr;
        UIDialog* selectDialog = nullptr;
        UICommonPopup* commonPopup = nullptr;
        UICommonPopup2* commonPopup2 = nullptr;
        UIYesOrNoPopup* yesOrNoPopup = nullptr;
        UIToastPopup* toast = nullptr;
        UIConnecting* connecting = nullptr;
    };

    // The scene's main camera (tag "MainCamera") with the battlefield framing.
    static engine::GameObject* BuildCamera(const char* name, engine::Color background);
    static engine::GameObject* RootCanvas(const char* name, engine::RenderMode mode, int sortingOrder);
    // A rectangle across the screen's width, `top` pixels below the top edge.
    static engine::GameObject* Band(engine::GameObject* canvas, const char* name, float top, float height);
    // Moves a panel into a place of the scene, `position` from the place's centre.
    static void MoveInto(engine::GameObject* panel, engine::GameObject* place, engine::Vec2 position);
    // An overlay canvas of `sortingOrder` with the message surfaces, the connecting overlay last
    // (while the cloud save works it covers everything, the popups included). `panels` (may be
    // empty) builds the scene's own panels first, below the dialogs.
    static Messages BuildMessages(const char* canvasName, int sortingOrder,
                                  const std::function<void(engine::GameObject* canvas)>& panels = {});
};

} // namespace game
