/*
 * Starts SDL and its helper libraries, builds the screen for window or headless mode, and
 * translates SDL's events into the engine's. Create sets things up in dependency order and hands
 * the handles to one Sdl struct, whose destructor takes them down again, also when Create fails
 * halfway. PumpEvents then maps positions to the logical screen and passes events to the handler.
 * The windowed place is tracked on the side from window events, so that it outlasts a spell in
 * full screen.
 */
#include "engine/backend/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/backend/sdl/sdl_surface.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/screen_sleep.h"
#include "engine/platform/text_input.h"
#include "engine/render/screen.h"

namespace engine {

// Owns the raw SDL handles. The null pointers and the three flags record how far Create got, so
// the destructor undoes just the steps that succeeded.
struct SdlPlatform::Sdl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // headless screen
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;    // window mode: the logical screen
    std::unique_ptr<SdlRenderBackend> backend;
    bool ttf = false;
    bool image = false;
    bool sdl = false;

    ~Sdl() {
        // The text input switch holds a pointer to this struct, so the hooks are taken out before
        // anything they use goes away.
        TextInput::SetSwitch(nullptr);
        ScreenSleep::SetSwitch(nullptr);
        Clipboard::SetPlatform({});
        // The backend goes before the renderer and texture it was given, and before TTF_Quit,
        // because it owns the fonts.
        backend.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (image) IMG_Quit();
        if (ttf) TTF_Quit();
        if (sdl) SDL_Quit();
    }

    // Window coordinates -> screen points of the logical screen.
    Vec2 ToScreen(float windowX, float windowY) const {
        // Without a window there is no letterbox or pixel density to undo; the position is already
        // on the logical screen.
        if (!window) return Screen::FromTarget({windowX, windowY});
        int w = 0, h = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        // On a high-density display the renderer has more pixels than the window has units: a
        // window 500 wide with an output of 1000 gives 2. A zero size falls back to 1 to avoid
        // dividing by it.
        const float sx = w > 0 ? static_cast<float>(outW) / static_cast<float>(w) : 1.0f;
        const float sy = h > 0 ? static_cast<float>(outH) / static_cast<float>(h) : 1.0f;
        const Rect box = backend->LetterboxRect();
        // Renderer pixels per logical pixel. With sx 2, a box at x 100 that is 800 wide and a
        // logical width of 400, the scale is 2, and window x 150 becomes (300 - 100) / 2 = 100.
        const float scale = box.width / Screen::Width();
        return Screen::FromTarget({(windowX * sx - box.x) / scale, (windowY * sy - box.y) / scale});
    }

    // Screen points -> window coordinates (for the IME's candidate window).
    SDL_Rect ToWindow(const Rect& screen) const {
        const Rect onTarget = Screen::ToTarget(screen);
        if (!window)
            return {static_cast<int>(onTarget.x), static_cast<int>(onTarget.y), static_cast<int>(onTarget.width), static_cast<int>(onTarget.height)};
        int w = 0, h = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        // The inverse of the ratio in ToScreen. With the same numbers it is 0.5, so scale is 1 and
        // logical x 100 goes back to 50 + 100 = 150.
        const float sx = outW > 0 ? static_cast<float>(w) / static_cast<float>(outW) : 1.0f;
        const Rect box = backend->LetterboxRect();
        const float scale = box.width / Screen::Width() * sx;
        return {static_cast<int>(box.x * sx + onTarget.x * scale), static_cast<int>(box.y * sx + onTarget.y * scale),
                static_cast<int>(onTarget.width * scale), static_cast<int>(onTarget.height * scale)};
    }
};

namespace {

bool IsFullscreenKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_F11) return true;
    // KMOD_ALT covers both Alt keys. Enter without Alt is left to the game.
    return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

// Escape and Android's back button share one key, as do the two Enter keys. Other keys come out as
// Unknown and are still forwarded.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_SPACE: return Key::Space;
    default: return Key::Unknown;
    }
}

