/*
 * Builds the moving parts of a boss fight as children of one battlefield object and hands back
 * pointers to them. The spots come from the boss's and hero's positions as read once in Build, so
 * both must already be placed. RegisterTemplates has to run before the first throw, because the
 * thrower and the fireball hold their templates only by name. One looping animation on the punch
 * object sets the rhythm: its timed events start the impacts and the shock ring, and a relay on
 * the same object turns two of them into showing, firing and hiding the orb.
 */
#include "game/scenes/boss_arena_builder.h"

#include <string>
#include <vector>

#include "engine/anim/animation_event_relay.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "game/art/arena_art.h"
#include "game/battle/create_projectile.h"
#include "game/battle/enable_tweens.h"
#include "game/battle/game_manager.h"
#include "game/battle/infinity_punch_effect.h"
#include "game/battle/light_flicker.h"
#include "game/battle/my_player.h"
#include "game/battle/projectile.h"
#include "game/battle/projectile2.h"
#include "game/battle/uv_scroll.h"
#include "game/scenes/effect_frames.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

// --- Layout (world units on the battlefield; the arena picture's torches stand at 80, 240,
// 480 and 640 pixels across and 200 down, under the camera's 100 pixels a unit) -------------
constexpr float kTorchY = 2.6f;
// Measured from the middle of a picture 720 pixels wide: the torch at pixel 80 gives (80 - 360) /
// 100 = -2.8, the one at 480 gives 1.2.
constexpr float kTorchX[4] = {-2.8f, -1.2f, 1.2f, 2.8f};
const engine::Color kTorchColour = engine::Color::FromRgba(255, 150, 60);
constexpr float kTorchRange = 0.9f;
constexpr float kTorchMin = 0.45f;
constexpr float kTorchMax = 0.95f;
constexpr int kTorchSmoothing = 8;
constexpr Vec3 kMist{0, 3.4f, 0};
constexpr engine::Vec2 kMistRate{0.015f, 0};
// Above the arena picture (a camera canvas at -100), below every figure.
constexpr int kMistOrder = -50;
// One step above the mist, so the glow tints it, yet behind the fireball, the orb and the impacts.
// The fireball's own glow uses this order too.
constexpr int kLightOrder = -40;
constexpr Vec3 kBossHand{-0.6f, 1.2f, 0};
constexpr float kThrowSeconds = 3.5f;
constexpr engine::Vec2 kFireballVelocity{-3.0f, -0.45f};
constexpr float kFireballScale = 0.6f;
// On screen this is 0.3 * 0.6 = 0.18 units; changing kFireballScale changes the hit size with it.
constexpr float kFireballRadius = 0.3f; // in the fireball's own units (before its scale)
constexpr int kFireballOrder = 26;
constexpr float kBlastSeconds = 0.45f;
constexpr int kBlastOrder = 30;
// A tall invisible wall just before the hero.
constexpr Vec3 kWardFromHero{0.9f, 1.0f, 0};
// Centred on kWardFromHero, the wall covers 0.8 to 1.0 across and -0.3 to 2.3 up, counted from the
// hero's position.
constexpr engine::Vec2 kWardSize{0.2f, 2.6f};
constexpr Vec3 kPunchFromBoss{0, 1.3f, 0};
// Offsets from the punch object, not from the boss: the third impact is 1.3 + 0.6 = 1.9 above the
// boss's origin. Entry i here goes with entry i of kPunchFamilies.
constexpr Vec3 kPunchSpots[3] = {{-0.4f, 0.3f, 0}, {0.35f, -0.1f, 0}, {0, 0.6f, 0}};
constexpr const char* kPunchFamilies[3] = {"HitSpark", "Slash", "Lightning"};
constexpr float kPunchFrameSeconds = 0.3f;
constexpr float kPunchScale = 1.3f;
// Highest of the show. From back to front: fireball 26, orb 27, blast 30, shock ring 31, impacts
// 32.
constexpr int kPunchOrder = 32;
constexpr float kShockSeconds = 0.6f;
constexpr int kOrbOrder = 27;
constexpr float kOrbSpeed = 3.0f;
// The flurry's moments within its loop.
constexpr float kPunchAt[3] = {1.0f, 1.3f, 1.6f};
// The orb is out from 5.0 to 6.8, so 1.8 seconds of each round. Every event time has to stay
// within kFlurrySeconds, or the loop ends before reaching it.
constexpr float kOrbFireAt = 5.0f;
constexpr float kOrbHideAt = 6.8f;

// The new object stays at its parent's origin; the caller places it, or, as with the orb, leaves
// that to the code that launches it.
GameObject* WorldSprite(const std::string& name, GameObject* parent, std::string_view sprite, int order) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return object;
}

