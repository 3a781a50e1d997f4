#pragma once
// The battlefield's fighters and effects, added to a battle scene that BuildBattleScene made:
// the twelve mercenaries on the controller's slots, the monster lists of the factory, the
// melee hit effects at the monster and the scene's effect service. Call it right after
// BuildBattleScene, inside the same scene build. The templates it instantiates are registered
// once by RegisterBattlefieldTemplates (start-up; calling it again replaces them).
#include <array>

#include "game/scenes/battlefield_mercenaries.h"

namespace engine {
class GameObject;
}

namespace game {

struct BattleScene;
class EffectManager;
class Hero;

struct Battlefield {
    std::array<Hero*, BattlefieldMercenaries::kCount> mercenaries{};
    EffectManager* effects = nullptr;
};

// Monsters, the one-shot effects and the mercenary menu figures.
void RegisterBattlefieldTemplates();
Battlefield BuildBattlefield(const BattleScene& scene);

} // namespace game
