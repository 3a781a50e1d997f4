/*
 * Stores the last wish in one process-wide state and hands it to the installed switch, both when
 * the wish changes and when a switch arrives, so the two calls may come in either order.
 */
#include "engine/platform/screen_sleep.h"

#include <utility>

namespace engine {
namespace {

struct SleepState {
    bool neverSleep = false;
    ScreenSleep::Switch platformSwitch;
};

SleepState& Sleep() {
    static SleepState state;
    return state;
}

} // namespace

void ScreenSleep::SetNeverSleep(bool neverSleep) {
    Sleep().neverSleep = neverSleep;
    if (Sleep().platformSwitch) Sleep().platformSwitch(neverSleep);
}

bool ScreenSleep::NeverSleep() { return Sleep().neverSleep; }

void ScreenSleep::SetSwitch(Switch platformSwitch) {
    Sleep().platformSwitch = std::move(platformSwitch);
    if (Sleep().platformSwitch) Sleep().platformSwitch(Sleep().neverSleep);
}

} // namespace engine