// SDL counts left, middle, right as 1, 2, 3; here they are 0, 1, 2. Extra buttons count as the
// left one.
int ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_MIDDLE: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    default: return 0;
    }
}

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

constexpr const char* kNoDisplay = "no display to open a window on";

// A desktop Linux session names its display; without one SDL would fall back to an invisible
// driver. SDL_VIDEODRIVER set by the user is trusted (a console with KMSDRM).
bool DesktopDisplayMissing() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto unset = [](const char* name) {
        // A variable that is set but empty counts as unset.
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    return unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

void SetWindowIcon(SDL_Window* window, const PixelImage& icon) {
    if (icon.IsEmpty()) return;
    SDL_Surface* surface = SdlSurface::Wrap(icon); // SDL copies the pixels
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// A remembered place is used only when its middle lies on a display that exists now, at a size
// that makes sense.
std::optional<WindowGeometry> OnSomeDisplay(const std::optional<WindowGeometry>& place) {
    constexpr int kSmallest = 200;
    if (!place || place->width < kSmallest || place->height < kSmallest) return std::nullopt;
    // A window 450 wide at x -200 has its middle at 25 and passes on a display starting at 0; at x
    // -300 the middle is -75 and the place is dropped.
    const SDL_Point middle{place->x + place->width / 2, place->y + place->height / 2};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        // Up to twice the display's size is accepted in both directions, which rejects sizes left
        // over from a much larger display.
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds) &&
            place->width <= bounds.w * 2 && place->height <= bounds.h * 2)
            return place;
    }
    return std::nullopt;
}

