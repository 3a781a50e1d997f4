#pragma once
// The art of the message surfaces, drawn in code: popup frames, buttons, the name plate, the
// toast, the connecting spinner and the currency bar with its icons. Paths under "UI_Popup/"
// and "UI_Goods/"; Register once per process (it replaces nothing else).
#include <string_view>

namespace game {

class PopupArt {
public:
    static constexpr std::string_view kFrame = "UI_Popup/frame";
    static constexpr std::string_view kButtonYellow = "UI_Popup/button_yellow";
    static constexpr std::string_view kButtonGrey = "UI_Popup/button_grey";
    static constexpr std::string_view kButtonX = "UI_Popup/button_x";
    static constexpr std::string_view kNamePlate = "UI_Popup/name_plate";
    static constexpr std::string_view kNextMark = "UI_Popup/next";
    static constexpr std::string_view kToast = "UI_Popup/toast";
    static constexpr std::string_view kSpinner = "UI_Popup/spinner";
    static constexpr std::string_view kGoodsBar = "UI_Goods/bar";
    static constexpr std::string_view kGemIcon = "UI_Goods/icon_gem";
    static constexpr std::string_view kGoldIcon = "UI_Goods/icon_gold";
    static constexpr std::string_view kWeaponBoxIcon = "UI_Goods/icon_box";

    static void Register();
};

} // namespace game
