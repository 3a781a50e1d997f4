#pragma once
// Three impact effects of a punch flurry: StartEffect01 .. 03 show effect01 .. 03, each hidden
// again 3 seconds later (EndEffect01 .. 03). The starts may come from animation events of the
// same names.
#include <array>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class InfinityPunchEffect final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr float kShowSeconds = 3.0f;

    void StartEffect01() { StartEffect(0); }
    void StartEffect02() { StartEffect(1); }
    void StartEffect03() { StartEffect(2); }
    void EndEffect01() { Show(effect01, false); }
    void EndEffect02() { Show(effect02, false); }
    void EndEffect03() { Show(effect03, false); }
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    engine::Handle<engine::GameObject> effect01;
    engine::Handle<engine::GameObject> effect02;
    engine::Handle<engine::GameObject> effect03;

private:
    void StartEffect(int index);
    static void Show(const engine::Handle<engine::GameObject>& effect, bool shown);
};

} // namespace game
