// Frame time of the real "Main" on the software renderer at 720 x 1280, as a player's frame
// costs it: the world's step (logic) and the draw list rendered and presented (render), timed
// apart, frame by frame. Counters per state: mean, 99th percentile and maximum of logic, render
// and their sum in milliseconds, the sprites drawn after a scene became active (late, and queued
// for the sprite workers but drawn by a frame first: drawn_at_use), and whether the
// goals hold (99th percentile under 8 ms, maximum under 16.7 ms, logic under 0.5 ms on average).
// States: a new player, twelve mercenaries, a modal popup over the battle, each bottom menu,
// the first 300 frames after entering "Main" and the first two seconds after opening each menu
// or dialog (a fresh scene each time, so nothing was drawn before). Menus and popups are opened
// as a player opens them, by taps on named buttons (the scripts of the executable).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_stores.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_provider.h"
#include "engine/script/script.h"
#include "engine/script/script_player.h"
#include "engine/store/preferences.h"
#include "engine/store/save_store.h"
#include "engine/store/stores.h"
#include "game/save/save_data.h"
#include "game/ui/common_popup_base.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet.h"

namespace {

using game::bench::BenchStores;
using game::test::MainBattleWorld;

constexpr double kStep = 1.0 / 60;
constexpr double kGoalP99Ms = 8.0;
constexpr double kGoalMaxMs = 1000.0 / 60;
constexpr double kGoalLogicMeanMs = 0.5;
constexpr int kFirstFramesOfMain = 300;
constexpr int kFramesAfterOpening = 120;

double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
// This thread's processor time: on a shared machine, a frame without the waits for a core.
double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Per-frame logic and render times, summarised as the benchmark's counters.
class FrameTimes {
public:
    void Add(double logicMs, double renderMs, double cpuMs, double redrawnShare) {
        _redrawn += redrawnShare;
        _logic.push_back(logicMs);
        _render.push_back(renderMs);
        _frame.push_back(logicMs + renderMs);
        _cpu.push_back(cpuMs);
    }

    void Report(benchmark::State& state) const {
        if (_frame.empty()) return;
        const Summary logic = Summarise(_logic), render = Summarise(_render), frame = Summarise(_frame), cpu = Summarise(_cpu);
        state.counters["logic_mean_ms"] = logic.mean;
        state.counters["logic_p99_ms"] = logic.p99;
        state.counters["logic_max_ms"] = logic.max;
        state.counters["render_mean_ms"] = render.mean;
        state.counters["render_p99_ms"] = render.p99;
        state.counters["render_max_ms"] = render.max;
        state.counters["frame_mean_ms"] = frame.mean;
        state.counters["frame_p99_ms"] = frame.p99;
        state.counters["frame_max_ms"] = frame.max;
        state.counters["frame_cpu_p99_ms"] = cpu.p99;
        state.counters["frame_cpu_max_ms"] = cpu.max;
        state.counters["frames"] = static_cast<double>(_frame.size());
        state.counters["redrawn_share"] = _redrawn / static_cast<double>(_frame.size());
        const bool met = frame.p99 < kGoalP99Ms && frame.max < kGoalMaxMs && logic.mean < kGoalLogicMeanMs;
        state.counters["goal_met"] = met ? 1 : 0;
    }

private:
    struct Summary {
        double mean = 0, p99 = 0, max = 0;
    };
    static Summary Summarise(std::vector<double> values) {
        Summary s;
        for (double v : values) s.mean += v;
        s.mean /= static_cast<double>(values.size());
        std::sort(values.begin(), values.end());
        const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(values.size())));
        s.p99 = values[at];
        s.max = values.back();
        return s;
    }

    std::vector<double> _logic, _render, _frame, _cpu;
    double _redrawn = 0;
};

// The share of the screen the last frame drew again (1: all of it).
double RedrawnShare(engine::RenderBackend& backend) {
    const auto* sdl = dynamic_cast<engine::SdlRenderBackend*>(&backend);
    if (!sdl || sdl->LastDamage().whole) return 1;
    double pixels = 0;
    for (const engine::PixelRect& area : sdl->LastDamage().areas) pixels += static_cast<double>(area.Area());
    return pixels / (static_cast<double>(engine::Screen::Width()) * engine::Screen::Height());
}

