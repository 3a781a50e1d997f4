#pragma once
// Scene data of "Intro", shown once after the first name entry: three pictures of the story
// with their captions, and a tap anywhere that goes on to "Main" through UILogo.
#include <string>
#include <string_view>

namespace game {

class IntroScene {
public:
    static constexpr std::string_view kName = "Intro";

    // The story's captions; the second one names the player.
    static std::string Caption(int page, std::string_view playerName);

    static void Build();
};

} // namespace game
