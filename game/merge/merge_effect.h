#pragma once
// The short animation of a merge over the target cell: the two merged weapons and the result.
// The result item stays hidden until it ends; while it shows, the board refuses new merges and
// the menus do not switch.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class MergeEffect : public engine::Component {
public:
    static constexpr float kDuration = 0.45f;

    static MergeEffect* Instance() { return _instance.Get(); }
    // Shown: the effect's object is active. (The component sits on an active holder so that it
    // is registered before the first merge.)
    bool IsShowing() const;

    void PlayEffect(const std::string& before01, const std::string& before02, const std::string& after,
                    engine::GameObject* afterObj);
    void OnEndEffect();

    engine::Handle<engine::GameObject> effectObject;
    std::vector<engine::Handle<engine::GameObject>> objOn;
    engine::Handle<engine::Image> spriteBefore01;
    engine::Handle<engine::Image> spriteBefore02;
    engine::Handle<engine::Image> spriteAfter;
    engine::Handle<engine::GameObject> afterItem;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<MergeEffect> _instance;
};

} // namespace game
