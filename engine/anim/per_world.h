#pragma once
// State of a motion system (tweens, animators, particles) that belongs to the current World and
// is ticked once per frame in its Animation phase. The state lives inside the World's hook, so
// it dies with that World and the next World starts clean (tests make one World per case).
#include <memory>

#include "engine/core/world.h"

namespace engine {

template <typename State>
class PerWorld {
public:
    // The current World's state, created and hooked on first use.
    static State& Get() {
        if (std::shared_ptr<State> existing = Slot().lock()) return *existing;
        auto fresh = std::make_shared<State>();
        Slot() = fresh;
        World::Current().AddHook(FramePhase::Animation, [fresh] { fresh->Tick(); });
        return *fresh;
    }
    // The state when the current World already has one (never creates; safe in teardown).
    static State* Find() { return Slot().lock().get(); }

private:
    static std::weak_ptr<State>& Slot() {
        static std::weak_ptr<State> slot;
        return slot;
    }
};

} // namespace engine
