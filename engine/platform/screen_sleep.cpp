#include "engine/platform/screen_sleep.h"

#include <utility>

namespace engine {
namespace {

struct SleepState {
    bool neverSleep = false;
    ScreenSleep::Switch platformSwitch;
};

SleepState& State() {
    static SleepState state;
    return state;
}

} // namespace

void ScreenSleep::SetNeverSleep(bool neverSleep) {
    State().neverSleep = neverSleep;
    if (State().platformSwitch) State().platformSwitch(neverSleep);
}

bool ScreenSleep::NeverSleep() { return State().neverSleep; }

void ScreenSleep::SetSwitch(Switch platformSwitch) {
    State().platformSwitch = std::move(platformSwitch);
    if (State().platformSwitch) State().platformSwitch(State().neverSleep);
}

} // namespace engine
