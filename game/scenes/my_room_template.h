#pragma once
// The template "UIPanel/Canvas_MyRoom": a canvas over the menu area of "Main" with the
// portrait, the buttons that open the inventory on its cloth or hair tab, the affordable mark,
// the inventory (two tabs of rows of four slots) and the information popup.
#include <string_view>

namespace game {

class MyRoomTemplate {
public:
    static constexpr std::string_view kPath = "UIPanel/Canvas_MyRoom";
    // The canvas draws over Main's menu canvas.
    static constexpr int kSortingOrder = 110;

    static void Register();
};

} // namespace game
