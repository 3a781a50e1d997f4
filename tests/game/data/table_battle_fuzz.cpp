// libFuzzer target for the table loader and what is built on the tables. The first byte picks
// one of the tables the game loads, the rest replaces its text. The load either stops with a
// message naming a table file, or it succeeds, and then a new player's "Main" scene (the battle,
// the board and the menus) builds and plays a few seconds on those tables without a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "engine/ui/event_system.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/platform_services.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_scene.h"

namespace {

constexpr int kFrames = 180; // three seconds: the scene's start, the first attacks

std::filesystem::path gFolder;
std::vector<std::string_view> gTables;
std::unique_ptr<engine::AudioController> gAudio;

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "table property violated: %s\n", what);
    std::abort();
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
}

// Every run starts from a new player in stores of its own.
void FreshStores() {
    engine::Stores::Close();
    RemoveFolder();
    Check(engine::Stores::Open(gFolder).IsOk(), "the stores do not open");
}

// What the input changed, so the next one starts as a new process would. The registrations
// (art, templates, scenes) stay: the art is drawn once, not for every input.
void Forget() {
    game::GameDataManager::Destroy();
    game::EventManager::Instance().Clear(true);
    engine::TextAssets::ClearPut();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    // In memory where there is such a folder: every run makes and syncs new stores.
    const std::filesystem::path shm = "/dev/shm";
    gFolder = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
              ("idlemerge-table-fuzz-" + std::to_string(::getpid()));
    std::atexit(RemoveFolder);
    game::AppSettings offline = game::AppSettings::Defaults();
    offline.isTestMode = true; // no request leaves the machine
    game::AppSettings::Install(offline);
    engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));
    gTables = game::GameDataManager::TableAssets();
    // Registered as the executable does, once its tables are loaded.
    gAudio = std::make_unique<engine::AudioController>(std::make_unique<engine::NullAudioDevice>());
    Check(game::GameDataManager::Create().IsOk(), "the shipped tables do not load");
    game::RegisterGameScenes();
    Forget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view table = gTables[data[0] % gTables.size()];
    engine::TextAssets::Put(table, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (const engine::Status loaded = game::GameDataManager::Create(); !loaded) {
        Check(loaded.Message().find("_Data_Tbl") != std::string::npos, "a refused table is not named");
        Forget();
        return 0;
    }
    FreshStores();
    game::PlatformServices::Install(nullptr);
    engine::Random::Seed(7);
    {
        engine::World world;
        engine::FrameDriver driver(world, 1.0 / 60);
        engine::InputSystem input(world);
        engine::EventSystem events(world, input);
        engine::ContactSystem2D contacts(world);
        Check(game::StartInScene(game::MainScene::kName).IsOk(), "the main scene does not start on tables that loaded");
        driver.StepFrames(kFrames);
        Check(engine::SceneManager::ActiveSceneName() == game::MainScene::kName, "the main scene did not stay");
    }
    Forget();
    return 0;
}
