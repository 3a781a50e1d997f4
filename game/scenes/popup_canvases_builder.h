#pragma once
// Scene data of the template popups: the canvas named "Canvas_Popup" that they open on (it
// carries the popup opener), the canvas named "Canvas_Exit" above it, and the template
// "Popup/CHAR_POPUP" (the player's character with its name; "확인" closes it).
namespace engine {
class GameObject;
}

namespace game {

class UIPopupOpener;

class PopupCanvasesBuilder {
public:
    static constexpr int kPopupSortingOrder = 100;
    static constexpr int kExitSortingOrder = 200;

    struct Canvases {
        engine::GameObject* popup;
        engine::GameObject* exit;
        UIPopupOpener* opener;
    };
    // Two root canvases of the scene being built.
    static Canvases BuildPopupCanvases();
    // Registers "Popup/CHAR_POPUP" (once per process; a second call replaces it).
    static void RegisterCharPopupTemplate();
};

} // namespace game
