#pragma once
// The executable's frame loop. Window mode: fixed logic steps that keep up with real time (or
// one --step a frame), drawn at the frame rate while focused, a few frames a second while
// another window has the focus and not at all while minimised (engine::FramePacer), until the
// window closes or --seconds have passed. Headless:
// fixed steps while --seconds, a pending screenshot or a script last, drawing only the frames
// that are photographed. Platform events and scripts go into the input queue. For the whole
// run it keeps the interface's event system, the trigger contacts and the audio controller
// (the speakers in the window, the silent device headless or when none opens). A window run
// keeps the window's place in the data folder and may go quiet while minimised.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/audio/audio_controller.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/script/script_player.h"

class GameLoop {
public:

    GameLoop(engine::World& world, const AppOptions& options) : _world(world), _options(options) {}

    // Runs once the platform, the input and the audio are up, before the first frame (the
    // game registers itself and loads its first scene there). A failure ends the run with
    // code 2 and its message.
    void SetStartUp(std::function<engine::Status()> startUp) { _startUp = std::move(startUp); }

    // Asked when the window is minimised: whether the player wants silence meanwhile (the game
    // itself runs on).
    void SetQuietWhenMinimized(std::function<bool()> wanted) { _quietWhenMinimized = std::move(wanted); }

    // The window's icon (a window run only).
    void SetWindowIcon(engine::PixelImage icon) { _windowIcon = std::move(icon); }

    // Runs after every frame with its step; returns the seconds that passed meanwhile without
    // frames (the autoplayer's nights away), which count towards --seconds.
    void SetAfterFrame(std::function<double(double)> afterFrame) { _afterFrame = std::move(afterFrame); }

    // The scripted session to play (read and checked by the caller before the run).
    void SetScript(engine::Script script) { _scriptToPlay = std::move(script); }

    // Runs to the end; the exit code for main (0 fine, 1 a failure already printed to stderr,
    // 2 a start-up refused).
    int Run();

private:
    int RunWindow(engine::SdlPlatform& platform);
    int RunHeadless();
    // One frame of `step` seconds; counts run time like the fixed-step driver (real time while
    // the game is paused, so a run always ends).
    void Step(double step);
    // Writes every screenshot due by now; false (and a message) when one cannot be written.
    bool TakeDueScreenshots();
    engine::Status Screenshot(const std::string& file);
    bool ScriptRunning() const { return _script && !_script->Finished(); }
    // --seconds have passed, or a quit or stop signal came.
    bool Finished() const;
    bool ScriptFailed() const;
    // Logs each change of the active scene, so a run's log tells where it went.
    void LogSceneChange();
    void OnMinimized(bool minimized);
    static std::filesystem::path PlacementFile();

    engine::World& _world;
    const AppOptions& _options;
    std::unique_ptr<engine::SdlPlatform> _platform;
    std::unique_ptr<engine::RenderSystem> _renderer;
    std::optional<engine::Script> _scriptToPlay;
    engine::PixelImage _windowIcon;
    std::unique_ptr<engine::ScriptPlayer> _script;
    std::unique_ptr<engine::AudioController> _audio;
    std::function<engine::Status()> _startUp;
    std::function<double(double)> _afterFrame;
    std::string _sceneName;
    long long _frames = 0;
    std::vector<ScreenshotRequest> _screenshots; // by time
    std::size_t _nextScreenshot = 0;
    double _elapsed = 0;
    std::function<bool()> _quietWhenMinimized;
    bool _mutedWhileMinimized = false;
};
