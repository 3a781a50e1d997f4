#pragma once
// The executable's frame loop. Window mode: frames at the target frame rate with the measured
// time step until the window closes (or --seconds of game time pass). Headless: fixed steps for
// --seconds, rendering only when a screenshot is due.
#include <memory>

#include "app/options.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/world.h"

class GameLoop {
public:
    GameLoop(engine::World& world, const AppOptions& options);

    // Runs to the end; the exit code for main (0 fine, 1 a failure printed to stderr).
    int Run();

    // Where platform events go (the input layer connects here).
    void SetEventHandler(engine::SdlPlatform::EventHandler handler) { _handler = std::move(handler); }

private:
    int RunWindow(engine::SdlPlatform& platform);
    int RunHeadless(engine::SdlPlatform* platform);
    // Writes every screenshot due at the current game time; false (and a message) on failure.
    bool TakeDueScreenshots(engine::SdlPlatform* platform);

    engine::World& _world;
    const AppOptions& _options;
    engine::SdlPlatform::EventHandler _handler;
    std::size_t _nextScreenshot = 0;
};
