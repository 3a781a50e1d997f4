/*
 * Drives one run of the game from platform set-up to tear-down and turns the way it ended into an
 * exit code. Run builds the input, contact, rendering, script and audio parts, calls the start-up
 * callback, then hands control to RunWindow or RunHeadless. Both loops advance the world through
 * Step, which also moves the _elapsed clock that screenshots and --seconds are measured against.
 * After each step they write the screenshots that have come due and look for a script error. Stop
 * signals are polled between steps, so the tear-down at the end of Run still happens, in an order
 * its parts depend on.
 */
#include "app/game_loop.h"

#include <algorithm>
#include <cstdio>

#include "app/stop_signals.h"
#include "app/window_placement.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/core/application.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/platform_input_bridge.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/event_system.h"

namespace {
constexpr double kDefaultStep = 1.0 / 60.0;
// Stalls shorter than this are not worth a line in the log.
constexpr double kReportedDrop = 0.5;

// Falls through to the silent device when no speakers open, so the audio controller gets a device
// either way and a missing sound card does not end the run.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice(bool window) {
    if (window) {
        if (auto speakers = engine::SdlAudioDevice::Open()) return speakers;
        engine::Log::Info("no audio device: the game runs silent");
    }
    return std::make_unique<engine::NullAudioDevice>();
}
} // namespace

int GameLoop::Run() {
    // Before the platform: SDL leaves handlers in place that are already there, and its own
    // would turn the signals into quit events that a headless run never pumps.
    const StopSignals stop;
    _screenshots = _options.screenshots;
    // TakeDueScreenshots walks this list once with an index that only moves forward, so it has to
    // be in time order. The stable sort keeps requests for the same second in the order they were
    // given.
    std::stable_sort(_screenshots.begin(), _screenshots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.atSeconds < b.atSeconds; });

    engine::InputSystem input(_world);
    engine::PlatformInputBridge bridge(input);
    // Without the event system no button reacts; without the contacts no projectile lands.
    engine::EventSystem events(_world, input);
    // Nothing below calls this object: it is held for its lifetime, so it must stay a local of Run
    // that outlives both loops.
    engine::ContactSystem2D contacts(_world);
    const bool window = !_options.headless;
    // A headless run without pictures needs no platform at all.
    if (window || !_screenshots.empty() || _scriptToPlay) {
        engine::PlatformSettings settings;
        settings.mode = window ? engine::PlatformMode::Window : engine::PlatformMode::Headless;
        settings.icon = _windowIcon;
        if (window) settings.geometry = WindowPlacement::Load(PlacementFile());
        auto created = engine::SdlPlatform::Create(settings);
        if (!created) {
            std::fprintf(stderr, "idlemerge: %s\n", created.Message().c_str());
            return 1;
        }
        _platform = std::move(created.Value());
        // The handler keeps a reference to the local bridge, which holds because _platform is
        // reset before Run returns. It can fire before _audio exists, a case OnMinimized checks
        // for.
        _platform->SetEventHandler([this, &bridge](const engine::PlatformEvent& e) {
            if (e.type == engine::PlatformEventType::Minimized || e.type == engine::PlatformEventType::Restored)
                OnMinimized(e.type == engine::PlatformEventType::Minimized);
            bridge.Forward(e);
        });
        // The window's loop draws when its pacer says so, a headless run what it photographs.
        _renderer = std::make_unique<engine::RenderSystem>(_world, _platform->Backend(), engine::RenderSystem::Schedule::OnDemand);
    }
    // Textures hold what is drawn, so sprites keep their pixels packed; a run that never draws
    // keeps none (sizes only).
    engine::SpriteProvider::SetPixels(_platform ? engine::SpritePixels::Packed : engine::SpritePixels::None);
    if (_scriptToPlay) {
        // The script takes its pictures through Screenshot, so a failed one is returned to the
        // player as a Status instead of ending the loop directly.
        _script = std::make_unique<engine::ScriptPlayer>(_world, std::move(*_scriptToPlay),
                                                         [this](const std::string& file) { return Screenshot(file); });
        _scriptToPlay.reset();
    }
    _audio = std::make_unique<engine::AudioController>(OpenAudioDevice(window));
    // A refused start-up leaves this 2 in place and still goes through the tear-down below.
    int code = 2;
    if (engine::Status started = _startUp ? _startUp() : engine::Status::Ok(); !started) {
        std::fprintf(stderr, "idlemerge: %s\n", started.Message().c_str());
    } else {
        LogSceneChange();
        // A signal that came during start-up skips the loop altogether; the 0 chosen here is then
        // replaced just below.
        code = StopSignals::Received() == 0 ? (window ? RunWindow(*_platform) : RunHeadless()) : 0;
        if (const int signal = StopSignals::Received()) {
            engine::Log::Info(std::string("stopped by ") + StopSignals::Name(signal) + " after frame " + std::to_string(_frames));
            // The shell convention for a run ended by a signal: signal 15 gives 143.
            code = 128 + signal;
        }
    }
    // The geometry has to be read while the platform still exists. Failing to save it is logged
    // and leaves the exit code alone.
    if (window) {
        if (const auto place = _platform->Geometry()) {
            if (engine::Status saved = WindowPlacement::Save(PlacementFile(), *place); !saved)
                engine::Log::Warning("the window's place is not kept: " + saved.Message());
        }
    }
    _script.reset();
    _audio.reset(); // before the platform, which shuts SDL down
    // The renderer was built on the platform's backend, so it goes first.
    _renderer.reset();
    _platform.reset();
    return code;
}

