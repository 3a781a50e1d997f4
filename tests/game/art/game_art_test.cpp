/*
 * Holds the registered art generators against the paths the game can ask for. The paths come from
 * the shipped tables, the monster factory, the path constants and the art catalog; each is looked
 * up through SpriteProvider::Find, which the fixture has emptied and filled again with the game's
 * generators before the test. Some tests only ask for real art, others read the pixels to check
 * variety, footing and stretchable borders. The last one turns the question round and expects
 * unknown paths to find nothing.
 */
#include "game/art/game_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/art/art_catalog.h"
#include "game/art/art_paths.h"
#include "game/art/ui_art.h"
#include "game/battle/monster_factory.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/frame/enum_names.h"
#include "game/scenes/monster_templates.h"
#include "tests/game/art/art_fixture.h"

namespace game::test {
namespace {

using ArtPathsTest = ArtTest;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// One-colour sprites that scenes tint (fades, shadows, particles, tile rings).
bool IsTintSprite(std::string_view path) {
    // Whole paths are compared, so a sprite that merely shares a family with one of these still
    // has to pass the colour count in the catalog test.
    for (const std::string_view tint : {ArtPaths::kWhite, ArtPaths::kShade, ArtPaths::kShadow, ArtPaths::kPuzzleChain,
                                        ArtPaths::kPuzzleTileOutline, ArtPaths::kParticleStar, ArtPaths::kParticleDot, ArtPaths::kParticleSpark})
        if (path == tint) return true;
    return false;
}

TEST_F(ArtPathsTest, EverySpritePathOfTheShippedTablesDrawsRealArt) {
    const GameDataManager& data = Data();
    std::vector<std::string> paths;
    // Weapon levels run from 1 up to and including the maximum, unlike the tables below that are
    // walked from index 0.
    for (int lv = 1; lv <= data.MAX_WEAPON_COUNT(); ++lv) {
        paths.push_back(data.GetWeaponData(lv)->Weapon_Icon_Image);
        paths.push_back(data.GetWeaponData(lv)->Material_Icon_Image);
    }
    for (const auto& entry : data.GetListHair()) {
        paths.push_back(entry.record.IconPath);
        paths.push_back(entry.record.IllustPathFront);
        paths.push_back(entry.record.IllustPathBack);
    }
    for (const auto& entry : data.GetListCloth()) {
        paths.push_back(entry.record.IconPath);
        paths.push_back(entry.record.IllustPath);
    }
    // The walk ends at the first index without a record, so a gap in the table would hide the rows
    // behind it; the count further down would then fall short. The stages are walked the same way.
    for (int i = 0; const MaterialData* material = data.GetMaterialData(i); ++i) paths.push_back(material->IconPath);
    for (int i = 0; i < data.MAX_PET_COUNT(); ++i) paths.push_back(data.GetPetData(i)->IconPath);
    // An enum member without a table row is passed over, so only enchants that have data add an
    // icon.
    for (const auto& member : EnumNames<eEnchantLevelData>::members)
        if (const EnchantData* enchant = data.GetEnchantData(member.value)) paths.push_back(enchant->Icon);
    for (int i = 0; i < 12; ++i) paths.push_back(data.GetMercenaryResourceData(static_cast<eMercenary>(i))->IconImage);
    for (int i = 0; const StageData* stage = data.GetStageData(i); ++i) paths.push_back(stage->BgResourceImage);

    // std::unique drops only equal neighbours, hence the sort. The size then counts distinct
    // paths, 278 in all, so two rows sharing one path fail the count just as a missing row does.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // 65 x 2 weapons, 16 x 3 hair, 16 x 2 cloth, 8 materials, 15 pets, 13 enchant icons, 12
    // mercenaries and 20 backgrounds: the walk reached every table.
    EXPECT_EQ(paths.size(), 130u + 48 + 32 + 8 + 15 + 13 + 12 + 20);
    for (const std::string& path : paths) ExpectRealArt(path);
}

TEST_F(ArtPathsTest, MonsterTemplatesOfTheFactoryHaveIconsAndSprites) {
    MonsterFactory* factory = engine::GameObject::Create("Factory")->AddComponent<MonsterFactory>();
    MonsterTemplates::FillFactory(*factory);
    // Starts as a copy of the boss list; the normal and sub-boss lists are appended to it, leaving
    // the factory's own lists as they are.
    std::vector<std::string> templates = factory->_boss;
    for (const auto* list : {&factory->_normal0, &factory->_normal1, &factory->_normal2, &factory->_normal3, &factory->_subBoss0,
                             &factory->_subBoss1, &factory->_subBoss2, &factory->_subBoss3})
        templates.insert(templates.end(), list->begin(), list->end());
    // At least 23 templates must be there, because with empty lists the loop below would pass
    // without checking a thing.
    ASSERT_GE(templates.size(), 4u * 3 + 4 + 7);
    for (const std::string& path : templates) {
        // Only the last segment of a template's path is kept: the icon and the battlefield sprite
        // sit under prefixes of their own but share that name.
        ExpectRealArt("Icon_Monster/" + LastSegment(path));
        ExpectRealArt(ArtPaths::MonsterSprite(LastSegment(path)));
    }
}

TEST_F(ArtPathsTest, HeroPartsDrawEverySkinTheTablesNameInBothAnimations) {
    const GameDataManager& data = Data();
    struct Part {
        std::string_view data;
        std::vector<std::string> skins;
    };
    // The order matters: the three loops below fill the skins by position, cloth into 0, hair into
    // 1 and weapons into 2.
    std::vector<Part> parts{{ArtPaths::kHeroBodyData, {}}, {ArtPaths::kHeroHairData, {}}, {ArtPaths::kHeroWeaponData, {}}};
    for (const auto& entry : data.GetListCloth()) parts[0].skins.push_back(entry.record.ResourceIndex);
    for (const auto& entry : data.GetListHair()) parts[1].skins.push_back(entry.record.ResourceIndex);
    for (int lv = 1; lv <= data.MAX_WEAPON_COUNT(); ++lv) parts[2].skins.push_back(data.GetWeaponData(lv)->Weapon_Resource_Image);
    for (const Part& part : parts) {
        for (const std::string& skin : part.skins) {
            // For each skin the first idle frame and the last attack frame stand in for the rest,
            // which keeps the number of drawn pictures down while still touching both animations.
            ExpectRealArt(ArtPaths::HeroPart(part.data, skin, ArtPaths::kHeroIdle, 0));
            ExpectRealArt(ArtPaths::HeroPart(part.data, skin, ArtPaths::kHeroAttack, ArtPaths::kHeroAttackFrames - 1));
        }
        // The full idle run is drawn for the last skin alone. back() needs a list that is not
        // empty, so each of the three tables must have a row.
        for (int f = 0; f < ArtPaths::kHeroIdleFrames; ++f) ExpectRealArt(ArtPaths::HeroPart(part.data, part.skins.back(), ArtPaths::kHeroIdle, f));
    }
}

TEST_F(ArtPathsTest, PathsTheScenesNameDrawRealArt) {
    // Named in scene data rather than in the tables.
    for (const char* path : {"UI/Buff/BuffGold", "UI/Buff/BuffExp", "UI/Buff/BuffSpeed"}) ExpectRealArt(path);
    for (const std::string_view member : ArtPaths::kMercenaryNames) {
        ExpectRealArt(ArtPaths::MercenarySprite(member));
        ExpectRealArt(ArtPaths::MercenaryAttackSprite(member));
    }
    for (const std::string_view emotion : ArtPaths::kEmotionNames) ExpectRealArt(ArtPaths::PortraitFace(emotion));
}

TEST_F(ArtPathsTest, EveryCatalogFamilyDrawsDistinctPicturesThatAreNotBlank) {
    for (const ArtFamily& family : ArtCatalog::Families()) {
        SCOPED_TRACE(family.name);
        // Started afresh for each family: a picture may turn up again in another family, but not
        // twice within one.
        std::set<std::uint64_t> hashes;
        for (const std::string& path : family.paths) {
            const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
            ASSERT_NE(sprite, nullptr) << path;
            const engine::PixelImage& image = sprite->Image();
            std::size_t visible = 0;
            std::set<std::uint32_t> colours;
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x) {
                    const engine::Rgba8 p = image.At(x, y);
                    // Nearly transparent pixels count neither as visible nor as a colour, so a
                    // faint haze cannot pass for a picture.
                    if (p.a <= 16) continue;
                    ++visible;
                    // Packs red, green and blue into one number and leaves alpha out, so one
                    // colour fading at the edges still counts once.
                    colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
                }
            // The check below multiplies rather than divides and so stays exact in integers: a 256
            // x 256 picture has 65536 pixels and needs 263 visible ones, since 262 x 250 is only
            // 65500.
            const std::size_t area = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
            // Faces and a held weapon are small parts of a big layer; 0.4 % still rules out blanks.
            EXPECT_GE(visible * 250, area) << path << ": hardly anything shows";
            if (!IsTintSprite(path)) {
                EXPECT_GE(colours.size(), 8u) << path << ": hardly any colour variety";
            }
            // insert reports false when the hash is already in the set, so the later of two equal
            // pictures is the one named. The hash takes in the width as well as the bytes.
            EXPECT_TRUE(hashes.insert(PixelHash(image)).second) << path << " repeats another picture of " << family.name;
        }
    }
}

TEST_F(ArtPathsTest, FiguresStandOnTheirPivot) {
    // Battlefield figures are placed by their feet: the lowest opaque row is the pivot's row.
    std::vector<std::string> figures;
    for (const std::string_view member : ArtPaths::kMercenaryNames) figures.push_back(ArtPaths::MercenarySprite(member));
    for (const auto& group : {ArtPaths::kNormalGroup0, ArtPaths::kNormalGroup1, ArtPaths::kNormalGroup2, ArtPaths::kNormalGroup3})
        for (const std::string_view name : group)
            if (name != "Bat" && name != "Ghost") figures.push_back(ArtPaths::MonsterSprite(name)); // these two hover
    for (const std::string_view name : ArtPaths::kBosses) figures.push_back(ArtPaths::MonsterSprite(name));
    figures.push_back(ArtPaths::HeroPart(ArtPaths::kHeroBodyData, "Cloth_0", ArtPaths::kHeroIdle, 0));
    for (const std::string& path : figures) {
        const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
        ASSERT_NE(sprite, nullptr) << path;
        const engine::PixelImage& image = sprite->Image();
        // Rows are searched from the bottom up. The break leaves only the inner loop; the outer
        // one stops because lowest is no longer negative. It stays -1 when no pixel is opaque
        // enough.
        int lowest = -1;
        for (int y = image.Height() - 1; y >= 0 && lowest < 0; --y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.At(x, y).a > 127) {
                    lowest = y;
                    break;
                }
        // The pivot is a fraction measured from the bottom edge while rows count from the top,
        // hence the 1 minus. A pivot of 0.1 on 200 rows gives row 180, and the 3 % tolerance
        // allows 6 rows either way.
        const float pivotRow = (1 - sprite->Pivot().y) * static_cast<float>(image.Height());
        EXPECT_NEAR(static_cast<float>(lowest), pivotRow, image.Height() * 0.03f) << path;
    }
}

TEST_F(ArtPathsTest, SlicedFramesLeaveAStretchableMiddle) {
    for (const std::string& path : UiArt::Paths()) {
        const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
        ASSERT_NE(sprite, nullptr) << path;
        const engine::SpriteBorder& border = sprite->Border();
        // A sprite with no border is not sliced, so it has no stretched middle to check.
        if (border.IsZero()) continue;
        EXPECT_LT(border.left + border.right, sprite->PixelSize().x) << path;
        EXPECT_LT(border.top + border.bottom, sprite->PixelSize().y) << path;
        // The middle column repeats: one row of the middle stretch must be one colour.
        const engine::PixelImage& image = sprite->Image();
        // The row halfway between the top and bottom borders: with 48 rows and borders of 16 it is
        // 16 + 16 / 2 = 24.
        const int y = static_cast<int>(border.top) + (image.Height() - static_cast<int>(border.top + border.bottom)) / 2;
        // x1 is exclusive. A width of 48 with borders of 16 checks columns 16 to 31, each against
        // the leftmost.
        const int x0 = static_cast<int>(border.left), x1 = image.Width() - static_cast<int>(border.right);
        for (int x = x0; x < x1; ++x) EXPECT_EQ(image.At(x, y), image.At(x0, y)) << path << " varies inside its stretched middle at x " << x;
    }
}

TEST_F(ArtPathsTest, UnknownPathsInKnownFamiliesDrawNothing) {
    // Many entries lie one step outside a valid range, such as index 16, stage 21 or idle frame 8;
    // others have a zero-padded number, an unknown name or a part left out. Raising a count in the
    // art means moving the matching entry here, or it becomes a valid path and fails.
    const char* unknown[] = {
        "Weapon/Icon/Weapon_0",      "Weapon/Icon/Weapon_66",         "Weapon/Icon/Weapon_01",   "Weapon/Sprite/Weapon_x",
        "Costume/Hair/Hair_16",      "Costume/Cloth/Cloth_-1",        "Illust_Hair/hair16_f",    "Illust_Hair/hair3_x",
        "Illust_Hair/hair3",         "Illust_Body/body_16",           "Illust_Emotion/happy",    "Material/Icon/Material_8",
        "Pet/Icon/Pet_15",           "Enchant/Icon/NormalTemp1",      "Mercenary/Icon/Wizard04", "Mercenary/Sprite/UpdateMercenary01",
        "Icon_Monster/Dragon",       "Monster/Sprite/Boss_Unknown",   "Background/Stage_0",      "Background/Stage_21",
        "UI/Button/Purple",          "UI/Icon/Nothing",               "UI/Menu/Icon/Settings",   "UI/Buff/BuffLuck",
        "Effect/HitSpark/5",         "Effect/Unknown/0",              "Effect/Particle/Ring",    "Skeleton/Body/Cloth_16/01. Idle/0",
        "Skeleton/Body/Cloth_0/02. Run/0", "Skeleton/Weapon/Weapon_1/05. Attack/6", "Skeleton/Hair/Hair_0/01. Idle/8",
        "Skeleton/Hair/Hair_0/01. Idle",
    };
    // The answer must be null and not a placeholder sprite, so that callers can tell a wrong path
    // from drawn art.
    for (const char* path : unknown) EXPECT_EQ(engine::SpriteProvider::Find(path), nullptr) << path;
}

} // namespace
} // namespace game::test
