#pragma once
// The template "UIPanel/Canvas_MyRoom", made under the menu area of "Main" (it fills its
// parent): the portrait, the buttons that open the inventory on its cloth or hair tab, the affordable mark,
// the inventory (two tabs of rows of four slots) and the information popup.
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class UIDressRoomNewMark;

class MyRoomTemplate {
public:
    static constexpr std::string_view kPath = "UIPanel/Canvas_MyRoom";
    static void Register();
    // The "new" mark on the dressing room's tab button, gone once the button was pressed.
    static UIDressRoomNewMark* AddNewMark(engine::GameObject* myRoomTab);
};

} // namespace game
