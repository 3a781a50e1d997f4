#pragma once
// Scene data of the boss arena's show, added to a boss battle scene: flickering lights on the
// arena's four torches, mist scrolling across its sky, a fireball thrower at the boss's hand
// with a ward before the hero where the fireballs burst (no monster harms the hero), and a
// looping flurry at the boss: three punch impacts, a shock ring and a dark orb that flies to the
// ward. Call it inside the scene build, after BuildBattleScene.
#include <array>

namespace engine {
class GameObject;
}

namespace game {

class CreateProjectile;
class EnableTweens;
class GameManager;
class InfinityPunchEffect;
class LightFlicker;
class Projectile2;
class UVScroll;

struct BossArena {
    std::array<LightFlicker*, 4> torches{};
    UVScroll* mist = nullptr;
    CreateProjectile* thrower = nullptr;
    engine::GameObject* ward = nullptr;
    InfinityPunchEffect* punch = nullptr;
    EnableTweens* shock = nullptr;
    Projectile2* orb = nullptr;
};

class BossArenaBuilder {
public:
    static constexpr const char* kFireball = "Battle/Fireball";
    static constexpr const char* kFireballBlast = "Battle/FireballBlast";
    static constexpr float kFlurrySeconds = 9.0f;

    // The fireball and its burst (start-up; calling it again replaces them).
    static void RegisterTemplates();
    static BossArena Build(GameManager& gm, engine::GameObject* battlefield);
};

} // namespace game