struct Player {
    int stage = 1;
    int hired = 0;
    bool tutorialsRead = false;
};
const Player kNewPlayer{};
const Player kFarOn{70, 12, true};

// "Main" on the headless screen for `player`; every frame drawn and presented.
class MainOnScreen {
public:
    explicit MainOnScreen(const Player& player) {
        if (!_stores.Opened()) return;
        if (player.tutorialsRead)
            for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"}) (void)engine::Stores::Prefs().SetInt(tutorial, 1);
        // The stage is stored before the load, as a returning player's is.
        (void)engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), player.stage);
        const double start = Now();
        _main = std::make_unique<MainBattleWorld>(kStep, MainBattleWorld::Screen::Headless, [&player] {
            for (int m = 0; m < player.hired; ++m) game::SaveData::instance()->SaveAddMercenary(static_cast<game::eMercenary>(m));
        });
        _loadMs = Now() - start;
    }
    MainOnScreen(const MainOnScreen&) = delete;
    MainOnScreen& operator=(const MainOnScreen&) = delete;

    std::string Error() const {
        if (!_stores.Opened()) return _stores.Opened().Message();
        if (!_main->Status()) return _main->Status().Message();
        if (!_main->Renderer()) return "no headless screen";
        if (_script && !_script->Error().empty()) return _script->Error();
        return "";
    }

    // One frame: the world's step, then the draw and the present.
    void Frame(FrameTimes* times) {
        const double start = Now(), cpuStart = CpuNow();
        _main->Driver().StepFrames(1);
        const double stepped = Now();
        _main->Renderer()->RenderFrame();
        _main->Renderer()->Backend().Present();
        if (times) times->Add(stepped - start, Now() - stepped, CpuNow() - cpuStart, RedrawnShare(_main->Renderer()->Backend()));
    }
    void Frames(int count, FrameTimes* times = nullptr) {
        for (int i = 0; i < count; ++i) Frame(times);
    }
    // Plays script lines (taps on named buttons) from the next frame on.
    void Play(const std::string& lines) {
        auto script = engine::Script::Parse(lines);
        if (!script) return;
        _script = std::make_unique<engine::ScriptPlayer>(_main->World(), std::move(script.Value()),
                                                         [](const std::string&) { return engine::Status::Ok(); });
    }
    double LoadMs() const { return _loadMs; }

private:
    BenchStores _stores{BenchStores::Scratch("frame")};
    std::unique_ptr<MainBattleWorld> _main;
    std::unique_ptr<engine::ScriptPlayer> _script;
    double _loadMs = 0;
};

// A way to open a menu or dialog: script lines, or a call where no button opens it.
struct Opener {
    const char* name;
    const char* script;
    std::function<void()> call;
};

const std::vector<Opener>& Openers() {
    static const std::vector<Opener> openers{
        {"Menu_Weapon", "tap @Tab_Enchant\nwait 0.5\ntap @Tab_Weapon\n", nullptr},
        {"Menu_Enchant", "tap @Tab_Enchant\n", nullptr},
        {"Menu_MyRoom", "tap @Tab_MyRoom\n", nullptr},
        {"Menu_Mercenary", "tap @Tab_Mercenary\n", nullptr},
        {"Menu_Shop", "tap @Tab_Shop\n", nullptr},
        {"Settings", "tap @SettingButton\n", nullptr},
        {"WorkRoom", "tap @WorkRoomButton\n", nullptr},
        {"Mail", "tap @MailButton\n", nullptr},
        {"Quests", "tap @QuestButton\n", nullptr},
        {"CharacterDialog", nullptr, [] { game::UIManager::instance()->ShowDialog("...", game::Emotion::SMILE, nullptr); }},
        {"CommonPopup", nullptr, [] { game::UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true); }},
        {"LevelUpPopup", nullptr, [] { game::UILevelUpPopup::instance()->Show(2, nullptr); }},
        {"PetBook", nullptr, [] { game::UIPet::Instance()->ShowPopup(); }},
    };
    return openers;
}

void Open(MainOnScreen& main, const Opener& opener) {
    if (opener.script) main.Play(opener.script);
    else opener.call();
}

