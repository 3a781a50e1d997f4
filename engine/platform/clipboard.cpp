#include "engine/platform/clipboard.h"

#include <utility>

namespace engine {
namespace {

struct ClipboardState {
    std::string own;
    Clipboard::Platform platform;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

} // namespace

void Clipboard::SetText(std::string_view text) {
    State().own = std::string(text);
    if (State().platform.set) State().platform.set(State().own);
}

std::string Clipboard::Text() { return State().platform.get ? State().platform.get() : State().own; }

void Clipboard::SetPlatform(Platform platform) { State().platform = std::move(platform); }

} // namespace engine
