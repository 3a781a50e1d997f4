/*
 * Runs a battle from scene start to reward, in the main scene and in the boss scene. Start dresses
 * the character, loads the monster and launches the attack cycle, which fires at most one pooled
 * projectile per round. An arriving projectile or a mercenary's hit goes through AddDamage, which
 * lowers the shared hit points, and then HitMonster, which picks the damage or the death reaction.
 * The end of the death animation advances the stage and loads the next monster, or settles the
 * boss win.
 */
#include "game/battle/game_manager.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "game/battle/boss_stage_rules.h"
#include "game/battle/boss_trip.h"
#include "game/battle/bullet.h"
#include "game/battle/gem_icon_pool.h"
#include "game/battle/gold_icon_pool.h"
#include "game/battle/kill_reward.h"
#include "game/battle/monster_factory.h"
#include "game/battle/monster_looks.h"
#include "game/battle/monster_hp_calc.h"
#include "game/battle/my_player.h"
#include "game/data/game_data_manager.h"
#include "game/frame/string_extension.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_contents_unlock.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "game/ui/ui_mercenary_panel.h"
#include "game/ui/ui_quest_popup.h"
#include "game/ui/ui_stage_info.h"

namespace game {

namespace {

const GameDataManager& Data() { return *GameDataManager::instance(); }
SaveData& Save() { return *SaveData::instance(); }

// The key must name an existing constants record, as its Value is read directly.
float Constant(const char* key) { return Data().GetConstantsData(key)->Value; }

// Pools are pre-placed children: the first inactive one is free.
engine::GameObject* FirstInactiveChild(const engine::Handle<engine::GameObject>& pool) {
    engine::GameObject* parent = pool.Get();
    if (!parent) return nullptr;
    // The search does not mark the child as used: the caller must activate it before the next
    // search, or the same child comes back.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (!parent->Child(i)->ActiveSelf()) return parent->Child(i);
    return nullptr;
}

// A damage number from `pool`; none free shows none (the damage still counts).
void ShowDamageNumber(const engine::Handle<engine::GameObject>& pool, std::int64_t value) {
    engine::GameObject* number = FirstInactiveChild(pool);
    if (!number) return;
    number->SetActive(true);
    if (auto* text = number->GetComponentInChildren<engine::Text>(true)) text->SetText(std::to_string(value));
}

// Accepts a null copy, so a failed CopyMonster can be passed straight in. The animator is looked
// for on the first child, not on the copy's root.
engine::Animator* FirstChildAnimator(engine::GameObject* copy) {
    if (!copy || copy->ChildCount() == 0) return nullptr;
    return copy->Child(0)->GetComponent<engine::Animator>();
}

// Returns null when the template gives no copy. Otherwise the offset is cleared and the scale set
// to one, so the copy sits on its parent's spot.
engine::GameObject* CopyMonster(const std::string& templatePath, engine::GameObject* parent) {
    engine::GameObject* copy = engine::Templates::Instantiate(templatePath, parent);
    if (!copy) return nullptr;
    copy->SetLocalPosition({});
    copy->SetLocalScale(engine::Vec3::One());
    return copy;
}

// "A/B/C" gives "C": the last slash is at index 3 and the text from index 4 on is kept. A path
// without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The skeletal part wears `skin` from its next rebuild.
void SetPartSkin(GameManager& gm, const engine::Handle<engine::SkeletonAnimation>& part, const std::string& skin) {
    engine::SkeletonAnimation* p = part.Get();
    if (!p) return;
    p->SetInitialSkinName(skin);
    gm.PartsChange(p);
}

} // namespace

// --- Start -------------------------------------------------------------------------------

void GameManager::Start() {
    ChangeCostume(Save().CurrentSelectCloth, Save().CurrentSelectHair, Save().myWeapon);

    // These values replace the header defaults and are loaded before the attack cycle starts,
    // because it divides its waits by BuffIncreaseValue while the speed buff is on. That value
    // must not be 0.
    BuffGoldUsingTime = Constant("GoldBuffUsingTime");
    BuffExpUsingTime = Constant("ExpBuffUsingTime");
    BuffSpeedUsingTime = Constant("CastingSpeedBuffUsingTime");
    BuffIncreaseValue = Constant("BuffIncreaseValue");

    // Grants come before LoadMonster, whose RefreshMercenary shows only figures with a saved level
    // above 0. A later grant would stay hidden until the next refresh.
    GrantReachedMercenaries();
    // The calculator is set up before LoadMonster asks it for the monster's hit points.
    if (MonsterHpCalc* calc = MonsterHpCalc::Instance()) calc->Init();
    LoadMonster();
    _isDeathAnimation = false;
    RefreshProjectile();
    StartRoutine(AttackCycle());
    InitContentsUnLock(Save().Stage);
    // Rewrites every tag, the grants above included. Not through the cloud string and back:
    // a cloud load replaces every stored value, the ones the load kept because it could not
    // read them too.
    static_cast<void>(Save().TotalSaveData());
}

// With an AbleStage of 30 and a saved stage of 45, level 0 becomes 1, while a level already raised
// to 4 stays. Running this at each start therefore adds nothing twice.
void GameManager::GrantReachedMercenaries() {
    for (int m = static_cast<int>(eMercenary::Gladiator01); m <= static_cast<int>(eMercenary::Wizard01); ++m) {
        const auto type = static_cast<eMercenary>(m);
        const MercenaryResourceData* resource = Data().GetMercenaryResourceData(type);
        if (resource && resource->AbleStage <= Save().Stage && Save().DicMercenaryData[type] == 0)
            Save().DicMercenaryData[type] = 1;
    }
}

// --- Looks -------------------------------------------------------------------------------

void GameManager::ChangeCostume(int cloth, int hair, int viewWeapon) {
    MyPlayer* player = _mainPlayer.Get();
    if (!player) return;
    // Each part is handled on its own: an index without a record leaves that part in its current
    // skin. Nothing is saved here, so viewWeapon may differ from the equipped weapon.
    if (const HairData* h = Data().GetHairData(hair)) SetPartSkin(*this, player->_hairParts, h->ResourceIndex);
    if (const ClothData* c = Data().GetClothData(cloth)) SetPartSkin(*this, player->_bodyParts, c->ResourceIndex);
    if (const WeaponData* w = Data().GetWeaponData(viewWeapon))
        SetPartSkin(*this, player->_weaponParts, w->Weapon_Resource_Image);
}

void GameManager::PartsChange(engine::SkeletonAnimation* part) {
    // Our skeletal parts keep no atlas caches to reset: rebuilding reads the skin name again.
    part->Initialize(true);
}

void GameManager::RefreshProjectile() {
    engine::GameObject* pool = _projectilePool.Get();
    const WeaponData* weapon = Data().GetWeaponData(Save().myWeapon);
    if (!pool || !weapon) return;
    // Active projectiles are re-skinned too, so a weapon change also shows on shots already in
    // flight.
    for (std::size_t i = 0; i < pool->ChildCount(); ++i)
        if (auto* sprite = pool->Child(i)->GetComponent<engine::SpriteRenderer>())
            sprite->SetSprite(weapon->Material_Icon_Image);
}

Bullet* GameManager::FindProjectile() {
    engine::GameObject* projectile = FirstInactiveChild(_projectilePool);
    if (!projectile) return nullptr;
    // The skin is set on each take, so the shot matches the equipped weapon even if
    // RefreshProjectile did not run after a change.
    if (const WeaponData* weapon = Data().GetWeaponData(Save().myWeapon))
        if (auto* sprite = projectile->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(weapon->Material_Icon_Image);
    // Activation takes the projectile out of the free ones; it can be handed out again once it is
    // inactive.
    projectile->SetActive(true);
    return projectile->GetComponent<Bullet>();
}

// --- Monster -----------------------------------------------------------------------------

void GameManager::LoadMonster() {
    // Left set, this flag would make HitMonster return early at 0 hit points, and the new monster
    // would neither pay nor play its death.
    _isDeathAnimation = false;
    const int stage = Save().Stage;
    // The boss scene derives the stage used for hit points: boss stage 3 gives 100 * 3 + 100 =
    // 400. Otherwise the saved stage is used as it is.
    const int hpStage = IsBossScene() ? 100 * Save().GetBossStage() + 100 : stage;
    // Without a calculator the previous maximum stays, and the monster starts full at that value.
    if (const MonsterHpCalc* calc = MonsterHpCalc::Instance()) _curMonsterMaxHp = calc->GetBossHp(hpStage);
    _curMonsterHp = _curMonsterMaxHp;

    const MonsterFactory& factory = *MonsterFactory::Instance();
    std::string templatePath;
    // The test for 100 must come before the test for 10, since multiples of 100 pass both. Outside
    // the boss scene, stage 200 loads a normal boss, 210 a sub boss and 213 a normal monster.
    if (IsBossScene()) {
        IsBossStageEnd = false;
        templatePath = factory.GetBoss(Save().GetBossStage());
    } else if (stage % 100 == 0) {
        templatePath = factory.GetNormalBoss(stage);
    } else if (stage % 10 == 0) {
        templatePath = factory.GetSubBoss(stage);
    } else {
        templatePath = factory.GetNormal(stage);
    }

    if (engine::GameObject* parent = _monPos.Get()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i));
        engine::GameObject* monster = CopyMonster(templatePath, parent);
        // The look depends on the template name and the stage; a boss-scene monster keeps the look
        // of its template.
        if (!IsBossScene()) MonsterLooks::Dress(monster, LastSegment(templatePath), stage);
        // The handle must follow the new copy, because PlayMonsterState plays the hit and death
        // states through it.
        _aniControllerMonster = FirstChildAnimator(monster);
    }
    if (IsBossScene()) {
        // The boss gets a second copy of the same template, moved as a whole to the UI layer. Its
        // animator is kept separately so that PlayMonsterState can play the same state on both.
        if (engine::GameObject* parent = _bossStageImageParent.Get()) {
            for (std::size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i));
            engine::GameObject* display = CopyMonster(templatePath, parent);
            if (display) StringExtension::ChangeLayersRecursively(display, "UI");
            _bossStageAniControllerMonster = FirstChildAnimator(display);
        }
    }

    // The icon is looked up by the last segment of the template path, so it must carry the same
    // name as the template.
    if (UIStageInfo* stageInfo = UIStageInfo::Instance())
        stageInfo->InitStage(stage, engine::SpriteProvider::Load("Icon_Monster/" + LastSegment(templatePath)));
    RefreshMercenary();
}

