#pragma once
// Scene data of the two common popups: a dimmed full-screen layer that swallows taps, and a
// framed window with the message, the OK button or the yes and no buttons, and the x button
// (which only closes). Each popup's root carries its "Open"/"Close" animator.
namespace engine {
class GameObject;
}

namespace game {

class UICommonPopup;
class UICommonPopup2;
class CommonPopupBase;

class CommonPopupsBuilder {
public:
    struct Popups {
        UICommonPopup* popup;
        UICommonPopup2* popup2;
    };
    // Both popups under `canvas`; UICommonPopup2 draws above UICommonPopup.
    static Popups BuildCommonPopups(engine::GameObject* canvas);

private:
    // One popup; its component `T` is added to the popup's root.
    template <typename T>
    static T* BuildCommonPopup(engine::GameObject* canvas, const char* name);
    static void BuildWindow(engine::GameObject* root, CommonPopupBase* popup);
};

} // namespace game
