#pragma once
// Registers the start-up scenes ("Logo", the first; "Intro"; "MergeGame"), their art and the
// long-lived manager templates. The executable calls Register once and then loads
// LogoScene::kName; "Main" and the other scenes are registered elsewhere.
namespace game {

class StartupScenes {
public:
    static void Register();
};

} // namespace game