void GameManager::RefreshMercenary() {
    int key = 0;
    // The position in the saved levels also picks the figure, so _listMarcenary must follow the
    // order of the save. Levels past the end of the list are skipped, and level 0 hides the
    // figure.
    for (const int level : Save().DicMercenaryData) {
        if (static_cast<std::size_t>(key) < _listMarcenary.size())
            if (engine::GameObject* mercenary = _listMarcenary[static_cast<std::size_t>(key)].Get())
                mercenary->SetActive(level > 0);
        ++key;
    }
}

// --- Attack cycle ------------------------------------------------------------------------

engine::Routine GameManager::AttackCycle() {
    // The first wind-up runs at normal speed; the buff is first read after it.
    float speed = 1.0f;
    MyPlayer* player = _mainPlayer.Get();
    if (player) player->SetAnimation("05. Attack", speed);
    co_await engine::WaitForSeconds{AttackWindUp / speed};
    for (;;) {
        // The speed is read once per round, so a buff that starts or ends later counts from the
        // next round. With a factor of 2 the release takes about 0.117 s instead of 0.233 s, and
        // the following wind-up 0.3 s instead of 0.6 s.
        speed = IsSpeedUp ? BuffIncreaseValue : 1.0f;
        Fire();
        co_await engine::WaitForSeconds{AttackRelease / speed};

        // The casting wait follows the saved player level, not the equipped weapon, and is
        // not shortened by the speed buff.
        const WeaponData* levelRecord = Data().GetWeaponData(Save().Level);
        // The handle is resolved again after each wait, because the player may be gone by then and
        // the old pointer must not be used.
        player = _mainPlayer.Get();
        if (player) player->SetAnimation("01. Idle", 1.0f);
        // No record for the level means a wait of 0, so the next wind-up follows at once.
        co_await engine::WaitForSeconds{levelRecord ? levelRecord->Weapon_MagicCasting_CastingSpeed : 0.0f};

        player = _mainPlayer.Get();
        if (player) player->SetAnimation("05. Attack", speed);
        co_await engine::WaitForSeconds{AttackWindUp / speed};
    }
}

