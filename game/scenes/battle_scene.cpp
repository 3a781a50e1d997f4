/*
 * BuildBattleScene creates the battle's objects in code and hands them to the components that run
 * them, by filling their fields directly. The battlefield comes first, with the player, monster
 * spot, projectiles and mercenary slots, and then the canvas with the stage display, buff icons
 * and popups. Projectiles, damage numbers and hit effects are made in advance as pools of fixed
 * size. Button callbacks reach their component through a handle that they test at each click. The
 * game data must be loaded beforehand, because the player's skins come from its tables.
 */
#include "game/scenes/battle_scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/bullet.h"
#include "game/battle/game_manager.h"
#include "game/battle/monster_factory.h"
#include "game/battle/monster_hp_calc.h"
#include "game/battle/my_player.h"
#include "game/data/e_mercenary.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/frame/game_disable_timer.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/ui_builder.h"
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
// 0.6 units to the right of the hero and 0.6 above, so throws start in front of the body.
constexpr Vec3 kFirePosition{-1.6f, -0.4f, 0};
constexpr Vec3 kMonsterPosition{2.0f, -0.8f, 0};
// Offsets from the AimPoints object, which stands at the monster's position: the first one lands
// at (1.7, -0.4) on the battlefield.
constexpr Vec3 kAimPoints[] = {{-0.3f, 0.4f, 0}, {0, 0.7f, 0}, {0.3f, 0.3f, 0}};
// Reward icons land up to 2 units to either side of it: this keeps them on the screen.
constexpr Vec3 kRewardPoint{1.5f, -0.3f, 0};
// The step between neighbours in a row of six mercenaries; the rows themselves are 0.3 apart.
constexpr float kMercenarySpacing = 0.45f;
constexpr Vec3 kFirstMercenary{-3.4f, -1.6f, 0};
constexpr int kProjectiles = 6;
constexpr float kProjectileFlight = 0.35f;
constexpr float kProjectileScale = 0.55f;
constexpr float kShakeDuration = 0.15f;
constexpr float kShakeStrength = 0.08f;
constexpr int kHitEffects = 4;
constexpr float kHitEffectLife = 0.4f;
// Used only when no layer is named Front_UI yet; an existing layer of that name keeps its number.
constexpr int kFrontUiLayer = 8;
// Drawing order on the battlefield: the character's parts, then projectiles, then numbers.
constexpr int kHeroOrder = 10;
constexpr int kProjectileOrder = 25;
constexpr int kNumberOrder = 40;

// Damage numbers: a world canvas of 1 unit per pixel at 100 pixels a world unit.
constexpr float kWorldUnitsPerCanvasUnit = 0.01f;
// At 0.01 world units each, 400 canvas units span 4 world units.
constexpr float kNumberCanvasWidth = 400;
constexpr float kNumberCanvasHeight = 400;
// Also the length of kNumberOffsets: a larger count leaves the added entries at (0, 0), stacked on
// the first spot, and a smaller one no longer compiles.
constexpr int kDamageNumbers = 10;
constexpr float kDamageNumberLife = 0.8f;
// In canvas units, so a number climbs 0.7 world units.
constexpr float kNumberRise = 70;
// Spots around a style's first spot, taken in this order: numbers shown one after another
// land far apart, so a flurry of mercenary hits stays readable.
constexpr Vec2 kNumberOffsets[kDamageNumbers] = {{0, 0},    {-110, 40}, {110, 20}, {-55, 80}, {55, 60},
                                                 {0, 110},  {-110, 0},  {110, 90}, {-55, 20}, {55, 120}};
const engine::Color kNumberOutline = engine::Color::FromRgba(40, 20, 10);

