#pragma once
// The art of the message surfaces: the game's interface art (popup frame, dialog box, name
// plate, toast, buttons), its currency icons and portrait layers, and three pictures of their
// own drawn here under "UI_Popup/": the connecting spinner, the dialog's next-line mark and the
// pill behind a currency counter. Register once per process (and again after the sprite
// provider's registry is cleared).
#include <string_view>

#include "engine/core/math_types.h"
#include "game/art/art_paths.h"

namespace game {

class PopupArt {
public:
    static constexpr std::string_view kFrame = ArtPaths::kPopup;
    static constexpr std::string_view kDialogBox = ArtPaths::kDialogBox;
    static constexpr std::string_view kNamePlate = ArtPaths::kNamePlate;
    static constexpr std::string_view kToast = ArtPaths::kToast;
    static constexpr std::string_view kButtonYellow = ArtPaths::kButtonYellow;
    static constexpr std::string_view kButtonBlue = ArtPaths::kButtonBlue;
    static constexpr std::string_view kButtonX = ArtPaths::kButtonClose;
    static constexpr std::string_view kGemIcon = ArtPaths::kIconGem;
    static constexpr std::string_view kGoldIcon = ArtPaths::kIconGold;
    static constexpr std::string_view kWeaponBoxIcon = ArtPaths::kIconWeaponBox;
    static constexpr std::string_view kSpinner = "UI_Popup/spinner";
    static constexpr std::string_view kNextMark = "UI_Popup/next";
    static constexpr std::string_view kGoodsBar = "UI_Popup/goods_bar";

    // The colours the popup windows share: the dimmer behind them, their text, their hints.
    static constexpr engine::Color kDim{0, 0, 0, 0.55f};
    static constexpr engine::Color kInk{0.29f, 0.18f, 0.1f, 1};
    static constexpr engine::Color kHint{0.55f, 0.5f, 0.45f, 1};

    static void Register();
};

} // namespace game
