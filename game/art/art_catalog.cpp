/*
 * Builds the full list of sprite paths, grouped into named families. Indexed families come from
 * one range helper, named ones from loops over the name tables, and the last two are taken whole
 * from UiArt and IconArt. Nothing is drawn or cached: each call makes a fresh list, in the fixed
 * order of the push_back calls.
 */
#include "game/art/art_catalog.h"

#include <functional>
#include <tuple>

#include "game/art/art_paths.h"
#include "game/art/icon_art.h"
#include "game/art/ui_art.h"

namespace game::ArtCatalog {

namespace {

// Both ends are included, so zero-based callers pass count - 1 while weapons pass 1 and the count
// itself. When `last` is below `first` the family keeps its name and has no paths.
ArtFamily Numbered(std::string name, int first, int last, const std::function<std::string(int)>& path) {
    ArtFamily family{std::move(name), {}};
    for (int i = first; i <= last; ++i) family.paths.push_back(path(i));
    return family;
}

} // namespace

std::vector<ArtFamily> Families() {
    using namespace ArtPaths;
    std::vector<ArtFamily> families;
    families.push_back(Numbered("WeaponIcon", 1, kWeaponCount, WeaponIcon));
    families.push_back(Numbered("WeaponSprite", 1, kWeaponCount, WeaponSprite));
    families.push_back(Numbered("MaterialIcon", 0, kMaterialCount - 1, MaterialIcon));
    families.push_back(Numbered("PetIcon", 0, kPetCount - 1, PetIcon));
    families.push_back(Numbered("HairIcon", 0, kCostumeCount - 1, HairIcon));
    families.push_back(Numbered("ClothIcon", 0, kCostumeCount - 1, ClothIcon));
    families.push_back(Numbered("PortraitBody", 0, kCostumeCount - 1, PortraitBody));
    families.push_back(Numbered("PortraitHairBack", 0, kCostumeCount - 1, PortraitHairBack));
    families.push_back(Numbered("PortraitHairFront", 0, kCostumeCount - 1, PortraitHairFront));
    ArtFamily faces{"PortraitFace", {}};
    for (const std::string_view emotion : kEmotionNames) faces.paths.push_back(PortraitFace(emotion));
    families.push_back(std::move(faces));
    ArtFamily monsterSprites{"MonsterSprite", {}}, monsterIcons{"MonsterIcon", {}};
    // Fills both monster families in one pass, so a monster has the same index in its sprite
    // family and its icon family. It is generic because the name arrays differ in length, and
    // therefore in type. It captures the families by reference, so every call must come before
    // they are moved into the list.
    const auto addMonsters = [&](const auto& names) {
        for (const std::string_view name : names) {
            monsterSprites.paths.push_back(MonsterSprite(name));
            monsterIcons.paths.push_back(MonsterIcon(name));
        }
    };
    addMonsters(kNormalGroup0), addMonsters(kNormalGroup1), addMonsters(kNormalGroup2), addMonsters(kNormalGroup3);
    addMonsters(kSubBosses), addMonsters(kBosses);
    families.push_back(std::move(monsterSprites));
    families.push_back(std::move(monsterIcons));
    ArtFamily icons{"MercenaryIcon", {}}, figures{"MercenarySprite", {}}, attacks{"MercenaryAttack", {}};
    for (const std::string_view member : kMercenaryNames) {
        icons.paths.push_back(MercenaryIcon(member));
        figures.paths.push_back(MercenarySprite(member));
        attacks.paths.push_back(MercenaryAttackSprite(member));
    }
    families.push_back(std::move(icons));
    families.push_back(std::move(figures));
    families.push_back(std::move(attacks));
    // The three tuples must have identical element types for the braced list to compile. Weapon
    // skins start at 1, so `first` also picks a skin that exists for the frame family.
    for (const auto& [name, data, skin, first, last] :
         {std::tuple{"HeroBody", kHeroBodyData, "Cloth_", 0, kCostumeCount - 1}, std::tuple{"HeroHair", kHeroHairData, "Hair_", 0, kCostumeCount - 1},
          std::tuple{"HeroWeapon", kHeroWeaponData, "Weapon_", 1, kWeaponCount}}) {
        // One path per skin, all at idle frame 0. The lambda's references stay valid because
        // Numbered calls it only before returning.
        families.push_back(Numbered(name, first, last, [&data = data, &skin = skin](int i) { return HeroPart(data, skin + std::to_string(i), kHeroIdle, 0); }));
        // Every frame of the first skin alone: 8 idle then 6 attack, 14 paths. Its first path
        // repeats the first one of the skin family, so paths are not unique across families.
        ArtFamily frames{std::string(name) + "Frames", {}};
        for (int f = 0; f < kHeroIdleFrames; ++f) frames.paths.push_back(HeroPart(data, skin + std::to_string(first), kHeroIdle, f));
        for (int f = 0; f < kHeroAttackFrames; ++f) frames.paths.push_back(HeroPart(data, skin + std::to_string(first), kHeroAttack, f));
        families.push_back(std::move(frames));
    }
    ArtFamily effects{"Effects", {}};
    for (const EffectFamily& effect : kEffects)
        for (int f = 0; f < effect.frames; ++f) effects.paths.push_back(Effect(effect.name, f));
    families.push_back(std::move(effects));
    families.push_back({"Particles", {std::string(kParticleStar), std::string(kParticleDot), std::string(kParticleSpark)}});
    families.push_back(Numbered("StageBackground", 1, kStageBackgroundCount, StageBackground));
    families.push_back({"Screens", {std::string(kBackgroundBoss), std::string(kBackgroundPuzzle), std::string(kBackgroundLogo), std::string(kBackgroundMenu)}});
    families.push_back({"Interface", UiArt::Paths()});
    families.push_back({"Icons", IconArt::Paths()});
    return families;
}

} // namespace game::ArtCatalog