// The stage display (600 x 200) and the buff panel, in the battle canvas's middle until a
// scene moves them into its place for them.
constexpr Vec2 kStagePanel{0, 520};
// The positions below that belong to this panel are measured from its centre, so x runs from -300
// to 300 and y from -100 to 100.
constexpr Vec2 kStagePanelSize{600, 200};
constexpr Vec2 kStagePlate{0, 62};
constexpr Vec2 kMonsterIcon{-250, -4};
constexpr Vec2 kHpBar{30, -4};
// Centred at x 30, the bar covers -180 to 240, clear of the monster icon, which ends at -208.
constexpr Vec2 kHpBarSize{420, 34};
// Leaves the back visible as a frame: a 420 x 34 bar has a fill of 412 x 26.
constexpr float kBarInset = 4;
constexpr Vec2 kClockIcon{-160, -52};
constexpr Vec2 kTimeGauge{40, -52};
// The gauge covers x -130 to 210. The clock ends at -138 and the give-up button starts at 218, so
// widening it by more than 8 units on a side makes it touch them.
constexpr Vec2 kTimeGaugeSize{340, 22};
constexpr Vec2 kGiveUpButton{250, -52};
constexpr Vec2 kRetryButton{250, 62};
constexpr float kSideButton = 64;
constexpr Vec2 kBannerPosition{0, -120};
constexpr Vec2 kBannerSize{500, 104};
constexpr float kBannerIconInset = 52; // from each end to an icon's centre
constexpr float kBannerSeconds = 2.0f;
constexpr Vec2 kMyInfoPanel{-250, 580};
constexpr Vec2 kPopupSize{580, 640};
const engine::Color kInk = engine::Color::FromRgba(60, 36, 18);

// The character's skeletal animations: the attack lasts the wind-up and the release of the
// attack cycle, so its swing meets the throw.
const std::vector<engine::SkeletonClip>& PlayerClips() {
    // Built at the first call and then reused, so body, hair and weapon get the same clip names
    // and lengths and can play in step.
    static const std::vector<engine::SkeletonClip> clips = {
        {std::string(ArtPaths::kHeroIdle), 1.0f, ArtPaths::kHeroIdleFrames},
        {std::string(ArtPaths::kHeroAttack), GameManager::AttackWindUp + GameManager::AttackRelease, ArtPaths::kHeroAttackFrames}};
    return clips;
}

// One skeletal part with every look its table names as skins, drawn by its own renderer.
engine::SkeletonAnimation* AddPart(GameObject* hero, std::string_view name, std::vector<std::string> skins, int order) {
    GameObject* object = GameObject::Create(std::string(name), hero);
    // Every part needs its own data object, because the name and the list of skins differ while
    // the clips are the same.
    auto data = std::make_shared<engine::SkeletonData>(std::string(name), PlayerClips(), std::move(skins));
    auto* part = object->AddComponent<engine::SkeletonAnimation>(std::move(data));
    part->SetStartingAnimation(std::string(ArtPaths::kHeroIdle));
    object->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
    return part;
}

// Body, hair and weapon stack at one spot, in that order.
MyPlayer* BuildPlayer(GameObject* battlefield) {
    // The data manager is dereferenced without a test, so it must exist before the scene is built.
    const GameDataManager& data = *GameDataManager::instance();
    GameObject* hero = GameObject::Create("Player", battlefield);
    hero->SetLocalPosition(kHeroPosition);
    std::vector<std::string> hair, body, weapon;
    // Skins are added in table order, so a skin's place in the list matches its row in the table.
    for (const auto& entry : data.GetListHair()) hair.push_back(entry.record.ResourceIndex);
    for (const auto& entry : data.GetListCloth()) body.push_back(entry.record.ResourceIndex);
    // Weapon levels count from 1, so the skin at place 0 is that of level 1. Every level up to the
    // maximum must have a record, as the result is dereferenced at once.
    for (int lv = 1; lv <= data.MAX_WEAPON_COUNT(); ++lv) weapon.push_back(data.GetWeaponData(lv)->Weapon_Resource_Image);

    auto* player = hero->AddComponent<MyPlayer>();
    // The parts draw at orders 10, 11 and 12, all below the projectiles at 25. A fourth part would
    // have room above the weapon.
    player->_bodyParts = AddPart(hero, ArtPaths::kHeroBodyData, std::move(body), kHeroOrder);
    player->_hairParts = AddPart(hero, ArtPaths::kHeroHairData, std::move(hair), kHeroOrder + 1);
    player->_weaponParts = AddPart(hero, ArtPaths::kHeroWeaponData, std::move(weapon), kHeroOrder + 2);
    // The same three parts again as a list, beside the named fields; a part added above has to be
    // added here too.
    player->_animation = {player->_bodyParts, player->_hairParts, player->_weaponParts};
    return player;
}

