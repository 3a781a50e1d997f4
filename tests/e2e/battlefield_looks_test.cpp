// The battlefield as a player sees it across stages: its own background for each block of ten
// stages, the monsters' looks per block (the battle still picks which monster), the hit flash
// that keeps the monster's colours, and the twelve hired mercenaries standing apart.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/battle/battlefield_backdrop.h"
#include "tests/e2e/main_interface_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Adds shortcuts to the main-screen fixture for moving to a stage and for reading which sprites
// the battlefield shows. The sprite paths stand for the looks, so the tests can compare them
// without comparing pixels.
class BattlefieldLooksTest : public MainInterfaceTest {
protected:
    // The monster on the battlefield now: its body's sprite path.
    std::string MonsterSpritePath() {
        engine::GameObject* place = game::GameManager::instance()->_monPos.Get();
        if (!place || place->ChildCount() == 0) return {};
        // The last child is taken as the current monster. No child, no "Body" or no sprite gives
        // an empty path, which the stage test asserts against.
        engine::GameObject* body = place->Child(place->ChildCount() - 1)->FindChild("Body");
        const auto* renderer = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->Sprite() ? renderer->Sprite()->Path() : std::string();
    }
    std::string BackgroundPath() {
        const auto* image = Game().Named("BattlefieldBackground")->GetComponent<engine::Image>();
        return image->Sprite() ? image->Sprite()->Path() : std::string();
    }
    // Writes the stage straight into the save, so no battles need to be won, then has the monster
    // loaded for it. The frames run before the caller reads the scene.
    void GoToStage(int stage) {
        Save().Stage = stage;
        game::GameManager::instance()->LoadMonster();
        Game().Frames(3);
    }
};

TEST_F(BattlefieldLooksTest, EachBlockOfStagesHasItsOwnBattlefieldAndMonsterLook) {
    StartInMain();
    std::set<std::string> backgrounds, looks;
    // One stage from each of four different blocks of ten.
    for (int stage : {5, 15, 35, 75}) {
        SCOPED_TRACE(stage);
        GoToStage(stage);
        EXPECT_EQ(BackgroundPath(), game::BattlefieldBackdrop::BackgroundOf(stage));
        backgrounds.insert(BackgroundPath());
        const std::string monster = MonsterSpritePath();
        ASSERT_FALSE(monster.empty());
        // Compares two truths, so it checks both directions: stage 5 must have no "~" in its path
        // and the other stages must have one.
        EXPECT_EQ(monster.find('~') == std::string::npos, stage == 5) << monster << ": the first block wears the drawn look";
        // Keeps only the part from "~" on, so two different monsters with the same look count
        // once. A path like "a~2.png" leaves "~2.png"; one without "~" leaves an empty string,
        // which is the first block's entry in the set.
        looks.insert(monster.substr(monster.find('~') == std::string::npos ? monster.size() : monster.find('~')));
        const std::filesystem::path shot = ScreenshotPath("battlefield_stage_" + std::to_string(stage) + ".png");
        Game().Screenshot(shot);
        ExpectPicture(shot);
    }
    EXPECT_EQ(backgrounds.size(), 4u) << "four blocks, four battlefields";
    EXPECT_EQ(looks.size(), 4u) << "and four looks of the monsters";
}

TEST_F(BattlefieldLooksTest, TheHitFlashIsAWhiteOverlayThatLeavesTheMonsterItsColours) {
    StartInMain();
    GoToStage(3);
    engine::GameObject* place = game::GameManager::instance()->_monPos.Get();
    engine::GameObject* body = place->Child(place->ChildCount() - 1)->FindChild("Body");
    ASSERT_TRUE(body);
    // Starts the hit animation directly, without a fight; one frame later the overlay must be
    // visible while the body's own tint is still plain white.
    body->GetComponent<engine::Animator>()->Play("Damage");
    Game().Frames(1);
    const auto* flash = body->FindChild("HitFlash")->GetComponent<engine::SpriteRenderer>();
    const engine::Color tint = body->GetComponent<engine::SpriteRenderer>()->GetColor();
    EXPECT_EQ(tint.r, 1.0f);
    EXPECT_EQ(tint.g, 1.0f) << "no hue change of the monster itself";
    EXPECT_EQ(tint.b, 1.0f);
    EXPECT_GT(flash->GetColor().a, 0.4f);
    EXPECT_EQ(flash->GetColor().r, 1.0f);
    const std::filesystem::path shot = ScreenshotPath("battlefield_hit_flash.png");
    Game().Screenshot(shot);
    ExpectPicture(shot);
    const auto* animator = body->GetComponent<engine::Animator>();
    // Steps until the animator is back in "Idle" instead of counting frames, so the check doesn't
    // depend on the length of the hit animation.
    ASSERT_TRUE(Game().StepUntil([&] { return animator->IsInState(0, "Idle"); }));
    EXPECT_EQ(flash->GetColor().a, 0.0f) << "gone once the hit is over";
}

