#pragma once
// The battle controller of a battle scene. In the main scene it dresses the character, spawns
// the current stage's monster, runs the character's endless attack cycle, applies every hit
// (the character's and the mercenaries'), pays the kill and advances the stage; in the boss
// scene the same controller fights the boss of the next boss fight instead.
//
// The controller is the one writer of the monster's hit points; `_isDeathAnimation` is what
// keeps several hits of one frame from paying a kill twice.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/battle/player_hit_damage.h"
#include "game/frame/scene_state.h"

namespace engine {
class Animator;
class SkeletonAnimation;
class TweenAnimation;
}

namespace game {

class Bullet;
class MyPlayer;
class UIContentsUnLock;

class GameManager : public engine::Component {
public:
    static GameManager* instance() { return _instance.Get(); }

    eSceneState CurSceneState() const { return _curSceneState; }
    float CurMonsterHp() const { return _curMonsterHp; }
    float CurMonsterMaxHp() const { return _curMonsterMaxHp; }
    engine::GameObject* CurrenyRewardPoint() const { return _currenyRewardPoint.Get(); }

    // Skins of hair (Hair table position), body (Cloth table position) and weapon (level).
    void ChangeCostume(int cloth, int hair, int viewWeapon);
    // Rebuilds a part after its skin name changed.
    void PartsChange(engine::SkeletonAnimation* part);
    void LoadMonster();
    // Every pooled projectile shows the equipped weapon.
    void RefreshProjectile();
    // A free projectile, re-skinned and active, or null.
    Bullet* FindProjectile();
    // One hit of the character (a projectile arrived).
    void OnProjectileComplete();
    void AddDamage(float damage);
    void HitMonster();
    // Enchant value of `type` times the player's level of it.
    float GetEnchant(eEnchantLevelData type) const;
    void RefreshMercenary();
    void InitContentsUnLock(int stage);
    void UpdateContentsUnLock(int stage);
    // Mercenary hits (untruncated damage).
    void OnAttackHero(float dmg);
    void OnAttackGladiator(float dmg);
    void OnAttackAssassin(float dmg);
    void PlayGetGem(std::int64_t count);
    void PlayIdleAni();
    void PlayAttackAni();
    // The end of the monster's death animation: the stage advance in the main scene, the boss
    // win in the boss scene.
    void OnDeathAnimationComplete();

    // The character's hit inputs from the equipped weapon, enchantments and owned costumes.
    PlayerHitStats CurrentHitStats() const;

    // Attack cycle timing (7 frames of 1/30 s after the release).
    static constexpr float AttackWindUp = 0.6f;
    static constexpr float AttackRelease = 0.23333335f;

    eSceneState _curSceneState = eSceneState::Main;
    bool IsBossStageEnd = false;
    bool IsBossClearFirstEnter = false;
    engine::Handle<MyPlayer> _mainPlayer;
    std::vector<engine::Handle<engine::GameObject>> _listMarcenary;
    std::vector<engine::Handle<UIContentsUnLock>> _listContentsUnLock;
    engine::Handle<engine::GameObject> _transEffectPool;
    engine::Handle<engine::GameObject> _transEffectPoolCritical;
    engine::Handle<engine::GameObject> _petEffectPool;
    engine::Handle<engine::GameObject> _gladiatorEffectPool;
    engine::Handle<engine::GameObject> _assassinEffectPool;
    engine::Handle<engine::GameObject> _currenyRewardPoint;
    bool IsGoldX2 = false;
    bool IsExpX2 = false;
    bool IsSpeedUp = false;
    float BuffGoldUsingTime = 60.0f;
    float BuffExpUsingTime = 60.0f;
    float BuffSpeedUsingTime = 60.0f;
    float BuffIncreaseValue = 2.0f;
    bool _isDeathAnimation = false;
    std::vector<engine::Handle<engine::GameObject>> _playerFirePos;
    engine::Handle<engine::GameObject> _monPos;
    engine::Handle<engine::Animator> _aniControllerMonster;
    engine::Handle<engine::TweenAnimation> _shakeMonster;
    engine::Handle<engine::GameObject> _projectilePool;
    engine::Handle<engine::GameObject> _bossStageImageParent;
    engine::Handle<engine::Animator> _bossStageAniControllerMonster;
    float _curMonsterMaxHp = 0.0f;
    float _curMonsterHp = 0.0f;
    float _addDamage = 0.0f;

protected:
    void Awake() override { _instance = this; }
    void Start() override;

private:
    bool IsBossScene() const { return _curSceneState == eSceneState::Boss; }
    engine::Routine AttackCycle();
    void Fire();
    void GrantReachedMercenaries();
    void AwardKill();
    void OnStageClear();
    void OnBossStageClear();
    // One mercenary hit; `effectPool` is the melee hit effect pool, or null.
    void MercenaryHit(float dmg, const engine::Handle<engine::GameObject>* effectPool);
    // Plays `state` on the battlefield monster and, in the boss scene, on its display copy.
    void PlayMonsterState(const char* state);

    static inline engine::Handle<GameManager> _instance;
};

} // namespace game