void GameLoop::Step(double step) {
    // Run time follows the game clock where that moved and falls back to the step where it stood
    // still. With a step of 0.02 a paused frame still adds 0.02, otherwise --seconds would never
    // be reached. Seconds returned by _afterFrame come on top, so a single frame can jump past the
    // end or past several screenshots.
    const double before = engine::Time::GameTime();
    _world.Step(step);
    ++_frames;
    LogSceneChange();
    const double advanced = engine::Time::GameTime() - before;
    _elapsed += advanced > 0 ? advanced : step;
    if (_afterFrame) _elapsed += _afterFrame(step);
}

int GameLoop::RunHeadless() {
    const double step = _options.step.value_or(kDefaultStep);
    const double seconds = _options.seconds.value_or(0);
    constexpr double kEpsilon = 1e-9;
    // The tolerance absorbs rounding: ten frames of 0.1 add up to 0.9999999999999999, and without
    // it --seconds 1 would run an eleventh. With no --seconds, screenshot or script the loop runs
    // no frame at all.
    while ((_elapsed < seconds - kEpsilon || _nextScreenshot < _screenshots.size() || ScriptRunning()) &&
           !engine::Application::QuitRequested() && StopSignals::Received() == 0) {
        Step(step);
        if (!TakeDueScreenshots() || ScriptFailed()) return 1;
    }
    return 0;
}

int GameLoop::RunWindow(engine::SdlPlatform& platform) {
    // The logic runs in fixed steps that keep up with real time (or one --step a frame, so a
    // run replays); the pacer decides how often to draw and how long to sleep.
    engine::FramePacer::Settings settings;
    settings.logicStep = _options.step.value_or(kDefaultStep);
    settings.lockstep = _options.step.has_value();
    engine::FramePacer pacer(settings, platform.Seconds());
    double dropped = 0;
    while (platform.PumpEvents()) {
        const engine::FramePacer::Frame frame =
            pacer.Tick(platform.Seconds(), engine::Time::FrameRate(), platform.WindowVisibility());
        // A frame may owe several steps or none. The checks sit inside the loop so that a run ends
        // on the exact step, and screenshots come before Finished so that one due at the final
        // second is still written. Unlike the headless loop, later screenshots or an unfinished
        // script do not prolong the run.
        for (int i = 0; i < frame.steps; ++i) {
            Step(pacer.LogicStep());
            if (!TakeDueScreenshots() || ScriptFailed()) return 1;
            if (Finished()) return 0;
        }
        if (frame.draw) {
            _renderer->RenderFrame();
            platform.Backend().Present();
        }
        // DroppedSeconds is a running total, so it is compared with the total last reported. From
        // 0, a total of 0.4 stays quiet, 0.6 is logged, and the next line needs more than 1.1.
        if (pacer.DroppedSeconds() > dropped + kReportedDrop) {
            engine::Log::Info("the game stalled: " + std::to_string(pacer.DroppedSeconds() - dropped) + " s of real time skipped");
            dropped = pacer.DroppedSeconds();
        }
        platform.WaitUntil(pacer.NextDue());
    }
    return 0;
}

bool GameLoop::Finished() const {
    if (_options.seconds && _elapsed >= *_options.seconds) return true;
    return engine::Application::QuitRequested() || StopSignals::Received() != 0;
}

std::filesystem::path GameLoop::PlacementFile() { return engine::Paths::DataDir() / WindowPlacement::kFileName; }

void GameLoop::OnMinimized(bool minimized) {
    if (!_audio) return;
    // The flag remembers that the mute came from here. Restoring lifts just that mute, even if the
    // preference changed meanwhile, and leaves the sound alone when minimising had not muted it.
    if (minimized && _quietWhenMinimized && _quietWhenMinimized()) {
        _audio->SetMuted(true);
        _mutedWhileMinimized = true;
    } else if (!minimized && _mutedWhileMinimized) {
        _audio->SetMuted(false);
        _mutedWhileMinimized = false;
    }
}

engine::Status GameLoop::Screenshot(const std::string& file) {
    // A headless run with neither screenshots nor a script creates no renderer.
    if (!_renderer) return engine::Status::Fail("no screen to photograph");
    _renderer->RenderPrepared();
    engine::Status saved = _renderer->Backend().SaveScreenshot(file);
    if (saved) engine::Log::Info("screenshot " + file);
    return saved;
}

bool GameLoop::TakeDueScreenshots() {
    constexpr double kEpsilon = 1e-9;
    while (_nextScreenshot < _screenshots.size() && _screenshots[_nextScreenshot].atSeconds <= _elapsed + kEpsilon) {
        // The index moves on before the picture is taken, so a request is tried once. The loop
        // goes on until the next request lies in the future, since one step can make several due.
        const ScreenshotRequest& request = _screenshots[_nextScreenshot++];
        if (engine::Status saved = Screenshot(request.file); !saved) {
            std::fprintf(stderr, "idlemerge: %s\n", saved.Message().c_str());
            return false;
        }
    }
    return true;
}

void GameLoop::LogSceneChange() {
    const std::string& active = engine::SceneManager::ActiveSceneName();
    if (active == _sceneName) return;
    _sceneName = active;
    engine::Log::Info("scene \"" + active + "\" after frame " + std::to_string(_frames));
}

// Prints the error every time it returns true; both loops return at once, so it appears once. It
// reads _options.script without a check, so a script may only be set when that option is present.
bool GameLoop::ScriptFailed() const {
    if (!_script || _script->Error().empty()) return false;
    std::fprintf(stderr, "idlemerge: %s: %s\n", _options.script->c_str(), _script->Error().c_str());
    return true;
}
