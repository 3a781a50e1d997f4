#pragma once
// Throws fireballs: every Time seconds (the first after Time), when the last one is gone, a
// copy of the `Fireball` template starts at this object's position and turn, as its child.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game {

class CreateProjectile final : public engine::Component {
public:
    float Time = 1.0f;
    std::string Fireball; // template path
    engine::Handle<engine::GameObject> _instance;

protected:
    void Start() override { StartRoutine(Throw()); }

private:
    engine::Routine Throw();
};

} // namespace game
