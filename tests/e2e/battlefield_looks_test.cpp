// The battlefield as a player sees it across stages: its own background for each block of ten
// stages, the monsters' looks per block (the battle still picks which monster), the hit flash
// that keeps the monster's colours, and the twelve hired mercenaries standing apart.
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/battle/battlefield_backdrop.h"
#include "tests/e2e/main_interface_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

class BattlefieldLooksTest : public MainInterfaceTest {
protected:
    // The monster on the battlefield now: its body's sprite path.
    std::string MonsterSpritePath() {
        engine::GameObject* place = game::GameManager::instance()->_monPos.Get();
        if (!place || place->ChildCount() == 0) return {};
        engine::GameObject* body = place->Child(place->ChildCount() - 1)->FindChild("Body");
        const auto* renderer = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->Sprite() ? renderer->Sprite()->Path() : std::string();
    }
    std::string BackgroundPath() {
        const auto* image = Game().Named("BattlefieldBackground")->GetComponent<engine::Image>();
        return image->Sprite() ? image->Sprite()->Path() : std::string();
    }
    void GoToStage(int stage) {
        Save().Stage = stage;
        game::GameManager::instance()->LoadMonster();
        Game().Frames(3);
    }
};

TEST_F(BattlefieldLooksTest, EachBlockOfStagesHasItsOwnBattlefieldAndMonsterLook) {
    StartInMain();
    std::set<std::string> backgrounds, looks;
    for (int stage : {5, 15, 35, 75}) {
        SCOPED_TRACE(stage);
        GoToStage(stage);
        EXPECT_EQ(BackgroundPath(), game::BattlefieldBackdrop::BackgroundOf(stage));
        backgrounds.insert(BackgroundPath());
        const std::string monster = MonsterSpritePath();
        ASSERT_FALSE(monster.empty());
        EXPECT_EQ(monster.find('~') == std::string::npos, stage == 5) << monster << ": the first block wears the drawn look";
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
    ASSERT_TRUE(Game().StepUntil([&] { return animator->IsInState(0, "Idle"); }));
    EXPECT_EQ(flash->GetColor().a, 0.0f) << "gone once the hit is over";
}

} // namespace
} // namespace e2e