// Fires one shot at most: the first launch point that still exists is used, and the others are
// fallbacks. With no free projectile the round deals no damage, since damage is applied on
// arrival.
void GameManager::Fire() {
    for (const auto& launch : _playerFirePos) {
        engine::GameObject* point = launch.Get();
        if (!point) continue;
        Bullet* projectile = FindProjectile();
        if (!projectile) continue;
        projectile->gameObject()->SetPosition(point->Position());
        projectile->Play();
        return;
    }
}

// This ends every routine of the component, not just the attack cycle. The character then stays
// idle until PlayAttackAni.
void GameManager::PlayIdleAni() {
    StopAllRoutines();
    if (MyPlayer* player = _mainPlayer.Get()) player->SetAnimation("01. Idle", 1.0f);
}

// Starts a cycle without ending a running one, so PlayIdleAni must come first; otherwise two
// cycles fire side by side.
void GameManager::PlayAttackAni() { StartRoutine(AttackCycle()); }

// --- Hits --------------------------------------------------------------------------------

float GameManager::GetEnchant(eEnchantLevelData type) const {
    // An enchantment without a record counts as 0. A value of 0.5 at level 4 gives 2.
    const EnchantData* enchant = Data().GetEnchantData(type);
    if (!enchant) return 0.0f;
    return enchant->EnchantValue * static_cast<float>(Save().DicEnchantLevelData[type]);
}

