/*
 * Keeps one process-wide copy of the last text set and passes each new text on to an installed
 * setter; a read takes the platform getter's answer if there is one, otherwise that copy.
 */
#include "engine/platform/clipboard.h"

#include <utility>

namespace engine {
namespace {

struct ClipboardState {
    std::string own;
    Clipboard::Platform platform;
};

ClipboardState& Board() {
    static ClipboardState state;
    return state;
}

} // namespace

void Clipboard::SetText(std::string_view text) {
    Board().own = std::string(text);
    if (Board().platform.set) Board().platform.set(Board().own);
}

std::string Clipboard::Text() { return Board().platform.get ? Board().platform.get() : Board().own; }

void Clipboard::SetPlatform(Platform platform) { Board().platform = std::move(platform); }

} // namespace engine
