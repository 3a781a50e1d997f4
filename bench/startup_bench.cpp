// Start-up time of a returning player (a stored name and save): from the start of the program
// to the end of the first second of "Main", headless, with the update check off. Goal: under
// 300 ms.
//
// BM_ReturningPlayerToMain runs the executable's start-up in this process and reports its
// phases: opening the stores, loading the tables, loading the save, building the logo scene
// with its first frame, the start button's load of "Main" with its first frame, drawing that
// frame, and the rest of Main's first second (59 frames, each drawn, as a window draws them).
// BM_ExecutableToMain starts the game executable itself (beside this program in the build
// tree, no shell in between) with a script that presses the start button on the first frame
// and quits after the first second of "Main": process start, dynamic loading and exit
// included, the frames of that second not drawn (a headless run draws what it photographs).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/clock.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_provider.h"
#include "engine/store/stores.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/logo_manager.h"
#include "game/frame/platform_services.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/startup_templates.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 300.0;
constexpr double kStep = 1.0 / 60;
constexpr int kFirstSecondFrames = 60;

// Mean milliseconds of a start-up per benchmark, for the verdict after the table.
std::map<std::string, double>& MeanMilliseconds() {
    static std::map<std::string, double> means;
    return means;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A data folder with a returning player, and the shipped assets with the update check off.
struct Workplace {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("idlemerge-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::path data = root / "data";
    std::filesystem::path assets = root / "assets";
    std::filesystem::path script = root / "returning.txt";

    Workplace() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(assets / "Settings");
        for (const auto& entry : std::filesystem::directory_iterator(IDLEMERGE_ASSET_DIR))
            if (entry.path().filename() != "Settings")
                std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        std::ofstream(assets / "Settings" / "app_settings.json") << R"({"isTestMode": true})";
    }
    ~Workplace() { std::filesystem::remove_all(root); }
};

Workplace& Place() {
    static Workplace place;
    return place;
}

struct Phases {
    double stores = 0, tables = 0, save = 0, logo = 0, main = 0, draw = 0, second = 0, total = 0;
    double mainLoad = 0;      // of `main`: to the end of Main's load
    double firstFrame = 0;    // of `second`: Main's first frame (its components start), drawn
};

// One start-up as the executable does it, timed by phase; false when "Main" was not reached.
bool StartUp(Phases& phases, engine::Vec2* startButton = nullptr) {
    const Clock::time_point start = Clock::now();
    Clock::time_point mark = start;
    const auto lap = [&mark](double& phase) {
        phase = MillisecondsSince(mark);
        mark = Clock::now();
    };
    if (!engine::Stores::Open(Place().data)) return false;
    lap(phases.stores);
    bool reached = false;
    {
        engine::World world;
        engine::FrameDriver driver(world, kStep);
        engine::InputSystem input(world);
        engine::EventSystem events(world, input);
        engine::ContactSystem2D contacts(world);
        engine::PlatformSettings headless;
        auto platform = engine::SdlPlatform::Create(headless);
        if (!platform) return false;
        engine::RenderSystem renderer(world, platform.Value()->Backend(), engine::RenderSystem::Schedule::OnDemand);
        engine::AudioController audio(std::make_unique<engine::NullAudioDevice>());
        game::RegisterGameScenes();
        mark = Clock::now(); // the platform is the frame loop's; the phases below are the game's

        // What the logo scene's managers do when they come up, each timed on its own.
        if (!game::GameDataManager::Create()) return false;
        lap(phases.tables);
        engine::Templates::Instantiate(game::StartupTemplates::kSaveData.path);
        lap(phases.save);
        engine::SceneManager::LoadScene(game::kFirstScene);
        driver.StepFrames(1);
        lap(phases.logo);
        if (startButton) {
            *startButton = engine::Screen::ToTarget(
                engine::GameObject::Find("GameStart")->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        }
        const int loaded = engine::SceneManager::AddLoadedListener([&] { phases.mainLoad = MillisecondsSince(mark); });
        world.FindObjectOfType<game::LogoManager>()->GameStart();
        driver.StepFrames(1);
        engine::SceneManager::RemoveLoadedListener(loaded);
        reached = engine::SceneManager::ActiveSceneName() == game::MainScene::kName;
        lap(phases.main);
        renderer.RenderFrame();
        lap(phases.draw);
        for (int frame = 1; frame < kFirstSecondFrames; ++frame) {
            driver.StepFrames(1);
            renderer.RenderFrame();
            if (frame == 1) phases.firstFrame = MillisecondsSince(mark);
        }
        reached = reached && engine::SceneManager::ActiveSceneName() == game::MainScene::kName;
        lap(phases.second);
        phases.total = MillisecondsSince(start);
    }
    game::GameDataManager::Destroy();
    game::EventManager::Instance().Clear(true);
    engine::SceneManager::ClearRegistry();
    engine::Templates::ClearRegistry();
    engine::SpriteProvider::ClearRegistry();
    engine::Stores::Close();
    return reached;
}

void BM_ReturningPlayerToMain(benchmark::State& state) {
    std::map<std::string, double> sums;
    double total = 0;
    for (auto _ : state) {
        Phases phases;
        if (!StartUp(phases)) {
            state.SkipWithError("\"Main\" was not reached");
            return;
        }
        state.SetIterationTime(phases.total / 1000.0);
        total += phases.total;
        sums["stores_ms"] += phases.stores;
        sums["tables_ms"] += phases.tables;
        sums["save_ms"] += phases.save;
        sums["logo_ms"] += phases.logo;
        sums["main_ms"] += phases.main;
        sums["main_load_ms"] += phases.mainLoad;
        sums["first_frame_ms"] += phases.firstFrame;
        sums["draw_ms"] += phases.draw;
        sums["rest_of_second_ms"] += phases.second;
    }
    const auto iterations = static_cast<double>(state.iterations());
    for (const auto& [name, sum] : sums) state.counters[name] = sum / iterations;
    MeanMilliseconds()["BM_ReturningPlayerToMain"] = total / iterations;
}
BENCHMARK(BM_ReturningPlayerToMain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

std::filesystem::path Executable() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "idlemerge";
}

// Runs the game with these arguments and IDLEMERGE_ASSETS set, its output thrown away; the exit
// status, or -1 when it could not be started.
int RunGame(const std::filesystem::path& game, const std::vector<std::string>& arguments) {
    std::vector<std::string> environment{"IDLEMERGE_ASSETS=" + Place().assets.string()};
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("IDLEMERGE_ASSETS=", 0) != 0) environment.emplace_back(*variable);
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, game.c_str(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

void BM_ExecutableToMain(benchmark::State& state) {
    const std::filesystem::path game = Executable();
    if (!std::filesystem::exists(game)) {
        state.SkipWithError(("no game executable at " + game.string()).c_str());
        return;
    }
    const std::vector<std::string> arguments{"--headless", "--step", "0.0166667", "--data-dir", Place().data.string(),
                                             "--script", Place().script.string()};
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const int status = RunGame(game, arguments);
        const double milliseconds = MillisecondsSince(start);
        state.SetIterationTime(milliseconds / 1000.0);
        total += milliseconds;
        if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start or exited with an error");
            return;
        }
    }
    // Each run logs its arrival in "Main".
    std::ifstream log(Place().data / "idlemerge.log");
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    std::int64_t arrivals = 0;
    for (std::size_t at = text.find("scene \"Main\""); at != std::string::npos; at = text.find("scene \"Main\"", at + 1))
        ++arrivals;
    if (arrivals < state.iterations()) state.SkipWithError("a run did not reach \"Main\"");
    else MeanMilliseconds()["BM_ExecutableToMain"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExecutableToMain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The returning player (name and save) and the script that presses start and quits in "Main".
bool Prepare() {
    engine::Paths::SetAssetDir(Place().assets);
    engine::Paths::SetDataDir(Place().data);
    game::AppSettings settings = game::AppSettings::Defaults();
    settings.isTestMode = true;
    game::AppSettings::Install(settings);
    engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T09:00:00"));
    if (!engine::Stores::Open(Place().data) || !engine::Stores::Prefs().SetString("MyName", "하늘")) return false;
    engine::Stores::Close();
    Phases first; // makes the save
    engine::Vec2 startButton;
    if (!StartUp(first, &startButton)) return false;
    std::ofstream(Place().script) << "frames 1\ntap " << static_cast<int>(startButton.x) << " "
                                  << static_cast<int>(startButton.y) << "\nframes " << kFirstSecondFrames + 1 << "\nquit\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!Prepare()) {
        std::fprintf(stderr, "startup_bench: the returning player could not be prepared\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, milliseconds] : MeanMilliseconds())
        std::printf("%s: %.1f ms (goal under %.0f ms) %s\n", name.c_str(), milliseconds, kGoalMs,
                    milliseconds < kGoalMs ? "MET" : "MISSED");
    return 0;
}
