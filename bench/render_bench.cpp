// Frame cost of a busy interface screen as a phone's screen has it: full-screen layers (an
// opaque background, a translucent dimmer of one colour, a full-screen shade sprite and a large
// sliced window), 300 images and 100 texts over them, rendered by the software renderer into the
// logical screen (720 x 1280) and presented, in milliseconds per frame (world update included).
// Goal: under 4 ms a frame. Variants: a still screen, and one where ten counters change their
// text every frame (new text runs to rasterise). A third of the images are fill gauges (half
// radial, half horizontal): radial fans go through the triangle path.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr int kImages = 300;
constexpr int kTexts = 100;
constexpr int kChangingTexts = 10;
constexpr double kGoalMs = 4.0;

void RegisterLayers() {
    // An opaque full-screen back with a gradient, and a rounded window frame for nine slices.
    engine::SpriteProvider::RegisterPrefix("BenchLayer/", [](std::string_view path) {
        if (path == "BenchLayer/Back") {
            engine::SpriteArt art{engine::PixelImage(360, 640), 50, {0.5f, 0.5f}, {}};
            for (int y = 0; y < 640; ++y)
                for (int x = 0; x < 360; ++x) art.image.Set(x, y, {static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 3), 120, 255});
            return std::optional<engine::SpriteArt>(std::move(art));
        }
        if (path == "BenchLayer/Shade") return std::optional<engine::SpriteArt>({engine::PixelImage(16, 16, {0, 0, 0, 150}), 100, {0.5f, 0.5f}, {}});
        engine::SpriteArt art{engine::PixelImage(96, 96), 100, {0.5f, 0.5f}, {32, 32, 32, 32}};
        engine::Painter p(art.image);
        p.FillRoundedRect({2, 2, 92, 92}, 24, engine::Color::FromRgba(250, 240, 210));
        p.Outline(3, engine::Color::FromRgba(120, 80, 40));
        return std::optional<engine::SpriteArt>(std::move(art));
    });
}

void RegisterIcons() {
    engine::SpriteProvider::RegisterPrefix("Bench/", [](std::string_view path) {
        const int n = path.back() - '0';
        engine::SpriteArt art{engine::PixelImage(64, 64), 100, {0.5f, 0.5f}, {}};
        engine::Painter p(art.image);
        p.FillRoundedRect({4, 4, 56, 56}, 10, engine::Color::FromRgba(static_cast<std::uint8_t>(40 + 20 * n), 120, 200));
        p.FillCircle({32, 32}, 14, engine::Color::White());
        p.Outline(2, engine::Color::Black());
        return std::optional<engine::SpriteArt>(std::move(art));
    });
}

engine::RectTransform* Place(engine::GameObject* object, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

struct Screen {
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::vector<engine::Text*> counters;

    bool Open(benchmark::State& state) {
        engine::PlatformSettings headless;
        headless.mode = engine::PlatformMode::Headless; // the software renderer on a surface
        auto created = engine::SdlPlatform::Create(headless);
        if (!created) {
            state.SkipWithError(created.Message().c_str());
            return false;
        }
        platform = std::move(created.Value());
        renderer = std::make_unique<engine::RenderSystem>(world, platform->Backend());
        Build();
        return true;
    }

    void Build() {
        RegisterIcons();
        RegisterLayers();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        const engine::Vec2 whole{720, 1280};
        Place(engine::GameObject::Create("Back", canvas), {0, 0}, whole)->gameObject()->AddComponent<engine::Image>()->SetSprite("BenchLayer/Back");
        Place(engine::GameObject::Create("Dim", canvas), {0, 0}, whole)->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.4f});
        Place(engine::GameObject::Create("Shade", canvas), {0, 0}, whole)->gameObject()->AddComponent<engine::Image>()->SetSprite("BenchLayer/Shade");
        auto* window = Place(engine::GameObject::Create("Window", canvas), {60, 200}, {600, 880})->gameObject()->AddComponent<engine::Image>();
        window->SetSprite("BenchLayer/Window");
        window->SetType(engine::ImageType::Sliced);
        // 300 icons in a 15 x 20 grid; every third one a filled gauge, every fifth sliced.
        for (int i = 0; i < kImages; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Icon" + std::to_string(i), canvas);
            Place(object, {static_cast<float>(i % 15) * 48, static_cast<float>(i / 15) * 64}, {44, 44});
            auto* image = object->AddComponent<engine::Image>();
            image->SetSprite("Bench/icon" + std::to_string(i % 8));
            if (i % 3 == 0) {
                image->SetType(engine::ImageType::Filled);
                image->SetFillMethod(i % 2 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360);
                image->SetFillAmount(0.6f);
            }
        }
        for (int i = 0; i < kTexts; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Text" + std::to_string(i), canvas);
            Place(object, {static_cast<float>(i % 5) * 144, static_cast<float>(i / 5) * 64 + 20}, {140, 30});
            auto* text = object->AddComponent<engine::Text>();
            text->SetFontSize(22);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetText(i % 2 ? "Lv. " + std::to_string(i) : "공격력 <color=#808080>" + std::to_string(i * 17) + "</color>");
            if (i < kChangingTexts) counters.push_back(text);
        }
    }

    ~Screen() {
        renderer.reset();
        platform.reset();
        engine::SpriteProvider::ClearRegistry();
    }
};

// Adds the goal to the output; `seconds` is the measured time of the timed frames.
void Report(benchmark::State& state, double seconds) {
    const double msPerFrame = state.iterations() > 0 ? 1e3 * seconds / static_cast<double>(state.iterations()) : 0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.SetLabel(msPerFrame < kGoalMs ? "within the 4 ms goal" : "OVER the 4 ms goal");
}

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void BM_StillScreen(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Screen screen;
    if (!screen.Open(state)) return;
    screen.world.Step(1.0 / 60); // the first frame rasterises every sprite and text once
    const double start = Seconds();
    for (auto _ : state) {
        screen.world.Step(1.0 / 60);
        screen.platform->Backend().Present();
    }
    Report(state, Seconds() - start);
}

void BM_TenCountersChangeEachFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Screen screen;
    if (!screen.Open(state)) return;
    screen.world.Step(1.0 / 60);
    long long gold = 1000;
    const double start = Seconds();
    for (auto _ : state) {
        for (engine::Text* counter : screen.counters) counter->SetText(std::to_string(gold++) + " G");
        screen.world.Step(1.0 / 60);
        screen.platform->Backend().Present();
    }
    Report(state, Seconds() - start);
}

} // namespace

BENCHMARK(BM_StillScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenCountersChangeEachFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
