#include "game/scenes/battle_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/bullet.h"
#include "game/battle/game_manager.h"
#include "game/battle/monster_factory.h"
#include "game/battle/monster_hp_calc.h"
#include "game/battle/my_player.h"
#include "game/data/e_mercenary.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/frame/game_disable_timer.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_stage_info.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// --- Layout (world units on the battlefield, canvas units in the interface) --------------
constexpr Vec3 kHeroPosition{-2.2f, -1.0f, 0};
constexpr Vec3 kFirePosition{-1.6f, -0.4f, 0};
constexpr Vec3 kMonsterPosition{2.0f, -0.8f, 0};
constexpr Vec3 kAimPoints[] = {{-0.3f, 0.4f, 0}, {0, 0.7f, 0}, {0.3f, 0.3f, 0}};
constexpr Vec3 kRewardPoint{2.0f, -0.2f, 0};
constexpr float kMercenarySpacing = 0.45f;
constexpr Vec3 kFirstMercenary{-3.4f, -1.6f, 0};
constexpr int kProjectiles = 6;
constexpr float kProjectileFlight = 0.35f;
constexpr float kShakeDuration = 0.15f;
constexpr float kShakeStrength = 0.08f;
constexpr int kDamageNumbers = 10;
constexpr float kDamageNumberLife = 0.8f;
constexpr int kHitEffects = 4;
constexpr float kHitEffectLife = 0.4f;
constexpr Vec2 kStagePanel{0, 520};
constexpr Vec2 kHpBarSize{420, 28};
constexpr Vec2 kMyInfoPanel{-250, 580};
constexpr int kFrontUiLayer = 8;

// The character's skeletal animations; the skins are every look its tables name.
const std::vector<engine::SkeletonClip>& PlayerClips() {
    static const std::vector<engine::SkeletonClip> clips = {{"01. Idle", 1.0f, 8}, {"05. Attack", 0.6f, 6}};
    return clips;
}

std::shared_ptr<engine::SkeletonData> PartData(std::string name, std::vector<std::string> skins) {
    return std::make_shared<engine::SkeletonData>(std::move(name), PlayerClips(), std::move(skins));
}

engine::SkeletonAnimation* AddPart(GameObject* hero, const char* name, std::vector<std::string> skins) {
    auto* part = GameObject::Create(name, hero)->AddComponent<engine::SkeletonAnimation>(PartData(name, std::move(skins)));
    part->SetStartingAnimation("01. Idle");
    return part;
}

MyPlayer* BuildPlayer(GameObject* battlefield) {
    const GameDataManager& data = *GameDataManager::instance();
    GameObject* hero = GameObject::Create("Player", battlefield);
    hero->SetLocalPosition(kHeroPosition);
    std::vector<std::string> hair, body, weapon;
    for (const auto& entry : data.GetListHair()) hair.push_back(entry.record.ResourceIndex);
    for (const auto& entry : data.GetListCloth()) body.push_back(entry.record.ResourceIndex);
    for (int lv = 1; lv <= data.MAX_WEAPON_COUNT(); ++lv) weapon.push_back(data.GetWeaponData(lv)->Weapon_Resource_Image);

    auto* player = hero->AddComponent<MyPlayer>();
    player->_bodyParts = AddPart(hero, "Body", std::move(body));
    player->_hairParts = AddPart(hero, "Hair", std::move(hair));
    player->_weaponParts = AddPart(hero, "Weapon", std::move(weapon));
    player->_animation = {player->_bodyParts, player->_hairParts, player->_weaponParts};
    return player;
}

GameObject* BuildProjectilePool(GameObject* battlefield, GameObject* aims) {
    GameObject* pool = GameObject::Create("ProjectilePool", battlefield);
    for (int i = 0; i < kProjectiles; ++i) {
        GameObject* projectile = GameObject::Create("Projectile" + std::to_string(i), pool);
        projectile->AddComponent<engine::SpriteRenderer>();
        engine::TweenAnimation::Settings flight;
        flight.kind = engine::TweenAnimation::Kind::Move;
        flight.space = engine::Space::World;
        flight.duration = kProjectileFlight;
        flight.ease = engine::Ease::InQuad;
        flight.autoPlay = engine::TweenAnimation::AutoPlay::Off;
        auto* bullet = projectile->AddComponent<Bullet>();
        bullet->_tween = projectile->AddComponent<engine::TweenAnimation>(flight);
        bullet->_target = aims;
    }
    return pool;
}

