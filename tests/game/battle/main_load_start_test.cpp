// "Main" starts within its load: when the load returns, before any frame, the battle has its
// first monster and its stage's battlefield, and the mercenaries the stage reaches are granted
// and stored by the whole-state rewrite; the first frame then finds what the screen shows drawn
// and pictured.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/image.h"
#include "game/battle/battlefield_backdrop.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

class MainLoadStartTest : public MainBattleTest {
protected:
    static std::optional<std::int32_t> Stored(std::string_view tag) {
        return engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(SaveData::filename, tag));
    }
    void TearDown() override {
        _world.reset();
        MainBattleTest::TearDown();
    }
    std::unique_ptr<MainBattleWorld> _world;
};

TEST_F(MainLoadStartTest, TheBattleStartsAndItsGrantsAreStoredBeforeTheFirstFrame) {
    // The first mercenary a new player does not have yet, and the stage that reaches it.
    eMercenary reached = eMercenary::Gladiator01;
    int stage = 0;
    _world = std::make_unique<MainBattleWorld>(1.0 / 60, MainBattleWorld::Screen::Headless, [&] {
        for (int m = static_cast<int>(eMercenary::Gladiator01); m <= static_cast<int>(eMercenary::Wizard01) && stage == 0; ++m) {
            const auto type = static_cast<eMercenary>(m);
            const MercenaryResourceData* resource = GameDataManager::instance()->GetMercenaryResourceData(type);
            if (resource && resource->AbleStage > Save().Stage && Save().DicMercenaryData[type] == 0) {
                reached = type;
                stage = resource->AbleStage;
            }
        }
        Save().Stage = stage;
    });
    ASSERT_TRUE(_world->Status()) << _world->Status().Message();
    ASSERT_GT(stage, 1) << "some mercenary is out of a new player's reach";
    const std::string tag = EnumUtil::NameOf(reached);

    ASSERT_TRUE(GameManager::instance());
    EXPECT_EQ(Gm()._monPos->ChildCount(), 1u) << "the first monster is loaded within the load";
    EXPECT_EQ(Save().DicMercenaryData[reached], 1) << "granted";
    EXPECT_EQ(Stored(tag), 1) << "and stored by the rewrite, before any frame";
    EXPECT_EQ(Stored("Stage"), stage);

    auto& backend = static_cast<engine::SdlRenderBackend&>(_world->Renderer()->Backend());
    const std::size_t pictures = backend.CachedMeshPictureCount();
    EXPECT_GT(pictures, 0u) << "the sliced panels are pictured within the load";
    _world->Driver().StepFrames(1);
    _world->RenderFrame();
    EXPECT_EQ(backend.CachedMeshPictureCount(), pictures) << "the first frame pictures nothing";
    EXPECT_FALSE(backend.LastDamage().whole) << "the load drew the screen the first frame shows";
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u);
    EXPECT_EQ(Stored(tag), 1);
}

TEST_F(MainLoadStartTest, AReturningPlayersBattlefieldIsTheOneTheLoadDraws) {
    constexpr int kStage = 75;
    _world = std::make_unique<MainBattleWorld>(1.0 / 60, MainBattleWorld::Screen::Headless, [] { Save().Stage = kStage; });
    ASSERT_TRUE(_world->Status()) << _world->Status().Message();
    const auto* image = engine::GameObject::Find("BattlefieldBackground")->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->Sprite());
    ASSERT_NE(BattlefieldBackdrop::BackgroundOf(kStage), BattlefieldBackdrop::BackgroundOf(1));
    EXPECT_EQ(image->Sprite()->Path(), BattlefieldBackdrop::BackgroundOf(kStage)) << "shown before the first frame";
}

} // namespace
} // namespace game::test
