/*
 * Turns a numbered series of sprites into an animator state. Create puts a renderer and an
 * animator on a new object, with FrameCount giving the length of the series. State makes the pose
 * callback, which maps the state's progress to a frame number and passes that frame's path to
 * Show.
 */
#include "game/scenes/effect_frames.h"

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/art_paths.h"

namespace game {

int EffectFrames::FrameCount(std::string_view family) {
    for (const ArtPaths::EffectFamily& effect : ArtPaths::kEffects)
        if (effect.name == family) return effect.frames;
    return 1;
}

void EffectFrames::Show(engine::GameObject& object, const std::string& path) {
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (const engine::SpritePtr& current = renderer->Sprite(); current && current->Path() == path) return;
    renderer->SetSprite(path);
}

engine::AnimationState EffectFrames::State(std::string stateName, std::string_view family, int frames, float seconds,
                                           Repeat repeat) {
    engine::AnimationState state(std::move(stateName), seconds);
    if (repeat == Repeat::Loop) state.Looping();
    // The family is copied into a string because the callback outlives this call, and the
    // characters behind the view may not.
    state.Posed([family = std::string(family), frames](engine::GameObject& object, float progress) {
        // With 4 frames, progress 0.5 gives frame 2, and progress 1 gives 4, which is held at 3.
        // The count has to be at least 1, or the upper bound would fall below the lower one.
        const int frame = std::clamp(static_cast<int>(progress * static_cast<float>(frames)), 0, frames - 1);
        Show(object, ArtPaths::Effect(family, frame));
    });
    return state;
}

engine::GameObject* EffectFrames::Create(const std::string& name, engine::GameObject* parent, std::string_view family,
                                         float seconds, int sortingOrder) {
    engine::GameObject* effect = engine::GameObject::Create(name, parent);
    // The renderer has to sit on the animated object itself, as Show returns without a word when
    // it finds none there.
    effect->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(sortingOrder);
    std::vector<engine::AnimationState> states;
    states.push_back(State("Play", family, FrameCount(family), seconds, Repeat::Once));
    effect->AddComponent<engine::Animator>(std::move(states));
    return effect;
}

} // namespace game
