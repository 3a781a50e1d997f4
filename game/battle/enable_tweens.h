#pragma once
// A group of tween animations restarted together: when created it collects every tween
// animation among its object's descendants (itself included). SetPosition sends the tween of an
// id to a point with a number on `_text`, then restarts them all (a flying damage number).
#include <string_view>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class Text;
class TweenAnimation;
}

namespace game {

class EnableTweens final : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Handle<engine::Text> _text;

    void Restart();
    void SetPosition(std::string_view id, engine::Vec3 point, long long damage);
    // The first tween with `id`, or null.
    engine::TweenAnimation* GetTween(std::string_view id) const;
    // The animation event "Restart" restarts the group.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::TweenAnimation>> _tweens;
};

} // namespace game
