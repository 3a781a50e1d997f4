#pragma once
// The executable's frame loop. Window mode: frames paced to the target frame rate with the
// measured time step (or --step), until the window closes or --seconds have passed. Headless:
// fixed steps while --seconds, a pending screenshot or a script last, drawing only the frames
// that are photographed. Platform events and scripts go into the input queue.
#include <cstddef>
#include <memory>

#include "app/options.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/script/script_player.h"

class GameLoop {
public:
    GameLoop(engine::World& world, const AppOptions& options) : _world(world), _options(options) {}

    // Runs to the end; the exit code for main (0 fine, 1 a failure already printed to stderr).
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
    bool ScriptFailed() const;

    engine::World& _world;
    const AppOptions& _options;
    std::unique_ptr<engine::SdlPlatform> _platform;
    std::unique_ptr<engine::RenderSystem> _renderer;
    std::unique_ptr<engine::ScriptPlayer> _script;
    std::vector<ScreenshotRequest> _screenshots; // by time
    std::size_t _nextScreenshot = 0;
    double _elapsed = 0;
};
