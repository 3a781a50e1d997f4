#pragma once
// The art of the start-up scenes, drawn in code: the logo screen and the three story pictures
// of "Intro". Paths under "Logo/" and "Intro/"; Register once per process. The application
// icon is the logo's emblem on its sky.
#include <string_view>

#include "engine/render/pixel_image.h"

namespace game {

class StartupArt {
public:
    static constexpr std::string_view kLogoBackground = "Logo/background";
    static constexpr std::string_view kLogoEmblem = "Logo/emblem";
    static constexpr std::string_view kStartButton = "Logo/button_start";
    static constexpr std::string_view kSmallButton = "Logo/button_small";
    static constexpr std::string_view kInputBox = "Logo/input_box";
    static constexpr std::string_view kMessagePlate = "Logo/message_plate";
    static constexpr std::string_view kIntroBackground = "Intro/background";
    static constexpr std::string_view kIntroVillage = "Intro/page_village";
    static constexpr std::string_view kIntroHero = "Intro/page_hero";
    static constexpr std::string_view kIntroMerge = "Intro/page_merge";

    static void Register();
    // The window and menu icon, drawn at `size` x `size` pixels (not a registered sprite: the
    // platform and the package take it as pixels).
    static engine::PixelImage Icon(int size);
};

} // namespace game
