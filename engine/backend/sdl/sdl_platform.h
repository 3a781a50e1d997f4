#pragma once
// The SDL2 platform: the window (or a headless software screen), the render backend and the
// event pump. Headless mode uses SDL's dummy video driver and the software renderer, so it runs
// on machines without a display (tests, scripted runs, screenshots).
//
//   auto platform = SdlPlatform::Create({.mode = PlatformMode::Window});
//   platform.Value()->SetEventHandler([](const PlatformEvent& e) { /* input queue */ });
//   while (platform.Value()->PumpEvents()) { world.Step(dt); platform.Value()->Backend().Present(); }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/frame_pacer.h"
#include "engine/core/status.h"
#include "engine/platform/platform_event.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_backend.h"

namespace engine {

enum class PlatformMode { Window, Headless };

// Where the window stands on the desktop, in desktop coordinates, and whether it fills it.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowGeometry&) const = default;
};

struct PlatformSettings {
    PlatformMode mode = PlatformMode::Headless;
    std::string title = "Idle Merge";
    int windowWidth = 450;                    // initial window size (portrait)
    int windowHeight = 800;
    std::optional<std::filesystem::path> fontPath;      // regular face; searched when unset
    std::optional<std::filesystem::path> boldFontPath;  // falls back to the regular face
    bool vsync = true;
    PixelImage icon;                          // the window's icon; none when empty
    // The window's place from an earlier run; ignored (centred) when it lies on no display.
    std::optional<WindowGeometry> geometry;
};

class SdlRenderBackend;

class SdlPlatform {
public:
    // Fails with a message for the user (no display: says so and suggests --headless; no font).
    static Result<std::unique_ptr<SdlPlatform>> Create(const PlatformSettings& settings);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    RenderBackend& Backend();
    PlatformMode Mode() const { return _mode; }

    using EventHandler = std::function<void(const PlatformEvent&)>;
    // Receives every pointer, key and text event the pump reads (and Quit).
    void SetEventHandler(EventHandler handler) { _handler = std::move(handler); }
    // Reads pending events and forwards them; false once the window was closed.
    bool PumpEvents();
    bool QuitRequested() const { return _quit; }

    // F11 and Alt+Enter switch between the window and the desktop's full screen (the keys do
    // not reach the game).
    void ToggleFullscreen();
    // The window's place to remember: its last windowed position and size, and whether it is
    // full screen now. Nothing headless.
    std::optional<WindowGeometry> Geometry() const;

    // Whether the window has the focus, is only seen, or is minimised or hidden (headless:
    // focused).
    Visibility WindowVisibility() const;

    // Monotonic seconds, for the frame loop's pacing.
    double Seconds() const;
    // Sleeps until `seconds` on that clock or until an event arrives, whichever comes first.
    void WaitUntil(double seconds) const;

private:
    SdlPlatform() = default;
    void Forward(const PlatformEvent& event);
    void RememberWindowedPlace();

    PlatformMode _mode = PlatformMode::Headless;
    struct Sdl;
    std::unique_ptr<Sdl> _sdl;
    EventHandler _handler;
    bool _quit = false;
    WindowGeometry _windowed; // the last windowed place (kept while full screen)
};

} // namespace engine