void ReportLate(benchmark::State& state) { state.counters["late_sprites"] = static_cast<double>(engine::SpriteProvider::LateDrawCount()); }

// A state held for ten seconds after it settled.
void Steady(benchmark::State& state, const Player& player, const std::function<void(MainOnScreen&)>& into) {
    MainOnScreen main(player);
    if (const std::string error = main.Error(); !error.empty()) return state.SkipWithError(error.c_str());
    main.Frames(60);
    if (into) into(main);
    main.Frames(120);
    FrameTimes times;
    for (auto _ : state) main.Frame(&times);
    if (const std::string error = main.Error(); !error.empty()) return state.SkipWithError(error.c_str());
    times.Report(state);
    ReportLate(state);
}

void BM_NewPlayer(benchmark::State& state) { Steady(state, kNewPlayer, nullptr); }
BENCHMARK(BM_NewPlayer)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_TwelveMercenaries(benchmark::State& state) { Steady(state, kFarOn, nullptr); }
BENCHMARK(BM_TwelveMercenaries)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_PopupOverTheBattle(benchmark::State& state) {
    Steady(state, kFarOn, [](MainOnScreen&) { game::UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true); });
}
BENCHMARK(BM_PopupOverTheBattle)->Iterations(600)->Unit(benchmark::kMillisecond);

// Arguments 0..4: the bottom menus in tab order.
void BM_MenuOpen(benchmark::State& state) {
    const Opener& opener = Openers()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(opener.name);
    Steady(state, kFarOn, [&opener](MainOnScreen& main) { Open(main, opener); });
}
BENCHMARK(BM_MenuOpen)->DenseRange(0, 4)->Iterations(600)->Unit(benchmark::kMillisecond);

// Each repetition loads "Main" afresh (its art and textures unmade) and times the frames after
// it; the load itself is reported apart. Argument: 0 a new player, 1 twelve mercenaries.
void BM_FirstFramesAfterEnteringMain(benchmark::State& state) {
    const Player& player = state.range(0) == 0 ? kNewPlayer : kFarOn;
    state.SetLabel(state.range(0) == 0 ? "new player" : "twelve mercenaries");
    FrameTimes times;
    double loadMs = 0;
    std::size_t late = 0, atUse = 0; // sprites a frame drew: never prepared, or queued but not reached
    for (auto _ : state) {
        engine::SpriteProvider::ClearRegistry(); // the art is drawn afresh, as in a new process
        MainOnScreen main(player);
        if (const std::string error = main.Error(); !error.empty()) return state.SkipWithError(error.c_str());
        loadMs = std::max(loadMs, main.LoadMs());
        main.Frames(kFirstFramesOfMain, &times);
        late = std::max(late, engine::SpriteProvider::LateDrawCount());
        atUse = std::max(atUse, engine::SpriteProvider::DrawnAtUseCount());
    }
    times.Report(state);
    state.counters["load_max_ms"] = loadMs;
    state.counters["late_sprites"] = static_cast<double>(late);
    state.counters["drawn_at_use"] = static_cast<double>(atUse);
}
BENCHMARK(BM_FirstFramesAfterEnteringMain)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The two seconds from the tap that opens each menu or dialog, in a scene where it was never
// open before.
void BM_FirstFramesAfterOpening(benchmark::State& state) {
    const Opener& opener = Openers()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(opener.name);
    FrameTimes times;
    std::size_t late = 0;
    for (auto _ : state) {
        engine::SpriteProvider::ClearRegistry();
        MainOnScreen main(kFarOn);
        if (const std::string error = main.Error(); !error.empty()) return state.SkipWithError(error.c_str());
        main.Frames(60);
        Open(main, opener);
        main.Frames(kFramesAfterOpening, &times);
        if (const std::string error = main.Error(); !error.empty()) return state.SkipWithError(error.c_str());
        late = std::max(late, engine::SpriteProvider::LateDrawCount());
    }
    times.Report(state);
    state.counters["late_sprites"] = static_cast<double>(late);
}

void OpenerArguments(benchmark::internal::Benchmark* bench) {
    for (std::size_t i = 0; i < Openers().size(); ++i) bench->Arg(static_cast<std::int64_t>(i));
}
BENCHMARK(BM_FirstFramesAfterOpening)->Apply(OpenerArguments)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