TEST_F(BattlefieldLooksTest, BossBannersCarryTheirWords) {
    StartInMain();
    GoToStage(100);
    Game().RunFor(0.5);
    ASSERT_TRUE(Game().IsShown("LastBossCome"));
    EXPECT_EQ(Game().TextOf("LastBossCome/Words"), Local("Banner_LastBossCome"));
    // Two empty strings would also compare equal above, so the text itself must be there.
    EXPECT_FALSE(Local("Banner_LastBossCome").empty());
    const std::filesystem::path shot = ScreenshotPath("battlefield_boss_banner.png");
    Game().Screenshot(shot);
    ExpectPicture(shot);
    // These two banners are not brought up here; only their words are compared.
    for (const char* banner : {"BossCome", "BossLoss"})
        EXPECT_EQ(Game().TextOf(std::string(banner) + "/Words"), Local(std::string("Banner_") + banner)) << banner;
}

// The box of a sprite's visible pixels in its renderer's local units.
engine::Rect OpaqueLocalBounds(const engine::SpriteRenderer& renderer) {
    const engine::Sprite& sprite = *renderer.Sprite();
    const engine::PixelImage& image = sprite.Image();
    // The bounds start inside out, so the first visible pixel sets all four. Pixels with an alpha
    // of 32 or less are ignored, which keeps faint edges from widening the box. The sprite needs
    // at least one pixel above that, or the size comes out negative.
    int left = image.Width(), right = -1, top = image.Height(), bottom = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 32) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    const engine::Rect all = renderer.LocalBounds();
    const float unit = 1.0f / sprite.PixelsPerUnit();
    // Image rows count downwards while local y goes up, so the lowest visible row gives the box's
    // y. In an image 10 pixels high at 100 pixels per unit, visible rows 3 to 7 start (10 - 1 - 7)
    // / 100 = 0.02 above the sprite's lower edge and are 5 / 100 = 0.05 high; the + 1 counts both
    // end rows.
    return {all.x + left * unit, all.y + (image.Height() - 1 - bottom) * unit, (right - left + 1) * unit, (bottom - top + 1) * unit};
}

// Every hired mercenary's figure, as drawn (its visible pixels' box in world units).
struct Placed {
    std::string name;
    engine::Rect box;
};

TEST_F(BattlefieldLooksTest, TwelveHiredMercenariesStandApart) {
    StartInMain();
    ReachStage(2000); // every content open, so no lock covers the figures
    // Hires all twelve by writing them into the save; RefreshMercenary then has to run before the
    // slots are read.
    for (std::size_t m = 0; m < 12; ++m) Save().DicMercenaryData[static_cast<game::eMercenary>(m)] = 1;
    game::GameManager::instance()->RefreshMercenary();
    Game().Frames(2);
    std::vector<Placed> placed;
    for (const auto& slot : game::GameManager::instance()->_listMarcenary) {
        ASSERT_TRUE(slot && slot->ActiveInHierarchy());
        const engine::GameObject* figure = slot->FindChild("Figure");
        const auto* renderer = figure->GetComponent<engine::SpriteRenderer>();
        const engine::Rect local = OpaqueLocalBounds(*renderer);
        // Two opposite corners are enough for the world box as long as the figure is neither
        // rotated nor mirrored.
        const engine::Vec3 low = figure->TransformPoint({local.x, local.y, 0});
        const engine::Vec3 high = figure->TransformPoint({local.x + local.width, local.y + local.height, 0});
        placed.push_back({slot->Name(), {low.x, low.y, high.x - low.x, high.y - low.y}});
    }
    // Starting b after a compares each pair once and no figure with itself: 66 pairs for twelve
    // figures.
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const engine::Rect& p = placed[a].box;
            const engine::Rect& q = placed[b].box;
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges pass: a box from x 0 to 2 is apart from one starting at 2.
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << placed[a].name << " and " << placed[b].name << " overlap: " << p.x << "," << p.y << " " << p.width << "x" << p.height << " / " << q.x << "," << q.y << " " << q.width << "x" << q.height;
        }
    const std::filesystem::path shot = ScreenshotPath("battlefield_twelve_mercenaries.png");
    Game().Screenshot(shot);
    ExpectPicture(shot);
}

} // namespace
} // namespace e2e
