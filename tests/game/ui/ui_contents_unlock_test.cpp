/*
 * Checks when a content lock loses its cover and when its "new" icon appears. A lock is hung on
 * the battle controller by hand, then the battle runs from a chosen stage in the main or the boss
 * scene. Two paths can open it: the scene's start, for stages already reached, and UpdateStage,
 * for the stage reached just now.
 */
#include "game/ui/ui_contents_unlock.h"

#include <gtest/gtest.h>

#include "tests/game/battle/battle_scene_fixture.h"

namespace game {
namespace {

class UIContentsUnLockTest : public test::BattleSceneTest {
protected:
    // A lock with its cover and "new" icon, listed on the battle controller.
    UIContentsUnLock* AddLock(eLockContents kind, int unlockStage) {
        engine::GameObject* node = engine::GameObject::Create("Lock");
        auto* added = node->AddComponent<UIContentsUnLock>();
        added->_contentType = kind;
        added->_stringId = "CommonPopup_Button_Confirm";
        added->_unLockStage = unlockStage;
        added->_lockObject = engine::GameObject::Create("Cover", node);
        engine::GameObject* icon = engine::GameObject::Create("New", node);
        // Hidden at first, so that a visible icon can only come from the unlocking.
        icon->SetActive(false);
        added->_unLockIcon = icon;
        Gm()._listContentsUnLock.push_back(added);
        return added;
    }
    void StartAt(int stage, eSceneState state, int unlockStage) {
        CreateData();
        // Set before the scene is built, so that the scene starts on this stage.
        Save().Stage = stage;
        Build(state);
        // The lock must be on the controller's list before the first frame runs.
        lock = AddLock(eLockContents::BossStart, unlockStage);
        Frames(1);
        Gm().PlayIdleAni();
    }
    UIContentsUnLock* lock = nullptr;
};

TEST_F(UIContentsUnLockTest, CoverStaysUntilTheStageAndTheOpeningStageShowsTheNewIcon) {
    StartAt(11, eSceneState::Main, 12);
    EXPECT_TRUE(lock->_lockObject->ActiveSelf());
    // The kill moves the stage from 11 to 12, exactly the unlock stage, so the cover goes and the
    // icon comes.
    KillAndAdvance();
    EXPECT_EQ(Save().Stage, 12);
    EXPECT_FALSE(lock->_lockObject->ActiveSelf());
    EXPECT_TRUE(lock->_unLockIcon->ActiveSelf());
}

TEST_F(UIContentsUnLockTest, AStageReachedBeforeTheSceneStartsUncoversWithoutAnnouncement) {
    StartAt(30, eSceneState::Main, 12);
    EXPECT_FALSE(lock->_lockObject->ActiveSelf());
    // Stage 30 is well past 12: the player has had this content for long, so nothing is announced.
    EXPECT_FALSE(lock->_unLockIcon->ActiveSelf());
}

TEST_F(UIContentsUnLockTest, TheBossSceneLeavesTheLocksAlone) {
    StartAt(30, eSceneState::Boss, 12);
    EXPECT_TRUE(lock->_lockObject->ActiveSelf());
}

TEST_F(UIContentsUnLockTest, OnlyTheExactUnlockStageOpens) {
    StartAt(5, eSceneState::Main, 12);
    // Stages 13 and 40 lie past 12 and still open nothing, because UpdateStage wants the exact
    // stage. A stage passed earlier is dealt with when the scene starts.
    for (int stage : {11, 13, 40}) {
        lock->UpdateStage(stage);
        EXPECT_TRUE(lock->_lockObject->ActiveSelf()) << stage;
        EXPECT_FALSE(lock->_unLockIcon->ActiveSelf()) << stage;
    }
    lock->UpdateStage(12);
    EXPECT_FALSE(lock->_lockObject->ActiveSelf());
}

} // namespace
} // namespace game