// Names of drivers that start without error yet show nothing. A null driver becomes an empty name
// and is not counted among them.
bool IsInvisibleDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

} // namespace

Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const PlatformSettings& settings) {
    using R = Result<std::unique_ptr<SdlPlatform>>;
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->_mode = settings.mode;
    // Made before the first step that can fail, so each early return below destroys the platform
    // and with it whatever was started.
    platform->_sdl = std::make_unique<Sdl>();
    Sdl& sdl = *platform->_sdl;

    const bool headless = settings.mode == PlatformMode::Headless;
    if (!headless && DesktopDisplayMissing())
        return R::Fail(std::string(kNoDisplay) + " (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless");
    // SDL chooses its video driver during SDL_Init, so this hint has to be in place before that
    // call.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER); // a headless platform earlier in the process set it
    // Read when a texture is created, so it must come before the screen texture, which is then
    // smoothed when scaled to the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's window surface goes straight to the window system; SDL would
    // otherwise put it through an OpenGL texture, which on a software rasteriser costs a core
    // of threads and tens of megabytes for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!headless) return R::Fail(SdlError(kNoDisplay) + "; run with --headless");
        return R::Fail(SdlError("cannot start SDL"));
    }
    sdl.sdl = true;
    // A successful SDL_Init does not prove there is a visible screen, so the chosen driver is
    // checked as well.
    if (!headless && IsInvisibleDriver(SDL_GetCurrentVideoDriver()))
        return R::Fail(std::string(kNoDisplay) + " (only the \"" + SDL_GetCurrentVideoDriver() + "\" video driver works); run with --headless");
    if (TTF_Init() != 0) return R::Fail(SdlError("cannot start SDL_ttf"));
    sdl.ttf = true;
    // IMG_Init returns a mask of the formats it has ready, not an error code, hence the test of
    // the PNG bit.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return R::Fail(SdlError("cannot start SDL_image"));
    sdl.image = true;

    // Looked up before the window is made, so a missing font ends the start without a window
    // flashing up.
    Result<FontFiles> fonts = FontLocator::Locate(settings.fontPath, settings.boldFontPath);
    if (!fonts) return R::Fail(fonts.Message());

    if (headless) {
        // The software renderer draws straight into this surface. The target texture stays null in
        // this mode, and the backend gets the surface instead.
        sdl.surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        sdl.renderer = sdl.surface ? SDL_CreateSoftwareRenderer(sdl.surface) : nullptr;
        if (!sdl.renderer) return R::Fail(SdlError("cannot create the software renderer"));
    } else {
        const std::optional<WindowGeometry> place = OnSomeDisplay(settings.geometry);
        sdl.window = SDL_CreateWindow(settings.title.c_str(), place ? place->x : SDL_WINDOWPOS_CENTERED,
                                      place ? place->y : SDL_WINDOWPOS_CENTERED, place ? place->width : settings.windowWidth,
                                      place ? place->height : settings.windowHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                          (place && place->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!sdl.window) return R::Fail(SdlError("cannot open a window") + "; run with --headless");
        // Taken from the saved place rather than from the window, because a window opened in full
        // screen cannot tell its windowed size. The flag is cleared since Geometry reads the
        // current state itself.
        platform->_windowed = place.value_or(WindowGeometry{});
        platform->_windowed.fullscreen = false;
        // A centred window's position is known once SDL has placed it, so it is read back here.
        if (!place) platform->RememberWindowedPlace();
        SetWindowIcon(sdl.window, settings.icon);
        const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
        // If no accelerated renderer can be had, software is tried, without vsync. Both requests
        // ask for render targets because the frame is drawn into a texture first.
        if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl.renderer) return R::Fail(SdlError("cannot create a renderer"));
        sdl.target = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Screen::Width(), Screen::Height());
        if (!sdl.target) return R::Fail(SdlError("cannot create the screen texture"));
    }
    sdl.backend = std::make_unique<SdlRenderBackend>(sdl.renderer, sdl.target, std::make_unique<SdlFonts>(fonts.Value()), sdl.surface);

    // Text entry (and the on-screen keyboard) only while a text field asks for it.
    SDL_StopTextInput();
    // The pointer stays valid for the hook: the struct sits on the heap, so moving the platform's
    // pointer does not move it, and its destructor removes the hook.
    Sdl* raw = &sdl;
    TextInput::SetSwitch([raw](bool active, const Rect& screenRect) {
        if (!active) {
            SDL_StopTextInput();
            return;
        }
        // The rectangle is set before input starts, so the IME can open its candidate window
        // beside the field from the beginning.
        SDL_Rect where = raw->ToWindow(screenRect);
        SDL_SetTextInputRect(&where);
        SDL_StartTextInput();
    });
    ScreenSleep::SetSwitch([](bool neverSleep) { neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    if (settings.mode == PlatformMode::Window)
        Clipboard::SetPlatform({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                                [] {
                                    // SDL hands over memory that must be released with SDL_free,
                                    // so the text is copied first; null becomes an empty string.
                                    char* text = SDL_GetClipboardText();
                                    std::string copy = text ? text : "";
                                    SDL_free(text);
                                    return copy;
                                }});
    return platform;
}

// Defined here because destroying the unique_ptr needs the full definition of Sdl, which the
// header merely declares.
SdlPlatform::~SdlPlatform() = default;

RenderBackend& SdlPlatform::Backend() { return *_sdl->backend; }

// Events that arrive while no handler is set are dropped.
void SdlPlatform::Forward(const PlatformEvent& event) {
    if (_handler) _handler(event);
}

// In the switch, break leads to Forward and continue swallows the event. A quit does not stop the
// loop: the rest of the queue is still delivered, and from then on the result stays false.
bool SdlPlatform::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        PlatformEvent out;
        switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            out.type = PlatformEventType::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) continue; // the finger events carry it
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown : PlatformEventType::PointerUp;
            out.position = _sdl->ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.button = ButtonOf(e.button.button);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
            out.type = PlatformEventType::PointerMove;
            out.position = _sdl->ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            out.type = PlatformEventType::Wheel;
            // The precise values keep the fractions of a step that smooth wheels and touchpads
            // report.
            out.delta = {e.wheel.preciseX, e.wheel.preciseY};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // The mirror of the mouse checks above: between them, one press is not delivered both
            // as mouse and as finger.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) continue; // a mouse seen as touch
            out.type = e.type == SDL_FINGERDOWN ? PlatformEventType::PointerDown
                       : e.type == SDL_FINGERUP ? PlatformEventType::PointerUp
                                                : PlatformEventType::PointerMove;
            // Finger positions come as fractions from 0 to 1, so they are scaled to window units
            // before ToScreen: 0.5 across a window 450 wide is 225. Headless, the logical size
            // takes the window's place.
            int w = Screen::Width(), h = Screen::Height();
            if (_sdl->window) SDL_GetWindowSize(_sdl->window, &w, &h);
            out.position = _sdl->ToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            // 0 is the mouse; fingers count from 1.
            out.pointerId = static_cast<int>(e.tfinger.fingerId % 1000000) + 1;
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Handled here and not forwarded. Moves and resizes made while in full screen are
                // filtered out by the method itself.
                RememberWindowedPlace();
                continue;
            }
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.type = PlatformEventType::Minimized;
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.type = PlatformEventType::Restored;
            else continue;
            break;
        case SDL_KEYDOWN:
            if (IsFullscreenKey(e.key.keysym)) {
                // Repeats are ignored, or holding the key would flip the mode back and forth.
                if (e.key.repeat == 0) ToggleFullscreen();
                continue;
            }
            [[fallthrough]];
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
            out.key = KeyOf(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            break;
        case SDL_TEXTINPUT:
            out.type = PlatformEventType::TextInput;
            out.text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            out.type = PlatformEventType::TextEditing;
            // Text still being composed in an IME; the finished text arrives as SDL_TEXTINPUT.
            out.text = e.edit.text;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _sdl->backend->InvalidateLastFrame(); // the screen texture's pixels are gone
            continue;
        default: continue;
        }
        Forward(out);
    }
    return !_quit;
}

