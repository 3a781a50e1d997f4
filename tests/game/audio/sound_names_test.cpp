// Every sound the game plays must be registered: the audio controller plays nothing for an
// unknown name, so a missing one is silent, never an error. The names are read from the game's
// own sources, where they are written: the literal handed to a play call, and the literal a
// behaviour returns as its sound (a mercenary's swing, a magician's release).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_provider.h"
#include "game/audio/zentile_sounds.h"
#include "game/scenes/game_scenes.h"

namespace game {
namespace {

// Name -> the first source file and line that plays it.
using Uses = std::map<std::string, std::string>;

Uses PlayedSoundNames(const std::filesystem::path& sources) {
    const std::regex played(R"((?:AudioController::Play|PlaySound|PlayMusic)\(\s*"([^"]+)\")");
    const std::regex returned(R"(Sound\(\)\s*const[^{]*\{\s*return\s*"([^"]+)\")");
    Uses uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        // The puzzle's own sound manager plays its names under the puzzle's prefix.
        const bool puzzle = entry.path().parent_path().filename() == "puzzle";
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
            for (const std::regex* pattern : {&played, &returned})
                for (std::sregex_iterator m(line.begin(), line.end(), *pattern), end; m != end; ++m) {
                    const std::string name = (*m)[1].str();
                    uses.try_emplace(puzzle ? ZentileSounds::Path(name) : name,
                                     entry.path().filename().string() + ":" + std::to_string(number));
                }
    }
    return uses;
}

TEST(SoundNames, EverySoundTheGamePlaysIsRegistered) {
    const Uses uses = PlayedSoundNames(std::filesystem::path(IDLEMERGE_ASSET_DIR).parent_path() / "game");
    // The scan itself must see the game's plays: a broken pattern would pass every time.
    for (const char* known : {"Pet_Hit", "BossWin", "BossLose", "swish_02", "Shock", "ButtonBubble", "Zentile/gameOver"})
        EXPECT_TRUE(uses.contains(known)) << known << " is played by the game but the scan did not find it";

    engine::AudioController audio(std::make_unique<engine::NullAudioDevice>());
    RegisterGameScenes();
    for (const auto& [name, where] : uses) EXPECT_TRUE(audio.HasSound(name)) << '"' << name << "\" (played at " << where << ") is not registered";

    engine::SceneManager::ClearRegistry();
    engine::Templates::ClearRegistry();
    engine::SpriteProvider::ClearRegistry();
}

} // namespace
} // namespace game