// Each projectile carries two tweens with different triggers. The flight waits to be started
// through the Bullet that holds it, while the spin runs by itself whenever the object is enabled.
// The aims object must exist before this call, since each Bullet stores it as its target.
GameObject* BuildProjectilePool(GameObject* battlefield, GameObject* aims) {
    GameObject* pool = GameObject::Create("ProjectilePool", battlefield);
    for (int i = 0; i < kProjectiles; ++i) {
        GameObject* projectile = GameObject::Create("Projectile" + std::to_string(i), pool);
        projectile->SetLocalScale({kProjectileScale, kProjectileScale, 1});
        projectile->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kProjectileOrder);
        engine::TweenAnimation::Settings flight;
        flight.kind = engine::TweenAnimation::Kind::Move;
        // The aim points and the projectiles hang from different parents, so their local positions
        // cannot be compared; world space is common to both.
        flight.space = engine::Space::World;
        flight.duration = kProjectileFlight;
        flight.ease = engine::Ease::InQuad;
        flight.autoPlay = engine::TweenAnimation::AutoPlay::Off;
        auto* bullet = projectile->AddComponent<Bullet>();
        bullet->_tween = projectile->AddComponent<engine::TweenAnimation>(flight);
        bullet->_target = aims;
        // The thrown weapon turns over in flight.
        engine::TweenAnimation::Settings spin;
        spin.kind = engine::TweenAnimation::Kind::Rotate;
        spin.endValue = {-360, 0, 0};
        // Shares the flight's 0.35 seconds, so a spin and a flight started together also end
        // together.
        spin.duration = kProjectileFlight;
        spin.ease = engine::Ease::Linear;
        spin.autoPlay = engine::TweenAnimation::AutoPlay::OnEnable;
        projectile->AddComponent<engine::TweenAnimation>(spin);
    }
    return pool;
}

// --- Damage numbers: a world canvas at the monster, so they rise over its head -----------

struct NumberStyle {
    // Names the pool and, with an index added, its numbers: "DamageNumber0" to "DamageNumber9".
    const char* name;
    int fontSize;
    engine::Color colour;
    Vec2 firstSpot;
};
// The three styles start at different heights and sizes, which helps to tell hero, critical and
// mercenary hits apart when they show at once. First spots are measured from the bottom centre of
// the number canvas.
const NumberStyle kHeroNumbers{"DamageNumber", 44, engine::Color::White(), {-20, 190}};
const NumberStyle kCriticalNumbers{"CriticalNumber", 60, engine::Color::FromRgba(255, 200, 40), {0, 220}};
const NumberStyle kMercenaryNumbers{"MercenaryNumber", 34, engine::Color::FromRgba(150, 230, 255), {0, 130}};

// The canvas stands beside the monster spot rather than under it, so the hit shake does not move
// the numbers. One canvas serves the three pools.
GameObject* BuildNumberCanvas(GameObject* battlefield) {
    GameObject* canvas = GameObject::Create("DamageNumbers", battlefield);
    canvas->SetLocalPosition(kMonsterPosition);
    // Scaling the canvas lets fonts and spots be given in pixel-like units: a first spot at y 190
    // is 1.9 world units above the monster's position.
    canvas->SetLocalScale({kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit, 1});
    engine::RectTransform* rect = engine::RectTransform::Ensure(canvas);
    rect->SetSizeDelta({kNumberCanvasWidth, kNumberCanvasHeight});
    rect->SetPivot({0.5f, 0}); // its bottom edge on the monster's feet
    auto* surface = canvas->AddComponent<engine::Canvas>();
    surface->SetRenderMode(engine::RenderMode::WorldSpace);
    surface->SetSortingOrder(kNumberOrder);
    return canvas;
}

