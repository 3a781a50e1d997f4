#pragma once
// The real "Main" scene of a new player, headless, brought up as the game does it but without
// the logo scene: every registration of the game, the shipped tables, the long-lived managers
// (the player state and the platform services' pump), then "Main" through its scene builder.
// Around it: the interface's event system, the trigger contacts (without them no projectile
// lands), a silent audio controller, a fixed frame step, and on request a headless screen for
// screenshots; taps go through the input queue as a finger's would. The caller opens the stores, fixes the seed and clock, and tears the registries
// down afterwards (ClearRegistries). "Main" starts within its load, so a player's state that
// its Start steps read (stage, mercenaries) is set in `beforeMain`, as a returning player's
// was stored before.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/frame_driver.h"
#include "engine/core/scene_manager.h"
#include "engine/core/status.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/startup_templates.h"

namespace game::test {

class MainBattleWorld {
public:
    enum class Screen { None, Headless };

    // `beforeMain` runs once the long-lived managers are awake (the player's state loaded),
    // before "Main" loads.
    MainBattleWorld(double step, Screen screen, const std::function<void()>& beforeMain = {}) : _driver(_world, step) {
        if (screen == Screen::Headless) {
            engine::PlatformSettings settings;
            settings.mode = engine::PlatformMode::Headless;
            auto platform = engine::SdlPlatform::Create(settings);
            if (!platform) {
                _status = engine::Status::Fail(platform.Message());
                return;
            }
            _platform = std::move(platform.Value());
            _renderer = std::make_unique<engine::RenderSystem>(_world, _platform->Backend(),
                                                               engine::RenderSystem::Schedule::OnDemand);
        }
        RegisterGameScenes();
        if (!GameDataManager::Create()) {
            _status = engine::Status::Fail("the tables did not load");
            return;
        }
        {
            engine::World::Batch batch;
            for (const StartupTemplates::LongLived& entry : StartupTemplates::kAll)
                engine::Templates::Instantiate(std::string(entry.path));
        }
        if (beforeMain) beforeMain();
        if (!engine::SceneManager::LoadScene(MainScene::kName)) _status = engine::Status::Fail("no scene \"Main\"");
    }
    ~MainBattleWorld() {
        _renderer.reset();
        _platform.reset();
    }
    MainBattleWorld(const MainBattleWorld&) = delete;
    MainBattleWorld& operator=(const MainBattleWorld&) = delete;

    // What a process exit would drop: the tables, the bus and every registry.
    static void ClearRegistries() {
        GameDataManager::Destroy();
        EventManager::Instance().Clear(true);
        engine::SceneManager::ClearRegistry();
        engine::Templates::ClearRegistry();
        engine::SpriteProvider::ClearRegistry();
    }

    const engine::Status& Status() const { return _status; }
    engine::World& World() { return _world; }
    engine::FrameDriver& Driver() { return _driver; }
    const engine::EventSystem& Events() const { return _events; }
    engine::InputSystem& Input() { return _input; }
    // What the silent speakers were asked to play, in order.
    const engine::NullAudioDevice& Speakers() const { return *_speakers; }

    // A finger's tap on the middle of the object's rectangle: down in one frame, up in the next.
    void Tap(const engine::GameObject& object) {
        const engine::Vec2 centre = object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        _input.Enqueue(engine::InputEvent::PointerDown(0, centre));
        _driver.StepFrames(1);
        _input.Enqueue(engine::InputEvent::PointerUp(0, centre));
        _driver.StepFrames(1);
    }

    // A finger's press at `from`, moved to `to` in a few frames and released there (a drag).
    void Drag(engine::Vec2 from, engine::Vec2 to, int pointer = 0) {
        Press(from, pointer);
        MoveTo(from, to, pointer);
        Release(to, pointer);
    }
    void Press(engine::Vec2 at, int pointer = 0) {
        _input.Enqueue(engine::InputEvent::PointerDown(pointer, at));
        _driver.StepFrames(1);
    }
    void MoveTo(engine::Vec2 from, engine::Vec2 to, int pointer = 0) {
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            _input.Enqueue(engine::InputEvent::PointerMove(pointer, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            _driver.StepFrames(1);
        }
    }
    void Release(engine::Vec2 at, int pointer = 0) {
        _input.Enqueue(engine::InputEvent::PointerUp(pointer, at));
        _driver.StepFrames(1);
    }
    static engine::Vec2 CentreOf(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }

    // Draws the screen as it is now (without saving it); false without a headless screen.
    bool RenderFrame() {
        if (!_renderer) return false;
        _renderer->RenderFrame();
        return true;
    }

    // The headless screen's render system (null without one).
    engine::RenderSystem* Renderer() { return _renderer.get(); }

    // Draws the screen as it is now into a PNG.
    engine::Status Screenshot(const std::filesystem::path& file) {
        if (!_renderer) return engine::Status::Fail("no headless screen");
        _renderer->RenderFrame();
        return _platform->Backend().SaveScreenshot(file);
    }

private:
    std::unique_ptr<engine::AudioController> SilentAudio() {
        auto device = std::make_unique<engine::NullAudioDevice>();
        _speakers = device.get();
        return std::make_unique<engine::AudioController>(std::move(device));
    }

    // Declared first: the components of the scene play through it until the world is gone.
    engine::NullAudioDevice* _speakers = nullptr;
    std::unique_ptr<engine::AudioController> _audio = SilentAudio();
    engine::World _world;
    engine::FrameDriver _driver;
    engine::InputSystem _input{_world};
    engine::EventSystem _events{_world, _input};
    engine::ContactSystem2D _contacts{_world};
    std::unique_ptr<engine::SdlPlatform> _platform;
    std::unique_ptr<engine::RenderSystem> _renderer;
    engine::Status _status;
};

} // namespace game::test