void SdlPlatform::ToggleFullscreen() {
    SDL_Window* window = _sdl->window;
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Has to happen before the switch, since afterwards the window reports its full-screen size.
    if (!full) RememberWindowedPlace();
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(SdlError("cannot switch full screen"));
}

void SdlPlatform::RememberWindowedPlace() {
    SDL_Window* window = _sdl->window;
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    // A full-screen, minimised or maximised window's size is not the one to come back to.
    if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    // The last values stay untouched when an earlier check returns, which is how the place
    // survives full screen.
    SDL_GetWindowPosition(window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(window, &_windowed.width, &_windowed.height);
}

std::optional<WindowGeometry> SdlPlatform::Geometry() const {
    SDL_Window* window = _sdl->window;
    if (!window) return std::nullopt;
    // Mixes remembered and current state: in full screen the result has the old windowed position
    // and size, with fullscreen true.
    WindowGeometry place = _windowed;
    place.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return place;
}

double SdlPlatform::Seconds() const {
    // The counter starts at an arbitrary point, so differences between two readings are what
    // carries meaning.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::WaitUntil(double seconds) const {
    // With 0.0042 seconds left the wait is 5 ms; a time already past returns at once. The null
    // event pointer below leaves an arriving event in the queue for PumpEvents.
    const double left = seconds - Seconds();
    if (left <= 0) return;
    // Whole milliseconds, rounded up: waking early would only mean a second wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
}

Visibility SdlPlatform::WindowVisibility() const {
    if (!_sdl->window) return Visibility::Focused;
    const Uint32 flags = SDL_GetWindowFlags(_sdl->window);
    // Tested before the focus flag, so a minimised window counts as hidden even if it still holds
    // the focus.
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return Visibility::Hidden;
    return flags & SDL_WINDOW_INPUT_FOCUS ? Visibility::Focused : Visibility::Unfocused;
}

} // namespace engine