PlayerHitStats GameManager::CurrentHitStats() const {
    PlayerHitStats stats;
    if (const WeaponData* weapon = Data().GetWeaponData(Save().myWeapon)) {
        stats.CriticalChance = weapon->CriticalChance;
        stats.CriticalAddValue = weapon->CriticalAddValue;
    }
    // Slot t holds the enchantment whose enum value is t, so reordering the enum moves the inputs
    // of the damage formula.
    for (std::size_t t = 0; t < stats.Enchant.size(); ++t) stats.Enchant[t] = GetEnchant(static_cast<eEnchantLevelData>(t));
    // The braces fill by position: attack, critical attack, critical chance. Swapping two entries
    // would still compile but change the damage.
    stats.Cloth = {Data().GetTotalClothAttribute(eAttribute::AddAttack), Data().GetTotalClothAttribute(eAttribute::AddCriAttack),
                   Data().GetTotalClothAttribute(eAttribute::AddCriChance)};
    stats.Hair = {Data().GetTotalHairAttribute(eAttribute::AddAttack), Data().GetTotalHairAttribute(eAttribute::AddCriAttack),
                  Data().GetTotalHairAttribute(eAttribute::AddCriChance)};
    return stats;
}

void GameManager::OnProjectileComplete() {
    engine::AudioController::Play("Pet_Hit");
    if (engine::TweenAnimation* shake = _shakeMonster.Get()) shake->Restart();

    const WeaponData* weapon = Data().GetWeaponData(Save().myWeapon);
    const int r = engine::Random::Below(100);
    const float roll = weapon ? engine::Random::Range(weapon->Weapon_MagicCasting_MinDmg, weapon->Weapon_MagicCasting_MaxDmg) : 0.0f;
    const PlayerHit hit = PlayerHitDamage::Calc(CurrentHitStats(), r, roll);

    // The fraction is cut before the hit is applied, so 12.9 shows 12 and takes 12. _addDamage
    // comes on top and is not part of the number shown.
    const auto shown = static_cast<std::int64_t>(hit.Damage);
    ShowDamageNumber(hit.Critical ? _transEffectPoolCritical : _transEffectPool, shown);
    AddDamage(_addDamage + static_cast<float>(shown));
    HitMonster();
}