// Pre-placed children that switch themselves off after `life` seconds once shown.
GameObject* BuildSelfHidingPool(GameObject* parent, const std::string& name, int count, float life, bool withText) {
    GameObject* pool = GameObject::Create(name, parent);
    engine::RectTransform::Ensure(pool);
    for (int i = 0; i < count; ++i) {
        GameObject* item = GameObject::Create(name + std::to_string(i), pool);
        engine::RectTransform::Ensure(item);
        if (withText) item->AddComponent<engine::Text>()->SetFontSize(36);
        item->AddComponent<GameDisableTimer>()->_duration = life;
        item->SetActive(false);
    }
    return pool;
}

GameObject* UiNode(const std::string& name, GameObject* parent, Vec2 position = {}, Vec2 size = {100, 100}) {
    GameObject* node = GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Ensure(node);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return node;
}

engine::Image* FilledBar(const std::string& name, GameObject* parent, Vec2 position, engine::Color colour) {
    auto* image = UiNode(name, parent, position, kHpBarSize)->AddComponent<engine::Image>();
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Horizontal);
    image->SetColor(colour);
    return image;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vec2 position, int fontSize) {
    auto* text = UiNode(name, parent, position, {400, 60})->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    return text;
}

GameObject* Banner(const std::string& name, GameObject* parent) {
    GameObject* banner = UiNode(name, parent, {0, -120}, {500, 90});
    banner->AddComponent<engine::Image>();
    banner->AddComponent<GameDisableTimer>()->_duration = 2.0f;
    banner->SetActive(false);
    return banner;
}

UIStageInfo* BuildStageInfo(GameObject* canvas) {
    GameObject* panel = UiNode("StageInfo", canvas, kStagePanel, {600, 200});
    auto* info = panel->AddComponent<UIStageInfo>();
    info->_icon = UiNode("Icon", panel, {-260, 0}, {80, 80})->AddComponent<engine::Image>();
    info->_textStage = Label("Stage", panel, {0, 60}, 40);
    info->_common = UiNode("NormalFrame", panel);
    info->_boss = UiNode("BossFrame", panel);
    info->_normalMonHpSub = FilledBar("HpTrail", info->_common.Get(), {}, engine::Color::FromRgba(255, 255, 255));
    info->_normalMonHp = FilledBar("Hp", info->_common.Get(), {}, engine::Color::FromRgba(220, 40, 40));
    info->_bossMonHpSub = FilledBar("HpTrail", info->_boss.Get(), {}, engine::Color::FromRgba(255, 255, 255));
    info->_bossMonHp = FilledBar("Hp", info->_boss.Get(), {}, engine::Color::FromRgba(150, 20, 160));
    info->_bossTimer = UiNode("BossTimer", info->_boss.Get(), {0, -40}, {60, 60})->AddComponent<engine::Image>();
    info->_timeGage = FilledBar("TimeGauge", info->_boss.Get(), {0, -40}, engine::Color::FromRgba(250, 200, 40));
    info->_lastBossCome = Banner("LastBossCome", panel);
    info->_bossCome = Banner("BossCome", panel);
    info->_bossLoss = Banner("BossLoss", panel);
    GameObject* retry = UiNode("WaitBossChallenge", panel, {240, 60}, {120, 60});
    retry->AddComponent<engine::Image>();
    info->_btnWaitBossChallenge = retry;
    return info;
}

UIMyInfo* BuildMyInfo(GameObject* canvas) {
    GameObject* panel = UiNode("MyInfo", canvas, kMyInfoPanel, {200, 60});
    auto* info = panel->AddComponent<UIMyInfo>();
    const auto icon = [&](const char* name, float x) {
        GameObject* node = UiNode(name, panel, {x, 0}, {50, 50});
        node->AddComponent<engine::Image>()->SetSprite("UI/Buff/" + std::string(name));
        return node;
    };
    info->_buffGold = icon("BuffGold", -60);
    info->_buffExp = icon("BuffExp", 0);
    info->_buffSpeed = icon("BuffSpeed", 60);
    return info;
}

GameObject* PopupRoot(const std::string& name, GameObject* canvas) {
    GameObject* root = UiNode(name, canvas, {}, {620, 720});
    root->AddComponent<engine::Image>()->SetColor(engine::Color::FromRgba(30, 30, 40, 230));
    return root;
}

UIMercenaryGetPopup* BuildMercenaryGetPopup(GameObject* canvas) {
    GameObject* root = PopupRoot("MercenaryGetPopup", canvas);
    auto* popup = canvas->AddComponent<UIMercenaryGetPopup>();
    popup->_thisObj = root;
    popup->_createPos = UiNode("Figure", root, {0, 80}, {300, 300});
    popup->_name = Label("Name", root, {0, 280}, 40);
    popup->_info = Label("Info", root, {0, -150}, 28);
    GameObject* ok = UiNode("OK", root, {0, -280}, {240, 80});
    ok->AddComponent<engine::Image>();
    Label("Label", ok, {}, 32);
    popup->_okBtn = ok;
    return popup;
}