// Each number rises and fades from its own spot, then switches itself off.
GameObject* BuildNumberPool(GameObject* canvas, const NumberStyle& style) {
    GameObject* pool = UiBuilder::Fill(canvas, style.name);
    for (int i = 0; i < kDamageNumbers; ++i) {
        // For the hero style, number 1 stands at (-20, 190) + (-110, 40) = (-130, 230).
        const Vec2 spot = style.firstSpot + kNumberOffsets[static_cast<std::size_t>(i)];
        GameObject* number = UiBuilder::Node(pool, style.name + std::to_string(i), {0.5f, 0}, spot, {240, 80});
        // The label moves, the number stays on its spot: each showing rises from the same place.
        GameObject* label = UiBuilder::Fill(number, "Label");
        UiBuilder::AddText(label, "", style.fontSize, style.colour, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
        auto* outline = label->AddComponent<engine::Outline>();
        outline->SetEffectColor(kNumberOutline);
        outline->SetDistance({2, 2});
        engine::TweenAnimation::Settings rise;
        rise.kind = engine::TweenAnimation::Kind::Move;
        // Relative to the label's own parent, which stays put, so the spot chosen above does not
        // enter into it.
        rise.endValue = {0, kNumberRise, 0};
        rise.duration = kDamageNumberLife;
        rise.ease = engine::Ease::OutQuad;
        rise.autoPlay = engine::TweenAnimation::AutoPlay::OnEnable;
        label->AddComponent<engine::TweenAnimation>(rise);
        engine::TweenAnimation::Settings fade;
        fade.kind = engine::TweenAnimation::Kind::Fade;
        fade.endFloat = 0;
        // Fully visible for the first 0.4 seconds, then faded over the next 0.4, which ends
        // together with the rise and the timer at 0.8.
        fade.delay = kDamageNumberLife * 0.5f;
        fade.duration = kDamageNumberLife * 0.5f;
        fade.autoPlay = engine::TweenAnimation::AutoPlay::OnEnable;
        label->AddComponent<engine::TweenAnimation>(fade);
        // The timer sits on the number, not the label. Switching the number off takes the label
        // with it, so the next activation enables the label again and restarts both of its tweens.
        number->AddComponent<GameDisableTimer>()->_duration = kDamageNumberLife;
        // Numbers start switched off, so building the pool shows nothing; activating one is what
        // plays it.
        number->SetActive(false);
    }
    return pool;
}

// The battle controller's melee hit effect pools until the battlefield replaces them with
// effects at the monster: pre-placed, self-hiding.
GameObject* BuildHitEffectPlaceholder(GameObject* parent, const std::string& name) {
    // Four empty items per pool, with no renderer: they stand in for effects but draw nothing, and
    // each switches itself off 0.4 seconds after it is activated.
    GameObject* pool = GameObject::Create(name, parent);
    for (int i = 0; i < kHitEffects; ++i) {
        GameObject* item = GameObject::Create(name + std::to_string(i), pool);
        item->AddComponent<GameDisableTimer>()->_duration = kHitEffectLife;
        item->SetActive(false);
    }
    return pool;
}

// --- Stage display -----------------------------------------------------------------------

// A bar's back, its trailing bar and its fill, left to right.
struct Bar {
    engine::Image* fill;
    engine::Image* trail;
};
// The images go into a Bar so that the caller can hand them to its component. With an empty trail
// sprite no trail object is made and Bar::trail is null.
Bar BuildBar(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, std::string_view fillSprite,
             std::string_view trailSprite) {
    GameObject* back = UiBuilder::Node(parent, name, {0.5f, 0.5f}, position, size);
    UiBuilder::AddImage(back, ArtPaths::kBarBack)->SetRaycastTarget(false);
    const auto filled = [&](const char* part, std::string_view sprite) -> engine::Image* {
        if (sprite.empty()) return nullptr;
        auto* image = UiBuilder::AddImage(UiBuilder::Fill(back, part, kBarInset, kBarInset, kBarInset, kBarInset), sprite);
        image->SetType(engine::ImageType::Filled);
        // The image keeps its full size and is revealed along its width, so a bar changes through
        // its fill amount and not by resizing.
        image->SetFillMethod(engine::FillMethod::Horizontal);
        image->SetRaycastTarget(false);
        return image;
    };
    // The trail is created first so that it lies under the fill. Moving this call into the braces
    // below would build the fill first, since braces evaluate left to right, and the trail would
    // then cover it.
    engine::Image* trail = filled("Trail", trailSprite);
    return {filled("Fill", fillSprite), trail};
}

// A ribbon that shows for a moment when a boss arrives or wins: its words (a String key)
// between two icons.
GameObject* Banner(const std::string& name, GameObject* parent, engine::Color tint, std::string_view leftIcon,
                   std::string_view rightIcon, const char* wordsKey) {
    GameObject* banner = UiBuilder::Node(parent, name, {0.5f, 0.5f}, kBannerPosition, kBannerSize);
    UiBuilder::AddImage(banner, ArtPaths::kPopupTitle, tint)->SetRaycastTarget(false);
    const std::pair<const char*, std::string_view> icons[] = {{"IconLeft", leftIcon}, {"IconRight", rightIcon}};
    for (const auto& [iconName, sprite] : icons) {
        // Compared as a string_view because == on two char pointers would compare addresses rather
        // than text.
        const bool left = std::string_view(iconName) == "IconLeft";
        // Each icon is anchored to its own end and moved inward: on the 500-wide banner the
        // centres fall at -198 and 198 from the middle, and they follow if the width changes.
        GameObject* icon = UiBuilder::Node(banner, iconName, {left ? 0.0f : 1.0f, 0.5f},
                                           {left ? kBannerIconInset : -kBannerIconInset, 4}, {60, 60});
        UiBuilder::AddImage(icon, sprite)->SetRaycastTarget(false);
    }
    // An icon covers 22 to 82 units from its end, so an inset of 92 leaves 10 units between it and
    // the words.
    engine::Text* words = UiBuilder::AddText(UiBuilder::Fill(banner, "Words", 92, 14, 92, 10), UiBuilder::Local(wordsKey), 34,
                                             engine::Color::White(), engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    words->SetRaycastTarget(false);
    words->gameObject()->AddComponent<engine::Outline>();
    PopupAnimation::AddTo(banner);
    // The timer hides the banner 2 seconds after it is shown, so whoever activates it need not
    // switch it off.
    banner->AddComponent<GameDisableTimer>()->_duration = kBannerSeconds;
    banner->SetActive(false);
    return banner;
}

// A round button with an icon on it.
GameObject* IconButton(GameObject* parent, const std::string& name, Vec2 position, std::string_view back,
                       std::string_view icon, std::function<void()> onClick) {
    GameObject* button = UiBuilder::Node(parent, name, {0.5f, 0.5f}, position, {kSideButton, kSideButton});
    UiBuilder::AddButton(button, back, "", 20, engine::Color::White(), std::move(onClick));
    // The icon ignores raycasts so that a tap on it reaches the button beneath. Insets of 10 leave
    // it 44 x 44.
    UiBuilder::AddImage(UiBuilder::Fill(button, "Icon", 10, 10, 10, 10), icon)->SetRaycastTarget(false);
    return button;
}

// Builds the panel around one UIStageInfo, which receives pointers to the parts it will change.
// Texts and the monster icon are left empty here, for that component to fill in.
UIStageInfo* BuildStageInfo(GameObject* canvas) {
    GameObject* panel = UiBuilder::Node(canvas, "StageInfo", {0.5f, 0.5f}, kStagePanel, kStagePanelSize);
    auto* info = panel->AddComponent<UIStageInfo>();
    // The click callbacks capture this handle instead of the raw pointer and test it, so a click
    // that comes after the component is gone does nothing.
    const engine::Handle<UIStageInfo> stage = info;

    GameObject* plate = UiBuilder::Node(panel, "StagePlate", {0.5f, 0.5f}, kStagePlate, {160, 56});
    UiBuilder::AddImage(plate, ArtPaths::kToast)->SetRaycastTarget(false);
    info->_textStage = UiBuilder::AddText(UiBuilder::Fill(plate, "Stage"), "", 38, engine::Color::White(),
                                          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    GameObject* icon = UiBuilder::Node(panel, "Icon", {0.5f, 0.5f}, kMonsterIcon, {84, 84});
    info->_icon = UiBuilder::AddImage(icon, "");
    info->_icon->SetRaycastTarget(false);

    // The normal and boss frames cover the same area, with their HP bars at the same place, so
    // showing both at once would draw one over the other.
    info->_common = UiBuilder::Fill(panel, "NormalFrame");
    const Bar normal = BuildBar(info->_common.Get(), "Hp", kHpBar, kHpBarSize, ArtPaths::kBarHpFill, ArtPaths::kBarHpSub);
    info->_normalMonHp = normal.fill;
    info->_normalMonHpSub = normal.trail;

    info->_boss = UiBuilder::Fill(panel, "BossFrame");
    const Bar boss = BuildBar(info->_boss.Get(), "Hp", kHpBar, kHpBarSize, ArtPaths::kBarBossFill, ArtPaths::kBarHpSub);
    info->_bossMonHp = boss.fill;
    info->_bossMonHpSub = boss.trail;
    // The clock, the time gauge and the give-up button are children of the boss frame, so they
    // appear and vanish with it.
    GameObject* clock = UiBuilder::Node(info->_boss.Get(), "BossTimer", {0.5f, 0.5f}, kClockIcon, {44, 44});
    info->_bossTimer = UiBuilder::AddImage(clock, ArtPaths::kIconClock);
    info->_bossTimer->SetRaycastTarget(false);
    // The empty trail sprite gives this gauge a single bar, so just its fill is kept.
    info->_timeGage = BuildBar(info->_boss.Get(), "TimeGauge", kTimeGauge, kTimeGaugeSize, ArtPaths::kBarTimeFill, "").fill;
    IconButton(info->_boss.Get(), "GiveUp", kGiveUpButton, ArtPaths::kButtonGrey, ArtPaths::kIconArrowLeft, [stage] {
        if (UIStageInfo* s = stage.Get()) s->OnGiveUp();
    });

    const engine::Color gold = engine::Color::FromRgba(255, 215, 90);
    // The three banners share one position and start hidden; two shown within the same 2 seconds
    // would overlap.
    info->_lastBossCome = Banner("LastBossCome", panel, gold, ArtPaths::kIconStar, ArtPaths::kIconStar, "Banner_LastBossCome");
    info->_bossCome = Banner("BossCome", panel, engine::Color::White(), ArtPaths::kIconBoss, ArtPaths::kIconBoss, "Banner_BossCome");
    info->_bossLoss = Banner("BossLoss", panel, engine::Color::FromRgba(150, 150, 160), ArtPaths::kIconClock, ArtPaths::kIconBoss,
                             "Banner_BossLoss");
    // A child of the panel and not of the boss frame, so the challenge can be offered while the
    // boss frame is hidden.
    info->_btnWaitBossChallenge = IconButton(panel, "WaitBossChallenge", kRetryButton, ArtPaths::kButtonRed,
                                             ArtPaths::kIconBoss, [stage] {
                                                 if (UIStageInfo* s = stage.Get()) s->OnChallenge();
                                             });
    return info;
}

UIMyInfo* BuildMyInfo(GameObject* canvas) {
    GameObject* panel = UiBuilder::Node(canvas, "MyInfo", {0.5f, 0.5f}, kMyInfoPanel, {200, 60});
    auto* info = panel->AddComponent<UIMyInfo>();
    // The name serves as object name and as sprite file name, giving "UI/Buff/BuffGold" for the
    // first, so renaming an icon also changes the picture it loads. At 60 apart, the 50-wide icons
    // leave gaps of 10.
    const auto icon = [&](const char* name, float x) {
        GameObject* node = UiBuilder::Node(panel, name, {0.5f, 0.5f}, {x, 0}, {50, 50});
        UiBuilder::AddImage(node, "UI/Buff/" + std::string(name))->SetRaycastTarget(false);
        return node;
    };
    info->_buffGold = icon("BuffGold", -60);
    info->_buffExp = icon("BuffExp", 0);
    info->_buffSpeed = icon("BuffSpeed", 60);
    return info;
}

// --- Popups ------------------------------------------------------------------------------

// A dimmed root that swallows taps, with a framed window that opens and closes with motion.
GameObject* PopupWindow(const std::string& name, GameObject* canvas, GameObject*& root) {
    // The root is handed back through the reference as well, because callers return the window for
    // its contents but need the root to show and hide the whole popup.
    root = UiBuilder::Fill(canvas, name);
    UiBuilder::AddImage(root, ArtPaths::kShade);
    // The animation is told its moving part by name, so this text must match the name of the child
    // created next.
    PopupAnimation::AddTo(root, "Window");
    GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 40}, kPopupSize);
    UiBuilder::AddImage(window, ArtPaths::kPopup);
    return window;
}

// Starts empty, for the popup to fill when it opens. The 520-wide box leaves 30 units on both
// sides of the 580-wide window.
engine::Text* PopupText(GameObject* window, const char* name, Vec2 position, int fontSize) {
    return UiBuilder::AddText(UiBuilder::Node(window, name, {0.5f, 0.5f}, position, {520, 90}), "", fontSize, kInk,
                              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

UIMercenaryGetPopup* BuildMercenaryGetPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* window = PopupWindow("MercenaryGetPopup", canvas, root);
    // The component sits on the canvas and not on the popup's root, so it stays active while the
    // root is switched off and can switch it on again.
    auto* popup = canvas->AddComponent<UIMercenaryGetPopup>();
    const engine::Handle<UIMercenaryGetPopup> target = popup;
    popup->_thisObj = root;
    // An empty node with no image, where the popup can place the mercenary's figure.
    popup->_createPos = UiBuilder::Node(window, "Figure", {0.5f, 0.5f}, {0, 60}, {300, 300});
    GameObject* title = UiBuilder::Node(window, "Title", {0.5f, 1}, {0, 0}, {360, 84});
    UiBuilder::AddImage(title, ArtPaths::kPopupTitle);
    popup->_name = UiBuilder::AddText(UiBuilder::Fill(title, "Name"), "", 36, engine::Color::White(),
                                      engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    popup->_info = PopupText(window, "Info", {0, -150}, 28);
    // The last argument puts the pivot on the button's bottom edge, which therefore stands 50
    // units above the window's bottom; the button reaches up to 136.
    GameObject* ok = UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 50}, {240, 86}, {0.5f, 0});
    UiBuilder::AddButton(ok, ArtPaths::kButtonYellow, "", 32, kInk, [target] {
        if (UIMercenaryGetPopup* p = target.Get()) p->OnOk();
    });
    popup->_okBtn = ok;
    return popup;
}

UILevelUpPopup* BuildLevelUpPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    GameObject* window = PopupWindow("LevelUpPopup", canvas, root);
    auto* popup = canvas->AddComponent<UILevelUpPopup>();
    // As in the other builders, the OK callback goes through a handle, so it does not depend on
    // the component outliving the button.
    const engine::Handle<UILevelUpPopup> target = popup;
    popup->_thisObj = root;
    popup->_icon = UiBuilder::AddImage(UiBuilder::Node(window, "Icon", {0.5f, 0.5f}, {0, 60}, {200, 200}), "");
    popup->_name = PopupText(window, "Name", {0, 230}, 40);
    popup->_info = PopupText(window, "Info", {0, -110}, 30);
    UiBuilder::AddButton(UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 50}, {240, 86}, {0.5f, 0}), ArtPaths::kButtonYellow,
                         UiBuilder::Local("CommonPopup_Button_Confirm"), 32, kInk, [target] {
                             if (UILevelUpPopup* p = target.Get()) p->OnCancel();
                         });
    // Switched off last, when the window is complete. The component on the canvas stays active and
    // holds the root in _thisObj to bring it back.
    root->SetActive(false);
    return popup;
}

} // namespace