void GameManager::AddDamage(float damage) {
    // Once IsBossStageEnd is set, hits leave the boss's hit points as they are; LoadMonster clears
    // the flag.
    if (IsBossScene() && IsBossStageEnd) return;
    // The result is held at exactly 0 because HitMonster compares with 0: 30 hit points minus 45
    // gives -15, stored as 0.
    const float left = _curMonsterHp - damage;
    _curMonsterHp = left > 0.0f ? left : 0.0f;
    if (UIStageInfo* stageInfo = UIStageInfo::Instance()) stageInfo->SetHp(_curMonsterHp, _curMonsterMaxHp);
}

void GameManager::PlayMonsterState(const char* state) {
    if (engine::Animator* monster = _aniControllerMonster.Get()) monster->Play(state);
    if (IsBossScene())
        if (engine::Animator* display = _bossStageAniControllerMonster.Get()) display->Play(state);
}

void GameManager::HitMonster() {
    // This reads the hit points left, so callers must run AddDamage first.
    if (_curMonsterHp != 0.0f) {
        PlayMonsterState("Idle");
        PlayMonsterState("Damage");
        return;
    }
    // Hits can still land while the death animation plays; they stop here, so the death does not
    // restart.
    if (_isDeathAnimation) return;
    _isDeathAnimation = true;
    // The kill is paid when the death starts, while the saved stage is still this monster's;
    // OnStageClear advances it later. A boss win is paid in OnBossStageClear.
    if (!IsBossScene()) AwardKill();
    PlayMonsterState("Death");
}

// Without an effect pool this hit shows only its number, with no hit effect and no sword sound.
void GameManager::OnAttackHero(float dmg) { MercenaryHit(dmg, nullptr); }
void GameManager::OnAttackGladiator(float dmg) { MercenaryHit(dmg, &_gladiatorEffectPool); }
void GameManager::OnAttackAssassin(float dmg) { MercenaryHit(dmg, &_assassinEffectPool); }

void GameManager::MercenaryHit(float dmg, const engine::Handle<engine::GameObject>* effectPool) {
    // Only the number is truncated: 12.9 shows 12 but takes 12.9, unlike a hit of the character.
    ShowDamageNumber(_petEffectPool, static_cast<std::int64_t>(dmg));
    AddDamage(dmg);
    if (effectPool) {
        if (engine::GameObject* effect = FirstInactiveChild(*effectPool)) effect->SetActive(true);
        // One of two outcomes plays the sound, so about half of these hits are heard.
        if (engine::Random::Below(2) == 1) engine::AudioController::Play("SwordHit01");
    }
    HitMonster();
}

// --- Rewards and progress ----------------------------------------------------------------

void GameManager::AwardKill() {
    const int stage = Save().Stage;
    const KillReward reward = KillReward::FromConstants(Data());
    // Without a reward point the icons start at the default position; the payment does not depend
    // on it.
    const engine::Vec3 point = _currenyRewardPoint ? _currenyRewardPoint->Position() : engine::Vec3{};
    const std::int64_t gold = reward.Gold(stage, IsGoldX2);
    // One line a kill, so a long run can be audited against the saved totals.
    engine::Log::Debug("kill reward: stage " + std::to_string(stage) + ", gold " + std::to_string(gold));
    Save().AddGold(gold);
    if (GoldIconPool* pool = GoldIconPool::Instance()) pool->Play(KillReward::GoldIconCount(stage), point);
    // Either test may end the method here, with the gold already added. The draw is made only on
    // stages that can give a gem.
    if (!KillReward::RollsGem(stage)) return;
    if (!reward.WinsGem(engine::Random::Below(1000))) return;
    engine::Log::Debug("kill reward: stage " + std::to_string(stage) + ", gems " + std::to_string(reward.GemStandardValue));
    Save().AddGem(reward.GemStandardValue);
    PlayGetGem(reward.GemStandardValue);
}

