/*
 * Shows one of three punch effects when its animation event arrives and hides it again after a
 * fixed time. Events with other names are ignored.
 */
#include "game/battle/infinity_punch_effect.h"

#include "engine/core/game_object.h"

namespace game {

void InfinityPunchEffect::Show(const engine::Handle<engine::GameObject>& effect, bool shown) {
    if (engine::GameObject* e = effect.Get()) e->SetActive(shown);
}

// The index must be 0, 1 or 2, as it selects the array entry unchecked.
void InfinityPunchEffect::StartEffect(int index) {
    const std::array<const engine::Handle<engine::GameObject>*, 3> effects{&effect01, &effect02, &effect03};
    Show(*effects[static_cast<std::size_t>(index)], true);
    // Each start hides its effect 3 seconds later, even when a newer start showed it again.
    switch (index) {
    // Started at 0 s and again at 2 s, the effect is hidden at 3 s.
    case 0: RunAfter(kShowSeconds, [this] { EndEffect01(); }); break;
    case 1: RunAfter(kShowSeconds, [this] { EndEffect02(); }); break;
    default: RunAfter(kShowSeconds, [this] { EndEffect03(); }); break;
    }
}

void InfinityPunchEffect::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "StartEffect01") StartEffect01();
    else if (event.name == "StartEffect02") StartEffect02();
    else if (event.name == "StartEffect03") StartEffect03();
}

} // namespace game
