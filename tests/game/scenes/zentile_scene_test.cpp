/*
 * Plays the merge puzzle through its real scenes, in the timed round and in free play: chains,
 * power-ups, menu, game over, rating question and camera. Taps and drags go through the input
 * queue one event per frame, and the results are read from the managers, the visible texts and the
 * preferences. Pressing Play creates the board, so a prepared board can only be put in after that.
 * Starting values such as power-ups or games played are written to the preferences before the
 * scene loads. Timed steps run on simulated seconds, and the checks sit just before or just after
 * a limit.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/startup_fixture.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/game_manager.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/puzzle/match_item.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/merge_game_scene.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/startup_scenes.h"
#include "game/scenes/zentile_scene.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_stage_info.h"
#include "tests/game/puzzle/zentile_scene_helpers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::SceneManager;
using Zentile::Board;
using Zentile::GameState;
using Zentile::GridItemManager;
using Zentile::ItemPoint;

// The puzzle scenes as a player meets them: real scene data, taps and drags through the input
// queue, the stores on a scratch folder, a seeded random source.
class ZentileSceneTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        engine::SpriteProvider::ClearRegistry();
        // A fixed seed gives the boards and refills the same random sequence on every run, so a
        // failure can be repeated.
        engine::Random::Seed(31);
        PopupArt::Register();
        StartupScenes::Register();
        // The timed variant of the puzzle, which ends in Main; free play is reached under
        // MergeGameScene's name instead.
        SceneManager::Register(std::string(ZentileScene::kName), [] { ZentileScene::Build(Zentile::PlayMode::Round); });
        SceneManager::Register("Main", [] { GameObject::Create("MainMarker"); });
        AppSettings offline = AppSettings::Defaults();
        offline.isTestMode = true;
        AppSettings::Install(offline);
        // These flags are static and survive a scene load, so a restart asked for in one test
        // would otherwise start the next one in the middle of play.
        Zentile::GameManager::isRestart = false;
        Zentile::GameManager::resetGame = false;
    }
    void TearDown() override {
        // A quit request is also kept outside the fixture. The back-key test ends with one
        // pending, and the free-play test expects none.
        engine::Application::ResetQuit();
        AppSettings::Install(AppSettings::Defaults());
        GameDataManager::Destroy();
        engine::SpriteProvider::ClearRegistry();
        test::StartupTest::TearDown();
    }

    void Load(std::string_view scene) {
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        driver.StepFrames(2);
    }
    // Sees active objects only, so a hidden object counts as missing. Tap therefore fails on a
    // button the player couldn't see, and of two objects with one name the visible one is taken.
    static GameObject* Named(std::string_view name) {
        GameObject* found = nullptr;
        engine::World::Current().ForEachRoot([&](GameObject& root) {
            root.VisitSubtree([&](GameObject& o) {
                if (!found && o.Name() == name && o.ActiveInHierarchy()) found = &o;
            });
        });
        return found;
    }
    static bool IsShown(std::string_view name) { return Named(name) != nullptr; }
    // Reads the text on the object or on one of its children, so a button can be asked for its
    // label. A hidden object gives an empty string.
    static std::string TextOf(std::string_view name) {
        const GameObject* object = Named(name);
        const auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    void Send(InputEvent event) {
        input.Enqueue(std::move(event));
        driver.StepFrames(1);
    }
    void Tap(std::string_view name) {
        GameObject* object = Named(name);
        ASSERT_TRUE(object) << name;
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Send(InputEvent::PointerDown(0, centre));
        Send(InputEvent::PointerUp(0, centre));
    }
    // Looked up on each call instead of being kept, because loading a scene brings new instances.
    // Both dereference without a check, so a puzzle scene has to be loaded first.
    static GridItemManager& Grid() { return *GridItemManager::Instance(); }
    static Zentile::GameManager& Gm() { return *Zentile::GameManager::Instance(); }
    // The path needs at least one cell. With exactly one there is no move event and the drag is a
    // plain tap, which is how a single tile is picked for Destroy.
    void Drag(const std::vector<ItemPoint>& path) {
        const std::vector<engine::Vec2> points = Zentile::test::ScreenPath(path);
        Send(InputEvent::PointerDown(0, points[0]));
        // Each cell gets its own move and frame, so the tiles join the chain one after another.
        for (std::size_t i = 1; i < points.size(); ++i) Send(InputEvent::PointerMove(0, points[i]));
        Send(InputEvent::PointerUp(0, points.back()));
    }
    static int TileObjects() {
        return static_cast<int>(engine::World::Current().FindObjectsOfType<Zentile::MatchItem>().size());
    }
    engine::InputSystem input{world};
    engine::EventSystem events{world, input};
};

TEST_F(ZentileSceneTest, AChainDrawnOnTheBoardMergesScoresAndRefills) {
    Load(ZentileScene::kName);
    // The first start stores the board's settings and marks a new game.
    const engine::Preferences& prefs = engine::Stores::Prefs();
    EXPECT_TRUE(prefs.HasKey("IsGameStartTheFirstTime"));
    EXPECT_EQ(prefs.GetInt("Row_Count"), 7);
    EXPECT_EQ(prefs.GetInt("Column_Count"), 6);
    EXPECT_EQ(prefs.GetInt("MinCellMustCombine"), 3);
    EXPECT_EQ(prefs.GetInt("IS_NEW_GAME"), 1);
    EXPECT_TRUE(IsShown("StartView"));
    EXPECT_FALSE(IsShown("Grid")) << "no board before play";
    Tap("Play");
    driver.StepFrames(1);
    ASSERT_EQ(Gm().State(), GameState::Playing);
    ASSERT_TRUE(IsShown("Grid"));
    // 7 rows of 6 columns make 42 tiles.
    EXPECT_EQ(TileObjects(), 42);

    const std::vector<ItemPoint> chain = Grid().Grid().FindPossibleChain();
    ASSERT_EQ(chain.size(), 3u);
    // Read before the drag, since the merge changes the tiles of the chain.
    const int level = Grid().Grid().GetBoard().Level(chain[0]);
    Drag(chain);
    // Three tiles each pay the score of their level. The points are there right after the release,
    // before the tiles have finished flying.
    EXPECT_EQ(Gm().Score().Score(), 3 * Grid().Grid().Levels()[static_cast<std::size_t>(level)].score);
    EXPECT_EQ(TextOf("Score"), std::to_string(Gm().Score().Score()));
    driver.RunFor(1.5); // the removed tiles fly into the merged one, the new ones drop in
    EXPECT_EQ(TileObjects(), 42);
    // The board data and the tile objects are separate, so each cell is compared: the object there
    // must carry the board's level and must have come to rest on its cell.
    const Board& board = Grid().Grid().GetBoard();
    for (int i = 0; i < 42; ++i) {
        const Zentile::MatchItem* item = Grid().FindItem(board.PointAt(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ID, board.Level(board.PointAt(i)));
        const engine::Vec3 at = item->gameObject()->LocalPosition(), want = Grid().Layout().CellPosition(board.PointAt(i));
        EXPECT_NEAR(at.x, want.x, 1e-3);
        EXPECT_NEAR(at.y, want.y, 1e-3);
    }
    // Merging tiles of one level makes a tile of the next. It is a lower bound because the highest
    // level may already have been above that.
    EXPECT_GE(Gm().MaxNumber().MaxNumber(), level + 1);
}

TEST_F(ZentileSceneTest, TheRoundEndsAfterAMinutePaysItsCoinsAndReturnsToMain) {
    // Set to something other than the puzzle's 30, so that the value put back at the end can be
    // told apart from it.
    engine::Time::SetTargetFrameRate(60);
    Load(ZentileScene::kName);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30) << "the puzzle asks for 30 frames a second";
    // Not pressing play still ends the round.
    driver.RunFor(59);
    // The two checks bracket the end of the round: nothing after 59 seconds, the popup by 60.5.
    EXPECT_FALSE(IsShown("UICommonPopup"));
    driver.RunFor(1.5);
    ASSERT_TRUE(IsShown("UICommonPopup"));
    EXPECT_EQ(UICommonPopup::instance()->Info(), "0점을 얻어 코인 0개를 받았어요. 축하해요!!");
    driver.RunFor(0.5);
    Tap("OK");
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "and gives the main game its own back";

    // With points, the popup says the coins it paid, and pays them.
    Load(ZentileScene::kName);
    Tap("Play");
    // One coin for every ten points, the rest dropped: 1234 points pay 123 coins.
    Gm().Score().AddScore(1234);
    driver.RunFor(61);
    EXPECT_EQ(UICommonPopup::instance()->Info(), "1234점을 얻어 코인 123개를 받았어요. 축하해요!!");
    // The first round paid nothing, so the total is exactly this round's pay, in memory and in the
    // preferences.
    EXPECT_EQ(Gm().Coins().Coins(), 123);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_COINS"), 123);
}

TEST_F(ZentileSceneTest, ASwapThatLeavesNoChainEndsTheGameAndRestartPlaysAFreshBoard) {
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 5));
    Load(ZentileScene::kName);
    Tap("Play");
    // This board has a single chain, so one swap is enough to leave no move.
    Zentile::test::UseBoard(Zentile::test::OneChainBoard());
    Gm().Score().AddScore(70);
    Tap("Swap");
    EXPECT_TRUE(IsShown("SwapNoti"));
    // The 7 at {0, 2} goes to {0, 3} and breaks the chain. The swap costs two power-ups, so five
    // become three.
    Drag({{0, 2}, {0, 3}});
    EXPECT_EQ(Gm().Powerups().PowerUps(), 3);
    EXPECT_EQ(Grid().Grid().GetBoard().Level({0, 3}), 7);
    EXPECT_FALSE(Grid().canPlayGame());
    driver.RunFor(1.05);
    EXPECT_EQ(Gm().State(), GameState::GameOver) << "a second after the board ran out";
    EXPECT_FALSE(IsShown("GameOverView"));
    // The game-over state and its view come one after the other, each about a second after the
    // step before it, hence two waits.
    driver.RunFor(1.05);
    ASSERT_TRUE(IsShown("GameOverView"));
    EXPECT_EQ(TextOf("FinalScore"), "70점");
    EXPECT_NE(TextOf("Leaderboard").find("1.  70점"), std::string::npos) << TextOf("Leaderboard");

    Tap("Restart");
    driver.RunFor(0.5);
    ASSERT_TRUE(Zentile::GameManager::Instance());
    EXPECT_EQ(Gm().State(), GameState::Playing) << "straight into a new game";
    EXPECT_EQ(Gm().Score().Score(), 0);
    // The restart clears the score but keeps the best score, and the power-ups stay at three
    // instead of being filled up.
    EXPECT_EQ(Gm().Score().HighScore(), 70);
    EXPECT_EQ(Gm().Powerups().PowerUps(), 3);
    EXPECT_FALSE(Grid().Grid().CheckGameOver());
    EXPECT_LT(UIStageInfo::Instance()->CurTime(), 1) << "a new round";
}

TEST_F(ZentileSceneTest, ANewGameAfterTheEndStartsAFreshBoardFromTheLowestLevels) {
    // Exactly the price of the one swap that ends the game.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 2));
    Load(ZentileScene::kName);
    Tap("Play");
    Zentile::test::UseBoard(Zentile::test::OneChainBoard());
    Gm().MaxNumber().UpdateMaxNumber(7); // the 7s on the board
    Tap("Swap");
    Drag({{0, 2}, {0, 3}});
    driver.RunFor(2.1);
    ASSERT_TRUE(IsShown("GameOverView"));
    // GameCount is static and carries over from earlier games, so only the difference is checked.
    const int games = Zentile::GameManager::GameCount;
    // Cleared by hand so that the 1 found at the end must have been written by the new game.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("IS_NEW_GAME", 0));
    Tap("NewGame");
    driver.StepFrames(3);
    ASSERT_TRUE(Zentile::GameManager::Instance());
    EXPECT_EQ(Gm().State(), GameState::Playing) << "straight into the new game";
    // The current highest level falls from 7 back to 2, while the best one ever reached keeps the
    // 7.
    EXPECT_EQ(Gm().MaxNumber().MaxNumber(), 2) << "the highest level is the spawn range's again";
    EXPECT_EQ(Gm().MaxNumber().HighMaxNumber(), 7) << "the best level stays";
    EXPECT_EQ(Zentile::GameManager::GameCount, games + 1);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("IS_NEW_GAME"), 1);
    EXPECT_FALSE(Grid().Grid().CheckGameOver());
}

TEST_F(ZentileSceneTest, PowerUpButtonsRefuseWithoutEnergyAndDestroyTakesOneTile) {
    // One power-up pays for Destroy, which costs one, but not for Scramble, which costs four.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 1));
    Load(ZentileScene::kName);
    Tap("Play");
    Tap("Scramble");
    EXPECT_TRUE(IsShown("NotEnoughEnergyNoti"));
    // A refused power-up must not stay selected, or the next touch on the board would be taken as
    // its target.
    EXPECT_EQ(Gm().Powerups().CurrentType(), Zentile::PowerupType::None);
    driver.RunFor(5.1);
    EXPECT_FALSE(IsShown("PowerupNotificationBoard"));

    Tap("Destroy");
    EXPECT_TRUE(IsShown("DestroyNoti"));
    Drag({{3, 3}});
    EXPECT_EQ(Gm().Powerups().PowerUps(), 0);
    EXPECT_EQ(TextOf("Energy"), "에너지 0");
    // A destroyed tile pays no points, unlike a merged one.
    EXPECT_EQ(Gm().Score().Score(), 0);
    driver.RunFor(1);
    // The gap has been filled within the second, both in the tile objects and in the board data.
    EXPECT_EQ(TileObjects(), 42);
    EXPECT_EQ(Grid().Grid().GetBoard().TileCount(), 42);
}

TEST_F(ZentileSceneTest, TheChainLineFollowsTheDragAndStepsBackWithIt) {
    Load(ZentileScene::kName);
    Tap("Play");
    Zentile::test::UseBoard(Zentile::test::OneChainBoard());
    const std::vector<engine::Vec2> at = Zentile::test::ScreenPath({{0, 0}, {0, 1}, {0, 2}});
    // Each tile owns the line that leads from it to the next one in the chain, so a line is looked
    // up by the tile where it starts.
    const auto line = [](ItemPoint p) { return Grid().FindItem(p)->segmentBetweenItems.Get(); };
    Send(InputEvent::PointerDown(0, at[0]));
    Send(InputEvent::PointerMove(0, at[1]));
    ASSERT_EQ(line({0, 0})->PositionCount(), 2u);
    EXPECT_EQ(line({0, 0})->Positions()[1], Grid().FindItem({0, 1})->gameObject()->Position()) << "drawn to the joined tile";
    EXPECT_EQ(line({0, 0})->StartColor(), Grid().FindItem({0, 0})->LevelColor());
    EXPECT_LT(Grid().FindItem({0, 1})->Scale(), Grid().settings.itemScale) << "chained tiles are smaller";
    Send(InputEvent::PointerMove(0, at[2]));
    EXPECT_EQ(line({0, 1})->PositionCount(), 2u);
    // Going back to the tile before the last takes the last one off the chain.
    Send(InputEvent::PointerMove(0, at[1]));
    EXPECT_EQ(line({0, 1})->PositionCount(), 2u) << "now drawn to the pointer";
    EXPECT_EQ(Grid().FindItem({0, 2})->Scale(), Grid().settings.itemScale) << "the stepped-back tile is full size again";
    EXPECT_EQ(line({0, 2})->PositionCount(), 0u);
    // Two tiles are left, one short of the three a merge needs, so the release merges nothing and
    // restores the tiles.
    Send(InputEvent::PointerUp(0, at[1]));
    EXPECT_EQ(line({0, 0})->PositionCount(), 0u) << "a short chain's lines are cleared";
    EXPECT_EQ(Grid().FindItem({0, 0})->Scale(), Grid().settings.itemScale);
}

TEST_F(ZentileSceneTest, AScrambleTakesFourAndHoldsTheBoardForTwoSeconds) {
    // A scramble takes all four, leaving zero.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 4));
    Load(ZentileScene::kName);
    Tap("Play");
    Tap("Scramble");
    EXPECT_EQ(Gm().Powerups().PowerUps(), 0);
    EXPECT_TRUE(Grid().isScrambling);
    // The board data is already usable while the tiles are still moving, so this drag would score
    // if touches were let through.
    const std::vector<ItemPoint> chain = Grid().Grid().FindPossibleChain();
    ASSERT_FALSE(chain.empty());
    Drag(chain);
    EXPECT_EQ(Gm().Score().Score(), 0) << "touches are ignored while the tiles fly";
    driver.RunFor(2);
    EXPECT_FALSE(Grid().isScrambling);
    EXPECT_EQ(Gm().Powerups().CurrentType(), Zentile::PowerupType::None);
    // The same kind of drag scores once the two seconds are over, which shows that the scramble
    // was what blocked it.
    Drag(Grid().Grid().FindPossibleChain());
    EXPECT_GT(Gm().Score().Score(), 0);
}

TEST_F(ZentileSceneTest, MenuPausesTheBoardAndKeepsTheSoundSwitches) {
    Load(ZentileScene::kName);
    Tap("Play");
    Tap("Settings");
    EXPECT_TRUE(Gm().isPaused);
    EXPECT_TRUE(IsShown("MenuInGame"));
    // A drag under the menu reaches no tile.
    const std::vector<ItemPoint> chain = Grid().Grid().FindPossibleChain();
    Drag(chain);
    EXPECT_EQ(Gm().Score().Score(), 0);
    Tap("Sound");
    // The two switches store opposite senses: turning the sound off writes 1 to MutePreference,
    // turning the music off writes 0 to MusicPreference.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("MutePreference"), 1);
    EXPECT_EQ(TextOf("Sound"), "효과음 끔");
    Tap("Music");
    EXPECT_EQ(engine::Stores::Prefs().GetInt("MusicPreference"), 0);
    Tap("MenuClose");
    EXPECT_FALSE(Gm().isPaused) << "twice leaves the game unpaused";
    // The chain found under the menu is still valid because the blocked drag changed nothing. That
    // it scores now shows the pause was the reason it didn't before.
    Drag(chain);
    EXPECT_GT(Gm().Score().Score(), 0);

    // Back to the start view: the board goes, the play button comes back.
    Tap("Settings");
    Tap("MenuHome");
    EXPECT_EQ(Gm().State(), GameState::Prepare);
    EXPECT_FALSE(Gm().isPaused);
    EXPECT_TRUE(IsShown("StartView"));
    EXPECT_FALSE(IsShown("Grid"));
    Tap("Play");
    // Points were scored before going home, so a zero here means that Play began afresh.
    EXPECT_EQ(Gm().Score().Score(), 0) << "a new game";
}

TEST_F(ZentileSceneTest, TheBackKeyAsksBeforeQuitting) {
    Load(ZentileScene::kName);
    Send(InputEvent::KeyDown(engine::Key::Back));
    ASSERT_TRUE(IsShown("UICommonPopup"));
    EXPECT_EQ(UICommonPopup::instance()->Info(), "Exit Game\nAre you sure you want to exit?");
    driver.RunFor(0.5);
    Tap("No");
    // Refusing closes the popup and leaves no request behind; the key must then be able to ask
    // again.
    EXPECT_FALSE(engine::Application::QuitRequested());
    driver.RunFor(0.5); // the closing motion
    Send(InputEvent::KeyDown(engine::Key::Back));
    driver.RunFor(0.5);
    Tap("Yes");
    // The request is only recorded, so the test keeps running; TearDown takes it back.
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(ZentileSceneTest, AtTheGameOverThatMakesItDueTheRatingQuestionOpensTheStorePage) {
    // Played for days already; each run below ends the fifth game or later.
    ASSERT_TRUE(engine::Stores::Prefs().SetString("VOLKA_INSTALL_TIMESTAMP", "0"));
    // Four games are on record, so the first run below ends the fifth and the second run the
    // sixth.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_GAMES_PLAYED", 4));
    // Ends one game by the swap that leaves no chain, and waits out both game-over delays. The
    // power-ups are set anew each time because the swap uses up both.
    const auto endAGame = [&] {
        ASSERT_TRUE(engine::Stores::Prefs().SetInt("VOLKA_POWERUPS", 2));
        Load(ZentileScene::kName);
        Tap("Play");
        Zentile::test::UseBoard(Zentile::test::OneChainBoard());
        Tap("Swap");
        Drag({{0, 2}, {0, 3}});
        driver.RunFor(2.1);
    };
    // Without a store address there is nothing to rate: no question, no rating button.
    endAGame();
    ASSERT_TRUE(IsShown("GameOverView"));
    EXPECT_FALSE(IsShown("UICommonPopup"));
    EXPECT_FALSE(IsShown("Rate"));

    AppSettings withStore = AppSettings::Instance();
    withStore.storePageUrl = "https://store.example/idlemerge";
    // Installed before the next load, so that the new scene starts with the store address.
    AppSettings::Install(withStore);
    EXPECT_FALSE(engine::Stores::Prefs().HasKey("VOLKA_LAST_REQUEST_TIME")) << "nothing was asked";
    endAGame();
    ASSERT_TRUE(IsShown("UICommonPopup"));
    EXPECT_EQ(UICommonPopup::instance()->Info(), "게임이 즐거우셨나요?\n스토어에서 평가해 주세요!");
    driver.RunFor(0.5);
    Tap("Yes");
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", "https://store.example/idlemerge"}}));
    // Four recorded games plus the two played here. The question was put at the sixth, as the
    // fifth had no store address.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("VOLKA_LAST_REQUEST_GAMES_PLAYED"), 6);
    EXPECT_TRUE(IsShown("Rate"));
}

TEST_F(ZentileSceneTest, FreePlayHasNoRoundKeepsItsOwnBestAndGoesBackToTheLogo) {
    // Higher than anything scored here, so a best score of 50 can only come from free play keeping
    // its own key.
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("HIGHSCORE", 900));
    Load(MergeGameScene::kName);
    EXPECT_EQ(UIStageInfo::Instance(), nullptr);
    Tap("Play");
    Gm().Score().AddScore(50);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("MergeGame.HIGHSCORE"), 50);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("HIGHSCORE"), 900);
    // Longer than the one-minute round, so a timer running here would have shown its popup.
    driver.RunFor(65);
    EXPECT_FALSE(IsShown("UICommonPopup")) << "no round";
    Tap("Back");
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);
    // The back key leads the same way.
    Load(MergeGameScene::kName);
    Send(InputEvent::KeyDown(engine::Key::Back));
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), LogoScene::kName);
    // In free play the back key leaves for the logo without asking and without a request to quit.
    EXPECT_FALSE(engine::Application::QuitRequested());
}

} // namespace
} // namespace game

namespace game {
namespace {

// The camera stands on the board's centre when a game starts, follows its focus smoothly while
// the game is played, and a shake moves it about and then puts it back where it stood.
TEST_F(ZentileSceneTest, TheCameraFollowsItsFocusWhilePlayingAndAShakeEndsWhereItBegan) {
    Load(ZentileScene::kName);
    Tap("Play");
    driver.StepFrames(1);
    ASSERT_EQ(Gm().State(), GameState::Playing);
    Zentile::CameraController& camera = *Zentile::CameraController::Instance();
    GameObject& focus = *camera.target.Get();
    GameObject& eye = *camera.gameObject();
    const engine::Vec3 start = eye.Position();
    EXPECT_FLOAT_EQ(start.x, focus.Position().x) << "on the board's centre";
    EXPECT_FLOAT_EQ(start.y, focus.Position().y);

    // Moves the focus one unit to the side, so the expected end position is simply the start plus
    // one.
    focus.SetPosition(focus.Position() + engine::Vec3{1, 0, 0});
    driver.StepFrames(1);
    EXPECT_GT(eye.Position().x, start.x) << "it moves towards the focus";
    EXPECT_LT(eye.Position().x, start.x + 1) << "smoothly, not at once";
    driver.RunFor(1);
    // The approach is smooth and gets ever closer, so after a second it is compared with a
    // tolerance.
    EXPECT_NEAR(eye.Position().x, start.x + 1, 1e-3);
    EXPECT_FLOAT_EQ(eye.Position().z, start.z);

    // The shake is measured from where the camera has settled, not from where the game started.
    const engine::Vec3 rest = eye.Position();
    camera.ShakeCamera();
    // Without this flag a shake that never moved the camera would pass all the limits below.
    bool moved = false;
    // Only Shaking() turning false ends the loop, so the shake has to finish by itself as frames
    // pass.
    while (camera.Shaking()) {
        driver.StepFrames(1);
        const engine::Vec3 at = eye.Position();
        // The small extra allows for float rounding when the offset is at its limit.
        EXPECT_LE(std::abs(at.x - rest.x), camera.shakeAmount + 1e-5f);
        EXPECT_LE(std::abs(at.y - rest.y), camera.shakeAmount + 1e-5f);
        moved = moved || at.x != rest.x || at.y != rest.y;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(eye.Position().x, rest.x);
    EXPECT_FLOAT_EQ(eye.Position().y, rest.y);
}

} // namespace
} // namespace game
