/*
 * Follows the logo screen from the tap to the main scene and measures the wait in between. The
 * builder of "Main" notes the game time at which the scene is built, and a probe inside it notes
 * the time at which it wakes; the difference is how long the finished scene was held back. SetUp
 * loads the logo and steps one frame, so a test can tap at once and then step until "Main" is
 * active.
 */
#include "game/frame/ui_logo.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "startup_fixture.h"

namespace game {
namespace {

// Notes the game time at which its scene became the active one.
class ActivationProbe final : public engine::Component {
public:
    // Static, so a test can read it without finding the probe. It also outlives a test, which is
    // why SetUp puts it back to -1.
    static inline double activatedAt = -1;

protected:
    void Awake() override { activatedAt = engine::Time::GameTime(); }
};

class UILogoTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        ActivationProbe::activatedAt = -1;
        engine::SceneManager::Register("Logo", [this] {
            engine::GameObject* root = engine::GameObject::Create("UILogo");
            logo = root->AddComponent<UILogo>();
            tap = engine::GameObject::Create("TapToScreen", root);
            loading = engine::GameObject::Create("Loading", root);
            // Starts hidden, so finding it active after the tap proves that the tap turned it on.
            loading->SetActive(false);
            logo->_tapToScreen = tap.Get();
            logo->_loading = loading.Get();
        });
        engine::SceneManager::Register("Main", [this] {
            ++mainBuilds;
            builtAt = engine::Time::GameTime();
            engine::GameObject::Create("MainRoot")->AddComponent<ActivationProbe>();
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Logo"));
        driver.StepFrames(1);
    }

    engine::Handle<UILogo> logo;
    engine::Handle<engine::GameObject> tap;
    engine::Handle<engine::GameObject> loading;
    int mainBuilds = 0;
    double builtAt = -1;
};

TEST_F(UILogoTest, TapShowsTheLoaderAndMainComesInOneSecondAfterItIsReady) {
    logo->TouchToScreen();
    EXPECT_FALSE(tap->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::ActiveSceneName() == "Main"; }));
    ASSERT_EQ(mainBuilds, 1);
    // The scene is ready (progress 0.9) when it is built; it must then wait a full second.
    EXPECT_GE(ActivationProbe::activatedAt - builtAt, 1.0);
    // Allows three frames of slack for stepping: with a step of 1/60 s the wait must stay below
    // 1.05 s.
    EXPECT_LT(ActivationProbe::activatedAt - builtAt, 1.0 + 3 * kStep);
}

TEST_F(UILogoTest, WaitIsInGameTime) {
    // At double speed one second of game time passes in half a second of unscaled time.
    engine::Time::SetTimeScale(2);
    logo->TouchToScreen();
    const double realStart = engine::Time::UnscaledTime();
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::ActiveSceneName() == "Main"; }));
    // The scale is a global setting, so it goes back to 1 once the wait is over.
    engine::Time::SetTimeScale(1);
    // Upper limit is 0.5 + 4/60, about 0.57 s; a wait counted in unscaled time would take a full
    // second and fail.
    EXPECT_LT(engine::Time::UnscaledTime() - realStart, 0.5 + 4 * kStep);
    EXPECT_GE(ActivationProbe::activatedAt - builtAt, 1.0);
}

TEST_F(UILogoTest, SecondTapDoesNotLoadTheSceneAgain) {
    logo->TouchToScreen();
    logo->TouchToScreen();
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::ActiveSceneName() == "Main"; }));
    // Twice the one-second wait, so a second load would have built the scene again by now.
    driver.RunFor(2);
    EXPECT_EQ(mainBuilds, 1);
}

TEST_F(UILogoTest, UnknownSceneLeavesTheSceneAsItIs) {
    // Starts the routine directly, because a tap gives no way to choose the scene name.
    logo->StartRoutine(logo->LoadScene("Nowhere"));
    driver.RunFor(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Logo");
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "Nowhere"));
}

} // namespace
} // namespace game