UILevelUpPopup* BuildLevelUpPopup(GameObject* canvas) {
    GameObject* root = PopupRoot("LevelUpPopup", canvas);
    auto* popup = canvas->AddComponent<UILevelUpPopup>();
    popup->_thisObj = root;
    popup->_icon = UiNode("Icon", root, {0, 60}, {200, 200})->AddComponent<engine::Image>();
    popup->_name = Label("Name", root, {0, 240}, 40);
    popup->_info = Label("Info", root, {0, -160}, 30);
    root->SetActive(false);
    return popup;
}

} // namespace

BattleScene BuildBattleScene(eSceneState state) {
    if (engine::Layers::NameToLayer("Front_UI") < 0) engine::Layers::SetName(kFrontUiLayer, "Front_UI");
    BattleScene scene;

    GameObject* managers = GameObject::Create("GameManager");
    scene.gameManager = managers->AddComponent<GameManager>();
    scene.monsterFactory = managers->AddComponent<MonsterFactory>();
    managers->AddComponent<MonsterHpCalc>();
    GameManager& gm = *scene.gameManager;
    gm._curSceneState = state;

    scene.battlefield = GameObject::Create("Battlefield");
    gm._mainPlayer = BuildPlayer(scene.battlefield);
    GameObject* monsterSpot = GameObject::Create("MonPos", scene.battlefield);
    monsterSpot->SetLocalPosition(kMonsterPosition);
    gm._monPos = monsterSpot;
    engine::TweenAnimation::Settings shake;
    shake.kind = engine::TweenAnimation::Kind::Shake;
    shake.duration = kShakeDuration;
    shake.strength = kShakeStrength;
    shake.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    gm._shakeMonster = monsterSpot->AddComponent<engine::TweenAnimation>(shake);
    GameObject* aims = GameObject::Create("AimPoints", scene.battlefield);
    aims->SetLocalPosition(kMonsterPosition);
    for (const Vec3& aim : kAimPoints) GameObject::Create("Aim", aims)->SetLocalPosition(aim);
    GameObject* fire = GameObject::Create("FirePos", scene.battlefield);
    fire->SetLocalPosition(kFirePosition);
    gm._playerFirePos = {fire};
    gm._projectilePool = BuildProjectilePool(scene.battlefield, aims);
    GameObject* reward = GameObject::Create("RewardPoint", scene.battlefield);
    reward->SetLocalPosition(kRewardPoint);
    gm._currenyRewardPoint = reward;
    for (int m = 0; m <= static_cast<int>(eMercenary::Wizard01); ++m) {
        GameObject* slot = GameObject::Create(EnumUtil::NameOf(static_cast<eMercenary>(m)), scene.battlefield);
        slot->SetLocalPosition(kFirstMercenary + Vec3{kMercenarySpacing * static_cast<float>(m % 6), -0.3f * static_cast<float>(m / 6), 0});
        slot->SetActive(false);
        gm._listMarcenary.push_back(slot);
    }

    scene.canvas = GameObject::Create("BattleCanvas");
    engine::RectTransform::Ensure(scene.canvas);
    scene.canvas->AddComponent<engine::Canvas>();
    scene.stageInfo = BuildStageInfo(scene.canvas);
    gm._transEffectPool = BuildSelfHidingPool(scene.canvas, "DamageNumber", kDamageNumbers, kDamageNumberLife, true);
    gm._transEffectPoolCritical = BuildSelfHidingPool(scene.canvas, "CriticalNumber", kDamageNumbers, kDamageNumberLife, true);
    gm._petEffectPool = BuildSelfHidingPool(scene.canvas, "MercenaryNumber", kDamageNumbers, kDamageNumberLife, true);
    gm._gladiatorEffectPool = BuildSelfHidingPool(scene.canvas, "GladiatorHit", kHitEffects, kHitEffectLife, false);
    gm._assassinEffectPool = BuildSelfHidingPool(scene.canvas, "AssassinHit", kHitEffects, kHitEffectLife, false);
    if (state == eSceneState::Boss) gm._bossStageImageParent = UiNode("BossDisplay", scene.canvas, {0, 200}, {300, 300});
    scene.myInfo = BuildMyInfo(scene.canvas);
    scene.mercenaryGetPopup = BuildMercenaryGetPopup(scene.canvas);
    scene.levelUpPopup = BuildLevelUpPopup(scene.canvas);
    return scene;
}

} // namespace game
