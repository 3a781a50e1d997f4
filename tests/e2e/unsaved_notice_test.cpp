// A full disk in the middle of play: the battle goes on, gold keeps coming in memory, a lasting
// notice says since when nothing is saved, and once there is room again everything lands and
// the notice goes.
#include "engine/store/stores.h"
#include "game/save/save_data.h"
#include "game/scenes/main_scene.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

class UnsavedNoticeTest : public E2eTest {
protected:
    void StartInMain() {
        ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
        Start();
        Game().Frames(2);
        Game().Tap("GameStart");
        ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 2));
        Game().Frames(2);
    }
    static std::int64_t StoredGold() {
        return engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, "_goldCount")).value_or(-1);
    }
};

TEST_F(UnsavedNoticeTest, AFullDiskShowsALastingNoticeWhilePlayGoesOnAndSavingAgainClearsIt) {
    StartInMain();
    GameSession& game = Game();
    EXPECT_FALSE(game.IsShown("UnsavedNotice/Panel"));
    game::SaveData& save = *game::SaveData::instance();
    const std::int64_t storedBefore = StoredGold();
    {
        engine::store_test::FileSizeLimit full(0);
        game.RunFor(40); // kills pay gold while nothing can be written
        EXPECT_GT(save.GoldCount(), storedBefore) << "the player keeps earning";
        EXPECT_EQ(StoredGold(), storedBefore);
        ASSERT_TRUE(game.IsShown("UnsavedNotice/Panel"));
        EXPECT_EQ(game.TextOf("UnsavedNotice/Panel/Text"),
                  "디스크가 가득 차서 " + save.UnsavedSince()->ToIsoString().substr(11, 5) +
                      " 이후의 진행이 저장되지 않았습니다");
    }
    game.RunFor(game::SaveData::kRetrySeconds + 1);
    EXPECT_FALSE(game.IsShown("UnsavedNotice/Panel"));
    EXPECT_FALSE(save.UnsavedSince());
    EXPECT_EQ(StoredGold(), save.GoldCount()) << "what was earned meanwhile is stored";
}

} // namespace
} // namespace e2e
