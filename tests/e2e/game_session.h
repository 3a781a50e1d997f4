#pragma once
// The whole game in this process, wired as the executable wires it: the world with the input
// queue, the interface's event system, the trigger contacts, a silent audio controller, a
// headless screen for screenshots, every registration of the game and its first scene. A
// fixed frame step; the test fixture fixes the seed, the wall clock and the stores' folder.
// Taps and typing go through the input queue, one event per frame, as a finger would send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/frame_driver.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/game_scenes.h"

namespace e2e {

class GameSession {
public:
    static constexpr double kStep = 1.0 / 60;

    GameSession() : GameSession([] { engine::SceneManager::LoadScene(game::kFirstScene); }) {}
    // A session whose first scene `start` loads, after every registration of the game.
    explicit GameSession(const std::function<void()>& start) {
        engine::PlatformSettings headless;
        headless.mode = engine::PlatformMode::Headless;
        auto platform = engine::SdlPlatform::Create(headless);
        if (!platform) ADD_FAILURE() << platform.Message();
        else _platform = std::move(platform.Value());
        if (_platform)
            _renderer = std::make_unique<engine::RenderSystem>(_world, _platform->Backend(),
                                                               engine::RenderSystem::Schedule::OnDemand);
        game::RegisterGameScenes();
        start();
    }
    ~GameSession() {
        _renderer.reset();
        _platform.reset();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return _world; }
    engine::NullAudioDevice& Speakers() { return *_speakers; }
    engine::EventSystem& Events() { return _events; }

    void Frames(long long frames) { _driver.StepFrames(frames); }
    void RunFor(double gameSeconds) { _driver.RunFor(gameSeconds); }
    // Steps until the condition holds, at most `maxFrames` frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) Frames(1);
        return condition();
    }
    static bool InScene(std::string_view name) { return engine::SceneManager::ActiveSceneName() == name; }

    // The first object of that name in the loaded scenes, active or not.
    engine::GameObject* Named(std::string_view name) {
        engine::GameObject* found = nullptr;
        _world.ForEachRoot([&](engine::GameObject& root) {
            root.VisitSubtree([&](engine::GameObject& object) {
                if (!found && object.Name() == name) found = &object;
            });
        });
        return found;
    }
    // "Name" or "Name/Child/...": the named object, then children by name below it.
    engine::GameObject* Find(std::string_view path) {
        const std::size_t slash = path.find('/');
        engine::GameObject* object = Named(path.substr(0, slash));
        if (object && slash != std::string_view::npos) object = object->FindChild(path.substr(slash + 1));
        return object;
    }
    bool IsShown(std::string_view path) {
        const engine::GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(std::string_view path) {
        const engine::GameObject* object = Find(path);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + std::string(path) + ">";
    }

    // A tap on the middle of the object.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        ASSERT_TRUE(object) << path;
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Send(engine::InputEvent::PointerDown(0, centre));
        Send(engine::InputEvent::PointerUp(0, centre));
    }
    void Type(std::string text) { Send(engine::InputEvent::TextInput(std::move(text))); }
    // Press at the first screen point, move through the others, release at the last.
    void Drag(const std::vector<engine::Vec2>& points) {
        Send(engine::InputEvent::PointerDown(0, points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) Send(engine::InputEvent::PointerMove(0, points[i]));
        Send(engine::InputEvent::PointerUp(0, points.back()));
    }
    void Press(engine::Key key) { Send(engine::InputEvent::KeyDown(key)); }

    // Draws the screen as it is now into a PNG.
    void Screenshot(const std::filesystem::path& file) {
        ASSERT_TRUE(_renderer) << "no headless screen";
        _renderer->RenderFrame();
        const engine::Status saved = _platform->Backend().SaveScreenshot(file);
        ASSERT_TRUE(saved) << saved.Message();
    }

private:
    void Send(engine::InputEvent event) {
        _input.Enqueue(std::move(event));
        Frames(1);
    }
    static std::unique_ptr<engine::AudioController> SilentAudio(engine::NullAudioDevice*& speakers) {
        auto device = std::make_unique<engine::NullAudioDevice>();
        speakers = device.get();
        return std::make_unique<engine::AudioController>(std::move(device));
    }

    engine::World _world;
    engine::FrameDriver _driver{_world, kStep};
    engine::InputSystem _input{_world};
    engine::EventSystem _events{_world, _input};
    engine::ContactSystem2D _contacts{_world};
    engine::NullAudioDevice* _speakers = nullptr;
    std::unique_ptr<engine::AudioController> _audio = SilentAudio(_speakers);
    std::unique_ptr<engine::SdlPlatform> _platform;
    std::unique_ptr<engine::RenderSystem> _renderer;
};

} // namespace e2e
