// The content locks of "Main": covers over what they guard until their stage, uncovered in
// silence when the stage was reached before, announced when it is reached during play.
#include <string>

#include "game/frame/enum_util.h"
#include "game/scenes/contents_locks_builder.h"
#include "game/ui/e_lock_contents.h"
#include "game/ui/ui_contents_unlock.h"
#include "tests/e2e/main_interface_fixture.h"

namespace e2e {
namespace {

using game::eLockContents;

// Order carries no meaning here: the tests only walk the list to check each cover in turn.
constexpr eLockContents kKinds[] = {eLockContents::BottomEnchant,    eLockContents::BottomMercenary,
                                    eLockContents::BottomMyRoom,     eLockContents::EnchantSpecial,
                                    eLockContents::EnchantRandom,    eLockContents::EnchantMercenary,
                                    eLockContents::BossStart,        eLockContents::DailyQuestStart};

class MainLocksTest : public MainInterfaceTest {
protected:
    // Builds a path for Find: BottomEnchant gives "BottomEnchantLock/Cover", the child Cover of
    // the object BottomEnchantLock.
    std::string CoverOf(eLockContents kind) { return game::EnumUtil::NameOf(kind) + "Lock/Cover"; }
    // Clears stages through the player state until `stage`, as the battle does.
    static void AdvanceTo(int stage) {
        while (Save().Stage < stage) (void)Save().NextStage();
    }
};

TEST_F(MainLocksTest, EveryKindIsPlacedWithItsOwnStageAndTheTabsStayShutUntilThen) {
    StartInMain();
    // Starting from 0 with a strict comparison demands a first stage of at least 1 and rejects two
    // kinds that share a stage.
    int previous = 0;
    // Listed in the expected order of opening, so the order matters. BottomMercenary is left out
    // because its stage comes from the mercenary data, compared below.
    for (eLockContents kind : {eLockContents::BottomEnchant, eLockContents::DailyQuestStart,
                               eLockContents::BottomMyRoom, eLockContents::EnchantSpecial, eLockContents::BossStart,
                               eLockContents::EnchantRandom, eLockContents::EnchantMercenary}) {
        const int stage = game::ContentsLocksBuilder::UnlockStage(kind);
        EXPECT_GT(stage, previous) << "something new opens at every step";
        previous = stage;
    }
    const auto* first = game::GameDataManager::instance()->GetMercenaryResourceData(game::eMercenary::Gladiator01);
    ASSERT_TRUE(first);
    EXPECT_EQ(game::ContentsLocksBuilder::UnlockStage(eLockContents::BottomMercenary), first->AbleStage);

    ASSERT_EQ(Save().Stage, 1);
    for (eLockContents kind : kKinds) {
        ASSERT_TRUE(Game().Find(CoverOf(kind))) << CoverOf(kind);
        // ActiveSelf reads the cover's own flag, so a cover inside a closed menu still counts as
        // on; IsShown would also depend on its parents.
        EXPECT_TRUE(Game().Find(CoverOf(kind))->ActiveSelf()) << CoverOf(kind);
    }
    Game().Tap("Tab_Enchant");
    Game().Tap("Tab_MyRoom");
    Game().Tap("Tab_Mercenary");
    // One check after the three taps is enough only while no tap changes the menu.
    EXPECT_EQ(Ui().BeforeMenu(), 0) << "a covered tab takes no tap";
    EXPECT_FALSE(Game().IsShown("PlayerDialog"));
}

TEST_F(MainLocksTest, ALockReachedBeforeTheSceneStartsIsUncoveredWithoutAnnouncement) {
    StartInMain();
    AdvanceTo(35);
    // The stage is advanced without telling the locks, so the covers must take their state from
    // the saved stage when the new session enters the scene.
    Restart();
    EnterMain();
    ASSERT_EQ(Save().Stage, 35);
    for (eLockContents kind : kKinds) {
        // Inclusive: a lock whose stage is exactly 35 is already open.
        const bool reached = game::ContentsLocksBuilder::UnlockStage(kind) <= 35;
        EXPECT_EQ(Game().Find(CoverOf(kind))->ActiveSelf(), !reached) << CoverOf(kind);
    }
    EXPECT_FALSE(Game().IsShown("PlayerDialog")) << "no announcement at scene start";
    Game().Tap("Tab_Enchant");
    EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(game::eMenu::Enchant));
}

TEST_F(MainLocksTest, AStageClearedDuringPlayAnnouncesWhatItOpensExceptTheMercenaryTab) {
    StartInMain();
    game::GameManager& battle = *game::GameManager::instance();
    // Passes the stage straight to the locks; the saved stage stays at 1, so nothing here depends
    // on a battle.
    battle.UpdateContentsUnLock(5);
    EXPECT_FALSE(Game().Find(CoverOf(eLockContents::BottomEnchant))->ActiveSelf());
    EXPECT_TRUE(Game().IsShown("BottomEnchantLock/New"));
    ASSERT_TRUE(Game().IsShown("PlayerDialog"));
    EXPECT_EQ(DialogLine(), Local("Dialogue_ContentsUnLock_BottomEnchant"));
    EXPECT_TRUE(Game().Find(CoverOf(eLockContents::BottomMyRoom))->ActiveSelf()) << "only the stage's own lock opens";
    // Dismisses the first announcement; left open, it would make the last check fail whatever the
    // mercenary lock did.
    Game().Tap("PlayerDialog");

    battle.UpdateContentsUnLock(game::ContentsLocksBuilder::UnlockStage(eLockContents::BottomMercenary));
    EXPECT_FALSE(Game().Find(CoverOf(eLockContents::BottomMercenary))->ActiveSelf());
    EXPECT_FALSE(Game().IsShown("PlayerDialog")) << "the mercenary-get popup announces that tab";
}

} // namespace
} // namespace e2e
