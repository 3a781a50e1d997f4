/*
 * Tracks whether text entry is on and forwards changes to the installed switch; Start calls it
 * even when already active, so a new rectangle gets through, while Stop acts only if entry was
 * active.
 */
#include "engine/platform/text_input.h"

#include <utility>

namespace engine {

namespace {
struct State {
    bool active = false;
    TextInput::Switch platformSwitch;
};
State& Get() {
    static State state;
    return state;
}
} // namespace

void TextInput::Start(const Rect& screenRect) {
    Get().active = true;
    if (Get().platformSwitch) Get().platformSwitch(true, screenRect);
}

void TextInput::Stop() {
    if (!Get().active) return;
    Get().active = false;
    if (Get().platformSwitch) Get().platformSwitch(false, {});
}

bool TextInput::IsActive() { return Get().active; }

void TextInput::SetSwitch(Switch platformSwitch) { Get().platformSwitch = std::move(platformSwitch); }

} // namespace engine
