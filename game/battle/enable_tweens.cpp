/*
 * Collects the tweens once on waking and replays them as a group. Tweens added later do not join,
 * and ones destroyed since are skipped through their handles.
 */
#include "game/battle/enable_tweens.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"

namespace game {

void EnableTweens::Awake() {
    for (engine::TweenAnimation* tween : gameObject()->GetComponentsInChildren<engine::TweenAnimation>(true)) _tweens.emplace_back(tween);
}

void EnableTweens::Restart() {
    for (const auto& tween : _tweens)
        if (engine::TweenAnimation* t = tween.Get()) t->Restart();
}

engine::TweenAnimation* EnableTweens::GetTween(std::string_view id) const {
    for (const auto& tween : _tweens)
        if (engine::TweenAnimation* t = tween.Get(); t && t->Id() == id) return t;
    return nullptr;
}

// An unknown id changes nothing, not even the text. Otherwise the new end point is built into the
// one tween before the whole group restarts, so the others play along with it.
void EnableTweens::SetPosition(std::string_view id, engine::Vec3 point, long long damage) {
    engine::TweenAnimation* tween = GetTween(id);
    if (!tween) return;
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(damage));
    tween->SetEndValue(point);
    tween->Rebuild();
    Restart();
}

void EnableTweens::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "Restart") Restart();
}

} // namespace game