// The order matters in places: the aim points come before the projectiles that target them, and
// the canvas before the panels inside it. The returned BattleScene gathers pointers for the
// caller; the objects themselves belong to the object tree.
BattleScene BuildBattleScene(eSceneState state) {
    // A negative result means the name is unknown. A second scene built in the same run finds it
    // registered and leaves the layers alone.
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
    // The shake acts on the monster spot, so whatever is placed under it shakes too. It does not
    // play by itself; GameManager holds it to start it at a hit.
    gm._shakeMonster = monsterSpot->AddComponent<engine::TweenAnimation>(shake);
    // A separate object at the monster's position, not a child of the monster spot, so the targets
    // hold still during a shake.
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
    // Makes one hidden slot per mercenary, with Wizard01 as the last one included. The place in
    // _listMarcenary equals the enum's number, so this relies on the values running from 0 without
    // gaps; a mercenary added after Wizard01 gets no slot until this bound moves.
    for (int m = 0; m <= static_cast<int>(eMercenary::Wizard01); ++m) {
        GameObject* slot = GameObject::Create(EnumUtil::NameOf(static_cast<eMercenary>(m)), scene.battlefield);
        // Six to a row: mercenary 7 is in column 1 of row 1, at x -3.4 + 0.45 = -2.95 and y -1.6 -
        // 0.3 = -1.9.
        slot->SetLocalPosition(kFirstMercenary + Vec3{kMercenarySpacing * static_cast<float>(m % 6), -0.3f * static_cast<float>(m / 6), 0});
        slot->SetActive(false);
        gm._listMarcenary.push_back(slot);
    }

    scene.canvas = GameObject::Create("BattleCanvas");
    engine::RectTransform::Ensure(scene.canvas);
    scene.canvas->AddComponent<engine::Canvas>();
    scene.stageInfo = BuildStageInfo(scene.canvas);
    // Placed under the battlefield and not the battle canvas, since the numbers live in world
    // space at the monster.
    GameObject* numbers = BuildNumberCanvas(scene.battlefield);
    gm._transEffectPool = BuildNumberPool(numbers, kHeroNumbers);
    gm._transEffectPoolCritical = BuildNumberPool(numbers, kCriticalNumbers);
    gm._petEffectPool = BuildNumberPool(numbers, kMercenaryNumbers);
    gm._gladiatorEffectPool = BuildHitEffectPlaceholder(scene.battlefield, "GladiatorHit");
    gm._assassinEffectPool = BuildHitEffectPlaceholder(scene.battlefield, "AssassinHit");
    // In other states _bossStageImageParent is not set here, so code that uses it must allow for
    // that.
    if (state == eSceneState::Boss)
        gm._bossStageImageParent = UiBuilder::Node(scene.canvas, "BossDisplay", {0.5f, 0.5f}, {0, 200}, {300, 300});
    scene.myInfo = BuildMyInfo(scene.canvas);
    // The popups are added to the canvas after the panels, so that their shade lies over the stage
    // display and the buff icons.
    scene.mercenaryGetPopup = BuildMercenaryGetPopup(scene.canvas);
    scene.levelUpPopup = BuildLevelUpPopup(scene.canvas);
    return scene;
}

} // namespace game
