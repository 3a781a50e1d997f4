/*
 * Registers a template for each monster and gives the factory the paths to ask for. A template's
 * callback builds the body when an instance is made, and the poses of its three animation states
 * are computed from the look of the monster's kind. Registration and the factory lists take their
 * names from the same tables and their paths from the same functions, which keeps the two in step.
 * Poses write to the body alone and leave the root's own transform untouched.
 */
#include "game/scenes/monster_templates.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <numbers>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/templates.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/art_paths.h"
#include "game/battle/monster_attack01.h"
#include "game/battle/monster_attack02.h"
#include "game/battle/monster_death_animation.h"
#include "game/battle/monster_factory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

enum class Kind { Normal, SubBoss, Boss };

// How one kind stands and reacts: the size of its body and how heavy its breathing is.
struct KindLook {
    // Multiplied into each pose, because the poses set the body's scale outright and would
    // overwrite one set elsewhere.
    float scale;
    Vec2 hitBox;       // trigger box, from the feet up
    float breathing;   // share of the height the idle swells by
};

KindLook LookOf(Kind kind) {
    switch (kind) {
    case Kind::Normal: return {1.0f, {1.8f, 2.0f}, 0.04f};
    case Kind::SubBoss: return {1.2f, {2.0f, 2.2f}, 0.03f};
    case Kind::Boss: return {0.8f, {3.0f, 3.3f}, 0.02f}; // the larger art, brought within the view
    }
    // Reached only by a value outside the enum; it gets the look of a normal monster.
    return {1.0f, {1.8f, 2.0f}, 0.04f};
}

// The hit flash is a white silhouette laid over the monster, so its own colours stay.
constexpr float kHitFlashAlpha = 0.75f;
constexpr const char* kHitFlash = "HitFlash";

// A body without a renderer is left as it is.
void Tint(GameObject& body, engine::Color colour) {
    if (auto* renderer = body.GetComponent<engine::SpriteRenderer>()) renderer->SetColor(colour);
}

// Sets the strength of the white overlay, 0 hiding it. A missing child or renderer is passed over
// without effect.
void Flash(GameObject& body, float alpha) {
    GameObject* flash = body.FindChild(kHitFlash);
    if (auto* renderer = flash ? flash->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->SetColor({1, 1, 1, alpha});
}

// Each monster breathes at its own pace, so two monsters of a band never move alike.
float IdlePace(std::string_view name) {
    // The hash picks one of five paces from 0.8 to 1.2, the same at each call for a given name. A
    // remainder of 3 gives 1.1, which shortens the breath from 1.2 seconds to about 1.09.
    return 0.8f + static_cast<float>(std::hash<std::string_view>{}(name) % 5) * 0.1f;
}

// Each pose sets scale, tint and flash together, even where a value is at rest. A state can
// therefore cut in on another at any moment without leaving a squashed body or a half-faded flash
// behind.
std::vector<engine::AnimationState> MonsterStates(const KindLook& look, float pace) {
    const float scale = look.scale;
    std::vector<engine::AnimationState> states;
    // Our monsters have no attack clip: the top of each breath is their menace, and carries
    // the attack event.
    states.push_back(engine::AnimationState("Idle", MonsterTemplates::kIdleSeconds / pace)
                         .Looping()
                         .At(MonsterTemplates::kIdleSeconds / pace * 0.25f, "OnAttack02")
                         .Posed([scale, look](GameObject& body, float p) {
                             // The sine peaks at p = 0.25, the same quarter at which the attack
                             // event is placed, so a change to one needs the other. For a normal
                             // monster the height is then 1.04 and the width 0.98; at p = 0.75
                             // they are 0.96 and 1.02.
                             const float swell = look.breathing * std::sin(2 * std::numbers::pi_v<float> * p);
                             body.SetLocalScale({scale * (1 - swell / 2), scale * (1 + swell), 1});
                             Tint(body, engine::Color::White());
                             Flash(body, 0);
                         }));
    // `left` runs from 1 down to 0, so the blow is strongest at once and fades. At scale 1 the
    // body starts 1.1 wide and 0.92 high with the flash at 0.75, and reaches its resting shape
    // just as Idle takes over.
    states.push_back(engine::AnimationState("Damage", MonsterTemplates::kDamageSeconds)
                         .Then("Idle")
                         .Posed([scale](GameObject& body, float p) {
                             const float left = 1 - p;
                             body.SetLocalScale({scale * (1 + 0.1f * left), scale * (1 - 0.08f * left), 1});
                             Tint(body, engine::Color::White());
                             Flash(body, kHitFlashAlpha * left);
                         }));
    // Neither loops nor leads to another state. The event sits at the very end, when the body is
    // 1.3 times as wide, 0.4 times as high, at half brightness and fully transparent.
    states.push_back(engine::AnimationState("Death", MonsterTemplates::kDeathSeconds)
                         .At(MonsterTemplates::kDeathSeconds, "OnDeathAnimationComplete")
                         .Posed([scale](GameObject& body, float p) {
                             body.SetLocalScale({scale * (1 + 0.3f * p), scale * (1 - 0.6f * p), 1});
                             Tint(body, {1 - 0.5f * p, 1 - 0.5f * p, 1 - 0.5f * p, 1 - p});
                             Flash(body, 0);
                         }));
    return states;
}

// The callback runs later than this call, so it keeps its own string copy of the name instead of
// the view.
void RegisterMonster(std::string path, std::string_view name, Kind kind) {
    engine::Templates::Register(std::move(path), [name = std::string(name), kind](GameObject& root) {
        const KindLook look = LookOf(kind);
        GameObject* body = GameObject::Create("Body", &root);
        body->SetTag("Monster");
        body->AddComponent<engine::SpriteRenderer>()->SetSprite(ArtPaths::MonsterSprite(name));
        // As a child of the body, the flash follows its squash and stretch. It must carry the name
        // kHitFlash, by which Flash looks it up.
        auto* flash = GameObject::Create(kHitFlash, body)->AddComponent<engine::SpriteRenderer>();
        flash->SetSprite(ArtPaths::MonsterFlashSprite(name));
        flash->SetColor({1, 1, 1, 0});
        body->AddComponent<engine::Animator>(MonsterStates(look, IdlePace(name)));
        body->AddComponent<MonsterDeathAnimation>();
        if (kind == Kind::Boss) body->AddComponent<MonsterAttack02>();
        else body->AddComponent<MonsterAttack01>();
        auto* hitBox = body->AddComponent<engine::BoxCollider2D>();
        hitBox->SetTrigger(true);
        hitBox->SetSize(look.hitBox);
        // Lifting the box by half its height puts its lower edge at the feet: a boss box 3.3 high
        // is moved up by 1.65.
        hitBox->SetOffset({0, look.hitBox.y / 2});
    });
}

// N is deduced from the name table, and the paths keep the table's order.
template <std::size_t N>
MonsterFactory::TemplateList Normals(const std::array<std::string_view, N>& names) {
    MonsterFactory::TemplateList list;
    for (std::string_view name : names) list.push_back(MonsterTemplates::NormalPath(name));
    return list;
}

} // namespace

