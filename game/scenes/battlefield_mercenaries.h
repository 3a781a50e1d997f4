#pragma once
// Scene data of the twelve mercenaries: on each slot of the battle controller's mercenary list
// (index = eMercenary) its place in the formation, the figure, its animator and the behaviour of its kind (Gladiator,
// Assassin, Archer; Magician01 for Wizard01's meteor, Magician02 for Wizard02's shock,
// Magician03 for Wizard03's frost), with the arrows, aim points and spell effects they use.
// Also the figures the mercenary menu and popup show ("Mercenary/UiCharacter/{member}").
#include <array>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class Hero;

class BattlefieldMercenaries {
public:
    static constexpr std::size_t kCount = 12;
    static constexpr int kArrowsPerArcher = 2;
    static constexpr float kMeleeAttackSeconds = 0.6f;
    static constexpr float kMeleeHitAt = 0.3f;
    static constexpr float kArcherAttackSeconds = 0.6f;
    static constexpr float kArcherReleaseAt = 0.35f;
    static constexpr float kMagicAttackSeconds = 0.6f;
    static constexpr float kMagicReleaseAt = 0.3f;
    static constexpr float kMeteorFallSeconds = 0.45f;
    // The meteor strikes (OnComplete) when its fall ends.
    static constexpr float kMeteorAttackSeconds = kMagicReleaseAt + kMeteorFallSeconds + 0.15f;

    static std::string MenuFigurePath(std::string_view member); // "Mercenary/UiCharacter/{member}"

    // Builds every mercenary on the controller's slots; the spells and arrow aims go under
    // `atMonster`, a node at the monster's feet. Returns the behaviours by eMercenary value.
    static std::array<Hero*, kCount> Build(GameManager& gm, engine::GameObject* atMonster);
    static void RegisterMenuFigures();
};

} // namespace game
