/*
 * Turns the slots of the controller's mercenary list into fighters and registers the still figures
 * for the menus. Build makes the arrow aim points that the archers share, then BuildMercenary
 * places each slot by its type and gives it a child figure, an animator with an idle and an attack
 * state, and the behaviour of its kind. Timed events in the attack state mark the hit, the shot or
 * the cast, while the poses only change the child figure. Spell effects wait hidden under the
 * monster's node, arrows under the archer's own slot.
 */
#include "game/scenes/battlefield_mercenaries.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_paths.h"
#include "game/battle/hero_attack.h"
#include "game/battle/archer.h"
#include "game/battle/arrow_forward.h"
#include "game/battle/assassin.h"
#include "game/battle/game_manager.h"
#include "game/battle/gladiator.h"
#include "game/battle/magician01.h"
#include "game/battle/magician03.h"
#include "game/battle/play_event.h"
#include "game/battle/rotate_object.h"
#include "game/battle/thunder_bolt.h"
#include "game/frame/game_disable_timer.h"
#include "game/scenes/effect_frames.h"

namespace game {

namespace {

using engine::AnimationState;
using engine::GameObject;
using engine::Vec3;

// --- Layout (battlefield units; aim points relative to the monster's feet) ---------------
// Two rows at the character's feet: the six melee fighters in front (lower on the screen,
// drawn over), bows and staves behind. A drawn figure is up to 0.55 units wide and 0.75 (a
// front fighter) tall, so neighbours and the rows stand clear of each other.
constexpr float kFirstColumn = -3.0f; // the first figure stays on the screen
// Six columns from -3.0 in steps of 0.6 end at x = 0, so the formation stays left of the
// battlefield's centre.
constexpr float kColumnSpacing = 0.6f;
constexpr float kFrontRow = -2.2f;
// The rows are 0.78 apart, just more than the 0.75 height of a front fighter; a larger
// kFigureScale or closer rows would make the front heads cover the back row.
constexpr float kBackRow = -1.42f;
constexpr float kFigureScale = 0.45f;
constexpr float kMeleeLunge = 0.25f;
constexpr float kIdleBob = 0.03f;
constexpr float kIdleSeconds = 1.0f;
constexpr Vec3 kArcherFirePoint{0.35f, 0.45f, 0};
constexpr Vec3 kArrowAims[] = {{-0.3f, 0.8f, 0}, {0, 1.1f, 0}, {0.3f, 0.6f, 0}};
constexpr float kArrowScale = 0.5f;
constexpr Vec3 kSpellPoint{0, 0.9f, 0};
// Added to kSpellPoint, so the meteor starts at (-1.2, 3.9) and falls to (0, 0.9), down and to the
// right.
constexpr Vec3 kMeteorDrop{-1.2f, 3.0f, 0};
constexpr float kMeteorSpin = 12.0f; // degrees per frame
constexpr float kSpellLife = 0.5f;
constexpr engine::Vec2 kBoltBox{0.6f, 2.5f};
constexpr float kCastSparkleSpeed = 6.0f; // x the one-sixth of PlayEvent: normal speed
constexpr int kFrontOrder = 11;
constexpr int kBackOrder = 10;
constexpr int kEffectOrder = 20;
constexpr float kMenuFigureSize = 192;

enum class Kind { Gladiator, Assassin, Archer, Meteor, Shock, Frost };

// Picks the timing, the effects and the behaviour for a mercenary. The default takes Wizard03 and
// also any value not listed, so a new mercenary needs its own case or it is built as Frost.
Kind KindOf(eMercenary type) {
    switch (type) {
    case eMercenary::Gladiator01:
    case eMercenary::Gladiator02:
    case eMercenary::Gladiator03: return Kind::Gladiator;
    case eMercenary::Assassin01:
    case eMercenary::Assassin02:
    case eMercenary::Assassin03: return Kind::Assassin;
    case eMercenary::Archer01:
    case eMercenary::Archer02:
    case eMercenary::Archer03: return Kind::Archer;
    case eMercenary::Wizard01: return Kind::Meteor;
    case eMercenary::Wizard02: return Kind::Shock;
    default: return Kind::Frost;
    }
}

bool IsMelee(Kind kind) { return kind == Kind::Gladiator || kind == Kind::Assassin; }
bool IsMagic(Kind kind) { return kind == Kind::Meteor || kind == Kind::Shock || kind == Kind::Frost; }

// The figure is a child, so the poses move it without moving the slot's place in the layout.
GameObject& Figure(GameObject& slot) { return *slot.FindChild("Figure"); }

// The bob is one full sine wave over the state: 0.03 up at p = 0.25, 0.03 down at 0.75, and back
// to 0 at both ends, so the loop has no jump. Showing the sprite in the pose also restores the
// idle art after an attack. The lambda owns its sprite value because it runs long after this call.
AnimationState IdleState(std::string member) {
    return AnimationState("Idle", kIdleSeconds).Looping().Posed([sprite = ArtPaths::MercenarySprite(member)](GameObject& slot, float p) {
        GameObject& figure = Figure(slot);
        EffectFrames::Show(figure, sprite);
        figure.SetLocalPosition({0, kIdleBob * std::sin(2 * std::numbers::pi_v<float> * p), 0});
    });
}

// The attack pose shows from a quarter to the end of the swing; melee figures lunge at the foe.
AnimationState AttackState(std::string member, Kind kind, float seconds) {
    const bool lunge = IsMelee(kind);
    return AnimationState("Attack", seconds)
        .Then("Idle")
        .Posed([idle = ArtPaths::MercenarySprite(member), attack = ArtPaths::MercenaryAttackSprite(member), lunge](
                   GameObject& slot, float p) {
            GameObject& figure = Figure(slot);
            // With a 0.6 second swing the attack art appears after 0.15 seconds, before the melee
            // hit and the releases.
            EffectFrames::Show(figure, p >= 0.25f ? attack : idle);
            // Half a sine wave: 0 at the start, the full 0.25 at p = 0.5 and 0 again at the end.
            // For a melee swing of 0.6 seconds the peak comes at 0.3, the same moment as
            // kMeleeHitAt, so changing one of these times parts the blow from the lunge.
            const float forward = lunge ? kMeleeLunge * std::sin(std::numbers::pi_v<float> * p) : 0.0f;
            // Set for the ranged kinds too, since it clears whatever height the idle bob had left
            // on the figure.
            figure.SetLocalPosition({forward, 0, 0});
        });
}

// Adds the timed events to the attack pose. Event times are in seconds from the start of the
// state, not fractions of it, and have to lie within its length.
AnimationState AttackWithEvents(const std::string& member, Kind kind) {
    switch (kind) {
    case Kind::Gladiator:
    case Kind::Assassin:
        // The hit comes halfway, at 0.3, and the completion event exactly at the end of the state,
        // at 0.6.
        return AttackState(member, kind, BattlefieldMercenaries::kMeleeAttackSeconds)
            .At(BattlefieldMercenaries::kMeleeHitAt, "Attack")
            .At(BattlefieldMercenaries::kMeleeAttackSeconds, "OnCompleteAnimation");
    case Kind::Archer:
        return AttackState(member, kind, BattlefieldMercenaries::kArcherAttackSeconds)
            .At(BattlefieldMercenaries::kArcherReleaseAt, "Fire");
    case Kind::Meteor:
        // Sparkles at 0.3 * 0.6 = 0.18 seconds, release at 0.3 and strike at 0.3 + 0.45 = 0.75.
        // The state lasts 0.9, which leaves 0.15 after the strike before it returns to Idle.
        return AttackState(member, kind, BattlefieldMercenaries::kMeteorAttackSeconds)
            .At(BattlefieldMercenaries::kMagicReleaseAt * 0.6f, "PlayParticle0", kCastSparkleSpeed)
            .At(BattlefieldMercenaries::kMagicReleaseAt, "Fire")
            .At(BattlefieldMercenaries::kMagicReleaseAt + BattlefieldMercenaries::kMeteorFallSeconds, "OnComplete");
    case Kind::Shock:
    case Kind::Frost:
        // Same sparkle and release times as the meteor, but no OnComplete event, as these spells
        // have no fall to wait for.
        return AttackState(member, kind, BattlefieldMercenaries::kMagicAttackSeconds)
            .At(BattlefieldMercenaries::kMagicReleaseAt * 0.6f, "PlayParticle0", kCastSparkleSpeed)
            .At(BattlefieldMercenaries::kMagicReleaseAt, "Fire");
    }
    return AttackState(member, kind, BattlefieldMercenaries::kMeleeAttackSeconds);
}

// A spell effect that hides itself once shown.
GameObject* SpellEffect(const std::string& name, GameObject* parent, std::string_view family, Vec3 at) {
    // The frames take 0.5 * 0.8 = 0.4 seconds and the timer hides the object at 0.5, so the
    // animation can finish before it disappears.
    GameObject* effect = EffectFrames::Create(name, parent, family, kSpellLife * 0.8f, kEffectOrder);
    effect->SetLocalPosition(at);
    effect->AddComponent<GameDisableTimer>()->_duration = kSpellLife;
    // Starts hidden; the behaviour that receives the object decides when it is seen.
    effect->SetActive(false);
    return effect;
}

GameObject* Meteor(const std::string& name, GameObject* atMonster) {
    GameObject* meteor = SpellEffect(name, atMonster, "Meteor", kSpellPoint + kMeteorDrop);
    // Replaces the usual 0.5 with 0.45 + 0.1 = 0.55 seconds, so the meteor is still visible when
    // it lands. Tied to the fall time, it stays long enough if the fall is made slower.
    meteor->GetComponent<GameDisableTimer>()->_duration = BattlefieldMercenaries::kMeteorFallSeconds + 0.1f;
    engine::TweenAnimation::Settings fall;
    fall.kind = engine::TweenAnimation::Kind::Move;
    fall.endValue = kSpellPoint;
    // The same constant sets the gap between the Fire and OnComplete events, so a meteor enabled
    // on Fire lands as OnComplete arrives.
    fall.duration = BattlefieldMercenaries::kMeteorFallSeconds;
    fall.ease = engine::Ease::InQuad;
    // Enabling the object starts the fall, so nothing has to start the tween separately.
    fall.autoPlay = engine::TweenAnimation::AutoPlay::OnEnable;
    meteor->AddComponent<engine::TweenAnimation>(fall);
    auto* spin = meteor->AddComponent<RotateObject>();
    spin->RotateOffset = {0, 0, kMeteorSpin};
    spin->RotateMulti = spin->RotateOffset;
    return meteor;
}

GameObject* Bolt(const std::string& name, GameObject* atMonster) {
    GameObject* bolt = SpellEffect(name, atMonster, "Lightning", kSpellPoint);
    auto* box = bolt->AddComponent<engine::BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize(kBoltBox);
    // Pooled and shown again and again: its collider stays on, each showing touches once.
    bolt->AddComponent<ThunderBolt>()->_collider = box;
    return bolt;
}

// Sparkles at the caster's hands when the cast begins (PlayParticle0).
void CastSparkle(GameObject& slot) {
    engine::ParticleSystem::Settings sparkle;
    sparkle.duration = 0.4f;
    // With no looping, no play on awake and no steady emission, the system stays silent until it
    // is played, and then gives a single burst of ten particles at time 0.
    sparkle.looping = false;
    sparkle.playOnAwake = false;
    sparkle.emissionRate = 0;
    sparkle.bursts = {{0, 10}};
    sparkle.lifetimeMin = 0.3f;
    sparkle.lifetimeMax = 0.5f;
    sparkle.speedMin = 0.4f;
    sparkle.speedMax = 0.9f;
    sparkle.startSize = 0.08f;
    sparkle.startColor = engine::Color::FromRgba(255, 230, 140);
    GameObject* node = GameObject::Create("Sparkle", &slot);
    node->SetLocalPosition({0.25f, 0.5f, 0});
    auto* particles = node->AddComponent<engine::ParticleSystem>(sparkle);
    // The list holds one system, at index 0, which PlayParticle0 refers to. Kinds whose attack
    // state sends that event must get this component, so the IsMagic test and AttackWithEvents
    // have to agree.
    slot.AddComponent<PlayEvent>()->particle = {particles};
}

// Gives the archer a launch point and arrows of its own under its slot. The aim points are shared
// by the archers and belong to the monster's node, so they follow that node and not the slot.
Archer* BuildArcher(GameObject& slot, GameObject* aims) {
    auto* archer = slot.AddComponent<Archer>();
    GameObject* fire = GameObject::Create("FirePos", &slot);
    fire->SetLocalPosition(kArcherFirePoint);
    archer->_firePosition = fire;
    archer->_randomTargetPool = aims;
    GameObject* pool = GameObject::Create("Arrows", &slot);
    for (int i = 0; i < BattlefieldMercenaries::kArrowsPerArcher; ++i) {
        GameObject* arrow = GameObject::Create("Arrow" + std::to_string(i), pool);
        arrow->AddComponent<ArrowForward>();
        // The art points right; ArrowForward turns the arrow for art that points up-right.
        GameObject* picture = GameObject::Create("Sprite", arrow);
        // The tilt and the scale sit on a child, so turning the arrow itself in flight does not
        // overwrite them.
        picture->SetLocalRotation(45);
        picture->SetLocalScale(Vec3::One() * kArrowScale);
        auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(ArtPaths::kArrow);
        sprite->SetSortingOrder(kEffectOrder);
        arrow->SetActive(false);
    }
    archer->_arrowPool = pool;
    return archer;
}

// Adds the behaviour for the kind and hands it the objects it uses. BuildMercenary writes to the
// result at once, so a new Kind needs a case here as well as in AttackWithEvents.
Hero* AddBehaviour(GameObject& slot, Kind kind, const std::string& member, GameObject* atMonster, GameObject* aims) {
    switch (kind) {
    case Kind::Gladiator: return slot.AddComponent<Gladiator>();
    case Kind::Assassin: return slot.AddComponent<Assassin>();
    case Kind::Archer: return BuildArcher(slot, aims);
    case Kind::Meteor: {
        auto* magician = slot.AddComponent<Magician01>();
        magician->_projectile = Meteor(member + "Meteor", atMonster);
        return magician;
    }
    case Kind::Shock: {
        auto* magician = slot.AddComponent<Magician02>();
        magician->_effect = Bolt(member + "Bolt", atMonster);
        return magician;
    }
    case Kind::Frost: {
        auto* magician = slot.AddComponent<Magician03>();
        magician->_effect = SpellEffect(member + "Frost", atMonster, "Frost", kSpellPoint);
        return magician;
    }
    }
    return nullptr;
}

// Column by rank within its row: the three of a kind stand side by side.
int Column(eMercenary type) {
    // Example: value 7 gives rank 7 / 4 = 1 and kindInRow 7 % 4 % 2 = 1, so column 1 * 3 + 1 = 4,
    // at x = -3.0 + 4 * 0.6 = -0.6. Values two apart within a group of four, such as 4 and 6,
    // share a column, and only the row can part them. Reordering eMercenary therefore changes the
    // formation.
    const int rank = static_cast<int>(type) / 4; // 01, 02, 03 of a kind
    const int kindInRow = static_cast<int>(type) % 4 % 2;
    return kindInRow * 3 + rank;
}

Hero* BuildMercenary(GameObject& slot, eMercenary type, GameObject* atMonster, GameObject* aims) {
    const std::string member(ArtPaths::kMercenaryNames[static_cast<std::size_t>(type)]);
    const Kind kind = KindOf(type);
    const bool front = IsMelee(kind);
    slot.SetLocalPosition({kFirstColumn + kColumnSpacing * static_cast<float>(Column(type)), front ? kFrontRow : kBackRow, 0});
    // The name has to stay "Figure": the poses look the child up by it and use it directly, so it
    // must exist before the animator runs.
    GameObject* figure = GameObject::Create("Figure", &slot);
    figure->SetLocalScale(Vec3::One() * kFigureScale);
    auto* sprite = figure->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ArtPaths::MercenarySprite(member));
    sprite->SetSortingOrder(front ? kFrontOrder : kBackOrder);

