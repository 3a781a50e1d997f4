/*
 * Loads scenes in which a OnceCreate component holds a list of tags and a list of template paths,
 * then counts how often each template is built. The registered templates raise a shared counter
 * map, tag their root and mark it to outlive scene loads, so the counts and the tag lookups
 * together reveal a duplicate. Each test loads its scenes, steps a frame after each load and only
 * then checks.
 */
#include "game/frame/once_create.h"

#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace game {
namespace {

class OnceCreateTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        for (const char* tag : {"DataManager", "SoundManager"}) {
            // The lambda owns a copy of the tag, because it runs on a scene load, long after this
            // loop has ended. It writes to the fixture's map through this.
            engine::Templates::Register(std::string("Managers/") + tag, [this, tag = std::string(tag)](engine::GameObject& root) {
                ++instantiated[tag];
                root.SetTag(tag);
                root.AddComponent<DontDestroyObejct>();
            });
        }
        // The scene lists its managers; the second scene is the same as the first.
        auto scene = [this] {
            engine::GameObject* creator = engine::GameObject::Create("OnceCreate");
            OnceCreate* once = creator->AddComponent<OnceCreate>();
            // Read when a scene is loaded, not when it is registered, so a test can still change
            // the lists after SetUp.
            once->_name = names;
            once->_templates = templates;
        };
        engine::SceneManager::Register("First", scene);
        engine::SceneManager::Register("Second", scene);
    }

    std::vector<std::string> names{"DataManager", "SoundManager"};
    std::vector<std::string> templates{"Managers/DataManager", "Managers/SoundManager"};
    std::map<std::string, int> instantiated;
};

TEST_F(OnceCreateTest, ManagersAreCreatedOnceAndSurviveLaterScenes) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    driver.StepFrames(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    driver.StepFrames(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    driver.StepFrames(1);
    EXPECT_EQ(instantiated, (std::map<std::string, int>{{"DataManager", 1}, {"SoundManager", 1}}));
    for (const char* tag : {"DataManager", "SoundManager"}) {
        SCOPED_TRACE(tag);
        const auto found = engine::GameObject::FindAllWithTag(tag);
        ASSERT_EQ(found.size(), 1u);
        // Being in the persistent scene is what keeps the object through the next load.
        EXPECT_EQ(found[0]->GetScene(), &world.PersistentScene());
    }
}

TEST_F(OnceCreateTest, AnObjectAlreadyCarryingTheTagIsEnough) {
    engine::SceneManager::Register("WithItsOwn", [this] {
        // Created before the OnceCreate object, so the tag is already taken when that component
        // does its work.
        engine::GameObject::Create("PlacedByHand")->SetTag("SoundManager");
        engine::GameObject* creator = engine::GameObject::Create("OnceCreate");
        OnceCreate* once = creator->AddComponent<OnceCreate>();
        once->_name = names;
        once->_templates = templates;
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("WithItsOwn"));
    driver.StepFrames(1);
    // A key enters the map only when its template runs, so SoundManager must be missing
    // altogether, not present with 0.
    EXPECT_EQ(instantiated, (std::map<std::string, int>{{"DataManager", 1}}));
}

TEST_F(OnceCreateTest, ATagWithoutATemplateIsReportedAndTheOthersStillComeUp) {
    // Leaves three names against two template paths.
    names.push_back("Extra");
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    driver.StepFrames(1);
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "\"Extra\""));
    EXPECT_EQ(instantiated, (std::map<std::string, int>{{"DataManager", 1}, {"SoundManager", 1}}));
}

} // namespace
} // namespace game
