#pragma once
// The burst of gold icons that flies from a reward's spot into its counter.
// FIXME: minimal: what the battle calls. The pools-and-reward-icons issue completes this class.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace game {

class GoldIconPool : public engine::Component {
public:
    static GoldIconPool* Instance() { return _instance.Get(); }

    // Up to `count` free icons start at `point`.
    void Play(int count, engine::Vec3 point);

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<GoldIconPool> _instance;
};

} // namespace game
