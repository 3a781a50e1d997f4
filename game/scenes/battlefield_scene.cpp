/*
 * Registers the battle's templates and completes an already built BattleScene with its fighters
 * and effects. BuildBattlefield fills the monster factory, sets an effects node at the monster's
 * spot, and hangs the mercenaries' spells, aim points and melee hit pools from it. The scene's
 * controller, factory and battlefield, and the controller's monster spot, must be set beforehand.
 */
#include "game/scenes/battlefield_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "game/battle/effect_manager.h"
#include "game/battle/game_manager.h"
#include "game/frame/game_disable_timer.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/effect_frames.h"
#include "game/scenes/monster_templates.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;

// --- Layout (relative to the monster's feet) ---------------------------------------------
constexpr int kHitEffects = 4;
constexpr float kHitEffectSeconds = 0.3f;
// Slightly longer than the 0.3 seconds of frames, so the last one is seen before the effect hides.
constexpr float kHitEffectLife = 0.35f;
// One spot for each pooled effect, scattered between 0.7 and 1.3 above the feet so that hits in
// quick succession do not cover each other.
constexpr Vec3 kHitSpots[kHitEffects] = {{-0.2f, 1.0f, 0}, {0.15f, 0.7f, 0}, {-0.05f, 1.3f, 0}, {0.25f, 1.1f, 0}};
constexpr float kLightingHitSeconds = 0.3f;
constexpr int kHitEffectOrder = 30;
// Both the template's key and the effect manager's entry, so the two cannot drift apart.
constexpr const char* kLightingHitPath = "Effect/OneShot/LightingHit";

// A pool of melee hit effects at the monster, each hiding itself once played.
GameObject* HitEffectPool(const std::string& name, GameObject* atMonster, const char* family) {
    GameObject* pool = GameObject::Create(name, atMonster);
    for (int i = 0; i < kHitEffects; ++i) {
        GameObject* hit = EffectFrames::Create(name + std::to_string(i), pool, family, kHitEffectSeconds, kHitEffectOrder);
        hit->SetLocalPosition(kHitSpots[i]);
        hit->AddComponent<GameDisableTimer>()->_duration = kHitEffectLife;
        hit->SetActive(false);
    }
    return pool;
}

// The scene's hit effects of one melee kind move to the battlefield, at the monster.
void ReplaceHitPool(engine::Handle<GameObject>& pool, GameObject* replacement) {
    // The old pool is destroyed before the handle is redirected, because afterwards nothing here
    // could reach it. An empty handle just takes the replacement.
    if (GameObject* old = pool.Get()) engine::Object::Destroy(old);
    pool = replacement;
}

EffectManager* BuildEffectManager() {
    auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    // The list is indexed by EffectState, so its size is the last used value plus one. Entries
    // other than LightingHit stay at their defaults.
    effects->_listEffect.resize(static_cast<std::size_t>(EffectState::Main_Monster_Get_Coin) + 1);
    effects->_listEffect[static_cast<std::size_t>(EffectState::LightingHit)] = {kLightingHitPath};
    return effects;
}

} // namespace

void RegisterBattlefieldTemplates() {
    MonsterTemplates::Register();
    BattlefieldMercenaries::RegisterMenuFigures();
    engine::Templates::Register(kLightingHitPath, [](GameObject& root) {
        EffectFrames::Create("Spark", &root, "HitSpark", kLightingHitSeconds, kHitEffectOrder);
    });
}

Battlefield BuildBattlefield(const BattleScene& scene) {
    GameManager& gm = *scene.gameManager;
    MonsterTemplates::FillFactory(*scene.monsterFactory);
    // Beside the monster's spot, not under it: every monster load clears the spot's children.
    GameObject* atMonster = GameObject::Create("MonsterEffects", scene.battlefield);
    // Copied once, so moving the monster's spot later leaves the effects behind. Local positions
    // match only while both nodes have the same parent frame.
    atMonster->SetLocalPosition(gm._monPos->LocalPosition());

    Battlefield field;
    field.mercenaries = BattlefieldMercenaries::Build(gm, atMonster);
    ReplaceHitPool(gm._gladiatorEffectPool, HitEffectPool("GladiatorHit", atMonster, "Slash"));
    ReplaceHitPool(gm._assassinEffectPool, HitEffectPool("AssassinHit", atMonster, "Stab"));
    field.effects = BuildEffectManager();
    return field;
}

} // namespace game