engine::Light2D* AddLight(GameObject* object, engine::Color colour, float range, float intensity) {
    auto* light = object->AddComponent<engine::Light2D>();
    light->SetColor(colour);
    light->SetRange(range);
    light->SetIntensity(intensity);
    light->SetSortingOrder(kLightOrder);
    return light;
}

// Makes Torch0 to Torch3 from left to right. Each light starts at kTorchMax, the upper end of the
// range its flicker is given, so the torches are lit from the first frame.
std::array<LightFlicker*, 4> BuildTorches(GameObject* battlefield) {
    std::array<LightFlicker*, 4> torches{};
    for (std::size_t i = 0; i < torches.size(); ++i) {
        GameObject* torch = GameObject::Create("Torch" + std::to_string(i), battlefield);
        torch->SetLocalPosition({kTorchX[i], kTorchY, 0});
        auto* flicker = torch->AddComponent<LightFlicker>();
        flicker->light = AddLight(torch, kTorchColour, kTorchRange, kTorchMax);
        flicker->minIntensity = kTorchMin;
        flicker->maxIntensity = kTorchMax;
        flicker->smoothing = kTorchSmoothing;
        torches[i] = flicker;
    }
    return torches;
}

UVScroll* BuildMist(GameObject* battlefield) {
    GameObject* mist = WorldSprite("ArenaMist", battlefield, ArenaArt::kMist, kMistOrder);
    mist->SetLocalPosition(kMist);
    auto* scroll = mist->AddComponent<UVScroll>();
    // The scroller works on the renderer that WorldSprite added, which is looked up again here
    // because WorldSprite returns only the object.
    scroll->_renderer = mist->GetComponent<engine::SpriteRenderer>();
    scroll->uvAnimationRate = kMistRate;
    return scroll;
}

// A looping frame effect, hidden until the flurry shows it.
GameObject* PunchImpact(int index, GameObject* punch) {
    // Object names count from 1 while the tables count from 0: index 0 becomes Impact01, matching
    // the event StartEffect01.
    GameObject* impact = GameObject::Create("Impact0" + std::to_string(index + 1), punch);
    impact->SetLocalPosition(kPunchSpots[index]);
    impact->SetLocalScale({kPunchScale, kPunchScale, 1});
    // No sprite is set on the renderer; the frames of the Play state supply the picture.
    impact->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kPunchOrder);
    const char* family = kPunchFamilies[index];
    std::vector<engine::AnimationState> states;
    states.push_back(EffectFrames::State("Play", family, EffectFrames::FrameCount(family), kPunchFrameSeconds,
                                         EffectFrames::Repeat::Loop));
    impact->AddComponent<engine::Animator>(std::move(states));
    impact->SetActive(false);
    return impact;
}

// The shock ring grows and fades each time the group restarts.
void ShockRing(GameObject* punch) {
    // One below the impacts, so the ring spreads out behind them.
    GameObject* ring = WorldSprite("ShockRing", punch, ArenaArt::kRing, kPunchOrder - 1);
    ring->SetLocalScale({0, 0, 1}); // unseen until the first restart grows it
    engine::TweenAnimation::Settings grow;
    grow.id = "Grow";
    grow.kind = engine::TweenAnimation::Kind::Scale;
    grow.endValue = {2.4f, 2.4f, 1};
    grow.duration = kShockSeconds;
    grow.ease = engine::Ease::OutQuad;
    // Neither tween starts by itself. They wait for the flurry's Restart event, which comes at 1.0
    // second; without this setting the ring would grow once as soon as the scene opens.
    grow.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    ring->AddComponent<engine::TweenAnimation>(grow);
    engine::TweenAnimation::Settings fade;
    fade.id = "Fade";
    fade.kind = engine::TweenAnimation::Kind::Fade;
    fade.endFloat = 0;
    // Same length as the growth, so the ring is gone just as it reaches full size. Started at 1.0,
    // it ends at 1.6, the moment of the third impact.
    fade.duration = kShockSeconds;
    fade.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    ring->AddComponent<engine::TweenAnimation>(fade);
}

// A single state that carries no pictures, only timed event names. StartEffect01 and Restart share
// one moment so that the shock ring leaves with the first impact. The names are matched as text:
// FireOrb and HideOrb must be spelled exactly as in the relay calls in Build.
std::vector<engine::AnimationState> FlurryStates() {
    engine::AnimationState flurry("Flurry", BossArenaBuilder::kFlurrySeconds);
    flurry.Looping()
        .At(kPunchAt[0], "StartEffect01")
        .At(kPunchAt[0], "Restart")
        .At(kPunchAt[1], "StartEffect02")
        .At(kPunchAt[2], "StartEffect03")
        .At(kOrbFireAt, "FireOrb")
        .At(kOrbHideAt, "HideOrb");
    return {flurry};
}

} // namespace

