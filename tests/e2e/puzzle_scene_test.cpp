// The number-merge puzzle as a player meets it: from "Main" through the menu into "MainZentile"
// and back when the round is over, and from the logo screen's "머지 게임" into free play and back.
// Each step leaves a screenshot in the build folder.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/store/stores.h"
#include "game/puzzle/game_manager.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/merge_game_scene.h"
#include "game/scenes/zentile_scene.h"
#include "game/ui/ui_common_popup.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/png_picture.h"
#include "tests/game/puzzle/zentile_scene_helpers.h"

namespace e2e {
namespace {

using game::Zentile::GameManager;
using game::Zentile::GameState;
using game::Zentile::GridItemManager;
namespace zt = game::Zentile::test;

class PuzzleSceneTest : public E2eTest {
protected:
    void Shot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(IDLEMERGE_TEST_BINARY_DIR) / ("puzzle_" + name + ".png");
        Game().Screenshot(file);
        ExpectPicture(file);
    }
    static GameManager& Gm() { return *GameManager::Instance(); }
    static GridItemManager& Grid() { return *GridItemManager::Instance(); }
    // From the logo's puzzle button into free play, before its "Play".
    void OpenFreePlay() {
        Start();
        Game().Frames(2);
        Game().Tap("MergeGame");
        ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MergeGameScene::kName); }, 3));
        Game().Frames(1);
    }
    // Draws the first chain the board holds; the points it scored.
    int MergeAChain() {
        const int before = Gm().Score().Score();
        Game().Drag(zt::ScreenPath(Grid().Grid().FindPossibleChain()));
        return Gm().Score().Score() - before;
    }
};

TEST_F(PuzzleSceneTest, FromMainThroughTheMenuARoundOfPlayAndBackToMain) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1));
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 3));
    Start();
    GameSession& game = Game();
    game.Frames(2);
    game.Tap("GameStart");
    ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
    game.Frames(2);
    const std::int64_t gemsBefore = game::SaveData::instance()->GemCount();
    engine::Time::SetTimeScale(2); // the main game's speed-up; the puzzle plays at 1

    game.Tap("MiniGameButton");
    ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::ZentileScene::kName); }, 3));
    game.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(game.IsShown("StartView"));
    Shot("round_start");

    game.Tap("Play");
    ASSERT_EQ(Gm().State(), GameState::Playing);
    // Every picture of the scene is drawn: the tiles' weapons, plates and outlines, the interface.
    for (const engine::SpriteRenderer* sprite : game.World().FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!sprite->Sprite()) continue;
        EXPECT_FALSE(sprite->Sprite()->IsPlaceholder()) << sprite->Sprite()->Path();
    }
    for (const engine::Image* image : game.World().FindObjectsOfType<engine::Image>(true)) {
        if (!image->Sprite()) continue;
        EXPECT_FALSE(image->Sprite()->IsPlaceholder()) << image->Sprite()->Path();
    }
    EXPECT_GT(MergeAChain(), 0);
    game.Frames(8);
    Shot("round_merge");

    game.Tap("Destroy");
    EXPECT_TRUE(game.IsShown("DestroyNoti"));
    game.Drag({zt::ScreenOf({3, 2})});
    EXPECT_EQ(Gm().Powerups().PowerUps(), 2);
    game.RunFor(1);
    Shot("round_destroyed");

    // The board runs out: one chain left, and the swap power-up breaks it.
    zt::UseBoard(zt::OneChainBoard());
    game.Tap("Swap");
    game.Drag(zt::ScreenPath({{0, 2}, {0, 3}}));
    EXPECT_EQ(Gm().Powerups().PowerUps(), 0);
    ASSERT_TRUE(game.StepUntil([] { return game::Zentile::GameManager::Instance()->State() == GameState::GameOver; }, 90));
    game.RunFor(1.1);
    EXPECT_TRUE(game.IsShown("GameOverView"));
    Shot("round_game_over");

    // Sharing writes a picture of the board into the data folder and says where.
    game.Tap("Share");
    ASSERT_TRUE(game.IsShown("ShareUI"));
    const std::string said = game.TextOf("ShareUI/Panel/Message");
    const std::size_t at = said.find(engine::Paths::DataDir().string());
    ASSERT_NE(at, std::string::npos) << said;
    const std::filesystem::path shared = said.substr(at);
    ExpectPicture(shared);
    game.Tap("ShareClose");

    // The round ends a minute after the scene started, whatever the board does.
    ASSERT_TRUE(game.StepUntil([&game] { return game.IsShown("UICommonPopup"); }, 60 * 60));
    const int score = Gm().Score().Score();
    EXPECT_EQ(game::UICommonPopup::instance()->Info(),
              std::to_string(score) + "점을 얻어 코인 " + std::to_string(score / 10) + "개를 받았어요. 축하해요!!");
    game.RunFor(0.5);
    Shot("round_end");
    game.Tap("OK");
    ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 3));
    game.Frames(2);
    Shot("back_in_main");
    EXPECT_EQ(game::SaveData::instance()->GemCount(), gemsBefore) << "the round grants no gems";
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_COINS"), score / 10) << "the round paid the puzzle's own coins";
}

TEST_F(PuzzleSceneTest, FromTheLogoIntoFreePlayAndBackToTheLogo) {
    ASSERT_NO_FATAL_FAILURE(OpenFreePlay());
    GameSession& game = Game();
    Shot("free_start");
    game.Tap("Play");
    EXPECT_GT(MergeAChain(), 0);
    game.Frames(8);
    Shot("free_merge");
    game.RunFor(61);
    EXPECT_FALSE(game.IsShown("UICommonPopup")) << "free play has no round";
    game.Tap("Back");
    ASSERT_TRUE(game.StepUntil([] { return GameSession::InScene(game::LogoScene::kName); }, 3));
    game.Frames(2);
    Shot("free_back_at_logo");
}

TEST_F(PuzzleSceneTest, TheMovesAreHeardUntilTheSoundIsSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(OpenFreePlay());
    GameSession& game = Game();
    game.Tap("Play");
    const auto heard = [&game](const std::string& name) {
        const std::vector<std::string> played = game.Speakers().PlayedNames();
        return std::count(played.begin(), played.end(), "Zentile/" + name);
    };
    EXPECT_GT(heard("background"), 0) << "the puzzle's music";
    ASSERT_GT(MergeAChain(), 0);
    EXPECT_GT(heard("dragging"), 0);
    EXPECT_EQ(heard("match"), 1);
    EXPECT_GT(heard("fillDownCell"), 0);

    game.Tap("Settings");
    game.Tap("Sound");
    game.Tap("MenuClose");
    game.Speakers().ClearHistory();
    game.RunFor(1);
    ASSERT_GT(MergeAChain(), 0);
    EXPECT_EQ(heard("match"), 0) << "muted";
    EXPECT_EQ(heard("dragging"), 0) << "muted";
}

} // namespace
} // namespace e2e
