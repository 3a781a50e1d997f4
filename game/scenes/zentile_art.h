#pragma once
// Pictures of the puzzle scenes, drawn in code under "Zentile/": the tile plate (white, tinted
// by the level colour), its outline, the backdrop, panels, buttons and the round gauge.
#include <string_view>

namespace game {

class ZentileArt {
public:
    static constexpr std::string_view kTile = "Zentile/tile";
    static constexpr std::string_view kOutline = "Zentile/outline";
    static constexpr std::string_view kBackground = "Zentile/background";
    static constexpr std::string_view kPanel = "Zentile/panel";
    static constexpr std::string_view kButton = "Zentile/button";
    static constexpr std::string_view kPowerupButton = "Zentile/powerup";
    static constexpr std::string_view kGaugeBack = "Zentile/gauge_back";
    static constexpr std::string_view kGaugeFill = "Zentile/gauge_fill";

    static void Register();
};

} // namespace game