// Each function given to Register fills in the root of one new copy when its template is
// instantiated, so nothing is created at this point. The fireball names its blast only by key, so
// the order of the two registrations does not matter.
void BossArenaBuilder::RegisterTemplates() {
    engine::Templates::Register(kFireball, [](GameObject& root) {
        root.SetLocalScale({kFireballScale, kFireballScale, 1});
        root.AddComponent<engine::SpriteRenderer>()->SetSprite(ArenaArt::kFireball);
        root.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(kFireballOrder);
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(kFireballRadius);
        root.AddComponent<engine::Rigidbody2D>();
        auto* projectile = root.AddComponent<Projectile>();
        projectile->Velocity = kFireballVelocity;
        projectile->explosion = kFireballBlast;
        // Its glow stays a moment where it burst.
        AddLight(GameObject::Create("Glow", &root), kTorchColour, 0.8f, 0.8f);
    });
    engine::Templates::Register(kFireballBlast, [](GameObject& root) {
        EffectFrames::Create("Blast", &root, "Meteor", kBlastSeconds, kBlastOrder);
    });
}

// Needs gm._monPos and gm._mainPlayer to be set, as both are used without a check. Their local
// positions serve directly as positions under `battlefield`, which is right only while the
// fighters share that parent space.
BossArena BossArenaBuilder::Build(GameManager& gm, GameObject* battlefield) {
    BossArena arena;
    arena.torches = BuildTorches(battlefield);
    arena.mist = BuildMist(battlefield);
    // Copies, not links: the thrower, the ward and the punch group stay where they are built even
    // if a fighter moves later.
    const Vec3 boss = gm._monPos->LocalPosition();
    const Vec3 hero = gm._mainPlayer->gameObject()->LocalPosition();

    GameObject* hand = GameObject::Create("FireballThrower", battlefield);
    hand->SetLocalPosition(boss + kBossHand);
    arena.thrower = hand->AddComponent<CreateProjectile>();
    arena.thrower->Time = kThrowSeconds;
    arena.thrower->Fireball = kFireball;
    // Has a collider but no renderer, which is what keeps it unseen.
    arena.ward = GameObject::Create("Ward", battlefield);
    arena.ward->SetLocalPosition(hero + kWardFromHero);
    arena.ward->AddComponent<engine::BoxCollider2D>()->SetSize(kWardSize);

    GameObject* punch = GameObject::Create("BossPunch", battlefield);
    punch->SetLocalPosition(boss + kPunchFromBoss);
    arena.punch = punch->AddComponent<InfinityPunchEffect>();
    arena.punch->effect01 = PunchImpact(0, punch);
    arena.punch->effect02 = PunchImpact(1, punch);
    arena.punch->effect03 = PunchImpact(2, punch);
    ShockRing(punch);
    arena.shock = punch->AddComponent<EnableTweens>();

    GameObject* orb = WorldSprite("BossOrb", battlefield, ArenaArt::kOrb, kOrbOrder);
    // Hidden until the first FireOrb, 5 seconds into the flurry.
    orb->SetActive(false);
    arena.orb = orb->AddComponent<Projectile2>();
    auto* relay = punch->AddComponent<engine::AnimationEventRelay>();
    // The handlers outlive this function, so they hold handles, which turn empty when an object is
    // destroyed, where plain pointers would dangle.
    const engine::Handle<GameObject> orbObject = orb, wardObject = arena.ward, handObject = hand;
    relay->On("FireOrb", [orbObject, wardObject, handObject](const engine::AnimationEvent&) {
        // If one of the three is gone, the shot is skipped and the loop carries on.
        if (!orbObject || !wardObject || !handObject) return;
        orbObject->SetActive(true);
        // World positions, read at each shot. With the boss 4 units right of the hero on level
        // ground, the hand is at 3.4 and the ward at 0.9, giving a direction of (-2.5, -0.2). It
        // is passed at full length, not normalised.
        const Vec3 from = handObject->Position(), to = wardObject->Position();
        orbObject->GetComponent<Projectile2>()->Fire(wardObject.Get(), from, to - from, kOrbSpeed);
    });
    relay->On("HideOrb", [orbObject](const engine::AnimationEvent&) {
        if (orbObject) orbObject->SetActive(false);
    });
    // Started last, once the impacts, the ring and both relay handlers exist, so that no event of
    // the first round goes unanswered.
    punch->AddComponent<engine::Animator>(FlurryStates())->Play("Flurry");
    return arena;
}

} // namespace game
