#pragma once
// The shop panel template "UIPanel/Canvas_Shop": four tabs (weapon boxes, gold, boxes with
// gold, boxes with gems), each a page of four Shop-table entries with their icon, name and price
// button. The panel fills the place it is created in (the menu area above the bottom tab bar).
namespace game {

class ShopPanelBuilder {
public:
    // Shop rows per tab: tab t shows rows 4t .. 4t + 3.
    static constexpr int kRowsPerTab = 4;
    static void RegisterTemplate();
};

} // namespace game