std::string MonsterTemplates::NormalPath(std::string_view name) { return "Monster/Normal/" + std::string(name); }
std::string MonsterTemplates::SubBossPath(std::string_view name) { return "Monster/SubBoss/" + std::string(name); }
std::string MonsterTemplates::BossPath(std::string_view name) { return "Monster/Boss/" + std::string(name); }

void MonsterTemplates::Register() {
    // A braced list in a range loop needs elements of one type, so the four groups must hold the
    // same number of names.
    for (const auto& group : {ArtPaths::kNormalGroup0, ArtPaths::kNormalGroup1, ArtPaths::kNormalGroup2, ArtPaths::kNormalGroup3})
        for (std::string_view name : group) RegisterMonster(NormalPath(name), name, Kind::Normal);
    for (std::string_view name : ArtPaths::kSubBosses) RegisterMonster(SubBossPath(name), name, Kind::SubBoss);
    for (std::string_view name : ArtPaths::kBosses) RegisterMonster(BossPath(name), name, Kind::Boss);
}

// The paths listed here can be created only after Register has run. Calling this again replaces
// the lists instead of adding to them.
void MonsterTemplates::FillFactory(MonsterFactory& factory) {
    factory._normal0 = Normals(ArtPaths::kNormalGroup0);
    factory._normal1 = Normals(ArtPaths::kNormalGroup1);
    factory._normal2 = Normals(ArtPaths::kNormalGroup2);
    factory._normal3 = Normals(ArtPaths::kNormalGroup3);
    // The position in kSubBosses decides the stage band, so reordering that table moves sub-bosses
    // between bands.
    factory._subBoss0 = {SubBossPath(ArtPaths::kSubBosses[0])};
    factory._subBoss1 = {SubBossPath(ArtPaths::kSubBosses[1])};
    factory._subBoss2 = {SubBossPath(ArtPaths::kSubBosses[2])};
    factory._subBoss3 = {SubBossPath(ArtPaths::kSubBosses[3])};
    // The bosses are appended one by one, so without this a second call would list them twice.
    factory._boss.clear();
    for (std::string_view name : ArtPaths::kBosses) factory._boss.push_back(BossPath(name));
}

} // namespace game