    std::vector<AnimationState> states;
    // The attack state returns to this one by its name, "Idle", so both belong in the same
    // animator.
    states.push_back(IdleState(member));
    states.push_back(AttackWithEvents(member, kind));
    auto* animator = slot.AddComponent<engine::Animator>(std::move(states));
    slot.AddComponent<HeroAttack>();
    if (IsMagic(kind)) CastSparkle(slot);
    Hero* hero = AddBehaviour(slot, kind, member, atMonster, aims);
    hero->_type = type;
    hero->_animator = animator;
    return hero;
}

} // namespace

// Also the key used by RegisterMenuFigures, so menus that ask through this function and the
// registration stay in step.
std::string BattlefieldMercenaries::MenuFigurePath(std::string_view member) {
    return "Mercenary/UiCharacter/" + std::string(member);
}

std::array<Hero*, BattlefieldMercenaries::kCount> BattlefieldMercenaries::Build(GameManager& gm, GameObject* atMonster) {
    GameObject* aims = GameObject::Create("ArrowAims", atMonster);
    for (const Vec3& aim : kArrowAims) GameObject::Create("Aim", aims)->SetLocalPosition(aim);

    // Starts as all nulls. An entry stays null when its slot is empty or the list is shorter than
    // kCount, so callers have to check before using one.
    std::array<Hero*, kCount> heroes{};
    // The slot's index becomes the mercenary's type, so the order of the controller's list decides
    // who stands where. A list longer than twelve has its extra slots ignored.
    for (std::size_t m = 0; m < kCount && m < gm._listMarcenary.size(); ++m)
        if (GameObject* slot = gm._listMarcenary[m].Get())
            heroes[m] = BuildMercenary(*slot, static_cast<eMercenary>(m), atMonster, aims);
    return heroes;
}

void BattlefieldMercenaries::RegisterMenuFigures() {
    for (std::string_view member : ArtPaths::kMercenaryNames)
        engine::Templates::Register(MenuFigurePath(member), [sprite = ArtPaths::MercenarySprite(member)](GameObject& root) {
            engine::RectTransform::Ensure(&root)->SetSizeDelta({kMenuFigureSize, kMenuFigureSize});
            auto* image = root.AddComponent<engine::Image>();
            image->SetSprite(sprite);
            // The box is a 192 by 192 square; keeping the aspect stops narrower or wider art from
            // being stretched to fill it.
            image->SetPreserveAspect(true);
        });
}

} // namespace game