void GameManager::PlayGetGem(std::int64_t count) {
    const engine::Vec3 point = _currenyRewardPoint ? _currenyRewardPoint->Position() : engine::Vec3{};
    if (GemIconPool* gems = GemIconPool::Instance()) gems->Play(static_cast<int>(count), point);
}

void GameManager::OnDeathAnimationComplete() {
    if (IsBossScene())
        OnBossStageClear();
    else
        OnStageClear();
}

void GameManager::OnStageClear() {
    // While BossChallenge is not 0 the stage stands still: the kill still counts for the quest,
    // and a monster of the same stage is loaded.
    if (Save().BossChallenge == 0) {
        const int stage = Save().NextStage();
        // The check looks one below the returned stage: with 31 returned it asks about stage 30,
        // while the content locks below get 31.
        if (auto [open, record] = Data().IsOpenMercenary(stage - 1); open) {
            // The start step may already have granted it (a restart on this very stage): the
            // stage grants level 1 once, never a free extra level.
            if (Save().DicMercenaryData[record->Index] == 0) Save().SaveAddMercenary(record->Index);
            if (UIMercenaryGetPopup* popup = UIMercenaryGetPopup::instance()) popup->ShowOKPopup(record, "", nullptr);
            if (UIManager* ui = UIManager::instance())
                if (UIMercenaryPanel* menu = ui->MercenaryMenu(); menu && menu->gameObject()->ActiveInHierarchy())
                    menu->RefreshAllUi();
        }
        UpdateContentsUnLock(stage);
        if (stage % 10 == 0) engine::AudioController::Play("BossClear");
    }
    if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->QuestProgress(1);
    // Loading comes last, so the monster matches the advanced stage and a mercenary just added
    // appears through RefreshMercenary.
    LoadMonster();
}

void GameManager::OnBossStageClear() {
    // Both copies of the boss end a death animation; the win is handled once.
    if (IsBossClearFirstEnter) return;
    IsBossClearFirstEnter = true;
    SaveData& save = Save();
    std::int64_t reward = 0;
    // The new boss stage and its gems are one durable batch, paid at once: a kill before the
    // popup's OK keeps both (the OK only goes back).
    const engine::Status won = save.Batch("BossWin", [&save, &reward] {
        // The stage moves first, so the gems are those of the new boss stage: going from 3 to 4
        // pays Reward(4). The popup below shows the same two values.
        save.NextBossStage();
        reward = BossStageRules::Reward(save.GetBossStage());
        save.AddGem(reward);
        return true;
    });
    if (!won) {
        // Logged by the batch; nothing of the win is kept, so there is nothing to announce.
        BossTrip::ReturnToMain();
        return;
    }
    engine::AudioController::Play("BossWin");
    if (UICommonPopup* popup = UICommonPopup::instance()) {
        const std::string text = Util_String::Format(Data().GetStringData("Boss_PopupText_Reward"),
                                                     {std::to_string(save.GetBossStage()), std::to_string(reward)});
        popup->ShowOKPopup(text, "", [] { BossTrip::ReturnToMain(); }, false);
    }
}

void GameManager::InitContentsUnLock(int stage) {
    // Start calls this in the boss scene too, where this check makes it do nothing.
    if (_curSceneState != eSceneState::Main) return;
    for (const auto& lock : _listContentsUnLock)
        if (UIContentsUnLock* l = lock.Get()) l->UpdateObject(stage);
}

void GameManager::UpdateContentsUnLock(int stage) {
    // No scene check is needed for the call from OnStageClear, which the boss scene does not
    // reach.
    for (const auto& lock : _listContentsUnLock)
        if (UIContentsUnLock* l = lock.Get()) l->UpdateStage(stage);
}

} // namespace game
