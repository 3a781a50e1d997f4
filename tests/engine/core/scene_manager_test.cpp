/*
 * Drives scene loading, background loading and template building in a live world and checks them
 * mainly by the order of lines in a shared journal. The fixture registers two small scenes whose
 * builders attach recorders; a test loads them directly, from inside a frame or in the background,
 * steps the driver and reads the journal back. Builders capture the fixture, so the registries are
 * cleared before each test registers its own. Where a whole journal is compared, it is cleared
 * after the preparing load, so only the load under test is in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "recorder.h"

using namespace engine;
using engine::testing::Journal;
using engine::testing::Recorder;

namespace {

// A manager that stores itself in a static field, as the game's singletons do.
class Registrar : public Component {
public:
    // Nothing here resets this handle: it must read dead once the object it points at is destroyed
    // with its scene.
    static inline Handle<Registrar> instance;

protected:
    void Awake() override { instance = this; }
};

struct Scenes : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still writes to it
    World world;
    // Declared after the world it is given, so it is destroyed before it.
    FrameDriver driver{world, 1.0 / 60};

    // Clearing comes first, as it would drop the scenes registered below. The builders run at each
    // load, not here.
    void SetUp() override {
        SceneManager::ClearRegistry();
        Templates::ClearRegistry();
        SceneManager::Register("Logo", [this] {
            GameObject::Create("LogoRoot")->AddComponent<Recorder>(&journal, "logo");
            GameObject::Create("Registrar")->AddComponent<Registrar>();
        });
        SceneManager::Register("Main", [this] {
            GameObject::Create("MainRoot")->AddComponent<Recorder>(&journal, "main");
        });
    }
};

TEST_F(Scenes, LoadDestroysTheOldSceneButKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>(&journal, "keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // This frame gets the keeper's Start over with. Without it, "keeper:start" would still be due
    // and would turn up in the journal of the next load.
    driver.StepFrames(1);
    ASSERT_TRUE(Registrar::instance.IsAlive());

    journal.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_FALSE(Registrar::instance.IsAlive()) << "static instances read null once their scene is gone";
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("LogoRoot"), nullptr);
    // The old scene is torn down before the new one wakes. No keeper line appears, so the survivor
    // was neither disabled nor woken again.
    EXPECT_EQ(journal, (Journal{"logo:disable", "logo:destroy", "main:awake", "main:enable", "main:start"}));
}

// Makes an object in its Start and another in its first Update.
class Spawner : public Component {
public:
    explicit Spawner(Journal* journal) : _journal(journal) {}
    // Stays -1 until Start has run, so a Start that never came can't pass for one that saw 0
    // updates.
    int updatesAtStart = -1;

protected:
    void Start() override {
        // Needs a Recorder on the same object; the builder below adds it before the Spawner.
        updatesAtStart = GetComponent<Recorder>()->updates;
        GameObject::Create("InStart")->AddComponent<Recorder>(_journal, "inStart");
    }
    void Update() override {
        // The flag limits this to the first Update; otherwise each frame would add another object
        // and more journal lines.
        if (!_made) GameObject::Create("InFrame")->AddComponent<Recorder>(_journal, "inFrame");
        _made = true;
    }

private:
    Journal* _journal;
    bool _made = false;
};

TEST_F(Scenes, ALoadedSceneStartsWithinItsLoadAndWhatItMakesLaterStartsInItsOwnFrame) {
    SceneManager::Register("Spawning", [this] {
        GameObject* root = GameObject::Create("SpawningRoot");
        root->AddComponent<Recorder>(&journal, "main");
        root->AddComponent<Spawner>(&journal);
    });
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    driver.StepFrames(1);
    // No frame runs between here and the load, so the keeper's Start is still due, and the load
    // runs it ahead of those of the new scene.
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>(&journal, "keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // Writes to the same journal, so its place in the order shows that listeners are told after
    // the last Start.
    const int listener = SceneManager::AddLoadedListener([this] { journal.push_back("loaded"); });
    journal.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Spawning"));
    SceneManager::RemoveLoadedListener(listener);
    EXPECT_EQ(journal, (Journal{"logo:disable", "logo:destroy", "main:awake", "main:enable", "keeper:start", "main:start",
                                "inStart:awake", "inStart:enable", "inStart:start", "loaded"}))
        << "due first, started first; what a Start makes starts within the load too";
    auto* spawner = GameObject::Find("SpawningRoot")->GetComponent<Spawner>();
    EXPECT_EQ(spawner->updatesAtStart, 0) << "Start before the first Update";

    journal.clear();
    driver.StepFrames(1);
    // Awake and enable run at once inside the Spawner's Update, while the Start of the new object
    // waits for the next frame.
    EXPECT_EQ(journal, (Journal{"inFrame:awake", "inFrame:enable"})) << "the first frame runs no Start of the scene";
    EXPECT_EQ(GameObject::Find("SpawningRoot")->GetComponent<Recorder>()->updates, 1);
    driver.StepFrames(1);
    EXPECT_EQ(journal.back(), "inFrame:start") << "made in a frame: started in the next, before its first Update";
    // Two frames have run but the count is 1: the object got no Update in the frame that made it.
    EXPECT_EQ(GameObject::Find("InFrame")->GetComponent<Recorder>()->updates, 1);
}

TEST_F(Scenes, LoadRequestedDuringAFrameHappensAtItsEnd) {
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    class Switcher : public Component {
    protected:
        void Update() override {
            // The caller belongs to the scene being replaced, so an immediate load would destroy
            // it in the middle of its own Update.
            SceneManager::LoadScene("Main");
            ranAfterRequest = GameObject::Find("LogoRoot") != nullptr;
        }
    public:
        bool ranAfterRequest = false;
    };
    auto* switcher = GameObject::Create("Switcher")->AddComponent<Switcher>();
    // The component dies with its scene, so the check after the frames goes through a handle; the
    // raw pointer would dangle.
    Handle<Switcher> h(switcher);
    driver.StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(Scenes, BackgroundLoadHoldsActivationAtPointNine) {
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    auto op = SceneManager::LoadSceneAsync("Main");
    ASSERT_NE(op, nullptr);
    // Set before the first frame, since the load could otherwise activate as soon as it is ready.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    driver.StepFrames(1);
    // This scene has no preparation steps, so one frame takes it from 0 to the 0.9 at which a load
    // waits.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    driver.StepFrames(30);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Logo") << "held until allowed";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "main:awake"), 0) << "built but not awoken";
    op->SetAllowSceneActivation(true);
    driver.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(journal.back(), "main:start") << "started within the activating frame's load";
    // One more frame must add nothing, which rules out a second or late Start.
    driver.StepFrames(1);
    EXPECT_EQ(journal.back(), "main:start");
}

// A scene with three preparation steps that note when they run and whether a load is running.
struct PreparedScenes : Scenes {
    // The base runs first because it clears the registry, which would remove "Prepared" again.
    void SetUp() override {
        Scenes::SetUp();
        SceneManager::Register(
            "Prepared", [this] { GameObject::Create("PreparedRoot")->AddComponent<Recorder>(&journal, "prepared"); },
            [this] {
                std::vector<std::function<void()>> steps;
                // Each step captures i by value and so keeps its own number after the loop ends; i
                // = 0 writes "step0 loading in Logo" when run during a load from Logo.
                for (int i = 0; i < 3; ++i)
                    steps.push_back([this, i] {
                        journal.push_back("step" + std::to_string(i) + (SceneManager::Loading() ? " loading" : " idle") +
                                          " in " + SceneManager::ActiveSceneName());
                    });
                return steps;
            });
    }
};

TEST_F(PreparedScenes, ALoadRunsEveryStepAfterTheBuildAndBeforeTheSceneWakes) {
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    journal.clear();
    EXPECT_FALSE(SceneManager::Loading());
    ASSERT_TRUE(SceneManager::LoadScene("Prepared"));
    EXPECT_FALSE(SceneManager::Loading());
    // The steps still name Logo as the active scene, and its disable follows the last of them: the
    // old scene stays whole until preparation is done.
    EXPECT_EQ(journal, (Journal{"step0 loading in Logo", "step1 loading in Logo", "step2 loading in Logo", "logo:disable",
                                "logo:destroy", "prepared:awake", "prepared:enable", "prepared:start"}));
}

TEST_F(PreparedScenes, ABackgroundLoadRunsAStepAFrameAndCountsThemInItsProgress) {
    ASSERT_TRUE(SceneManager::LoadScene("Logo"));
    journal.clear();
    auto op = SceneManager::LoadSceneAsync("Prepared");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    // Frame 1 builds (0.1), frames 2 to 4 run one step each up to 0.9, and frame 5 shows that the
    // load waits there. The middle values need only rise.
    for (int frame = 0; frame < 5; ++frame) {
        driver.StepFrames(1);
        progress.push_back(op->Progress());
    }
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_FLOAT_EQ(progress[0], 0.1f) << "built";
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_FLOAT_EQ(progress[3], 0.9f) << "every step done: ready";
    EXPECT_FLOAT_EQ(progress[4], 0.9f) << "held";
    Journal steps;
    // Keeps the step lines alone, so other recorders' lines can't upset the comparison.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(steps), [](const std::string& e) { return e.starts_with("step"); });
    EXPECT_EQ(steps, (Journal{"step0 loading in Logo", "step1 loading in Logo", "step2 loading in Logo"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "prepared:awake"), 0);
    op->SetAllowSceneActivation(true);
    driver.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Prepared");
}

TEST_F(Scenes, UnknownSceneOrTemplateIsRefusedWithALogLine) {
    std::vector<std::string> errors;
    Log::SetQuiet(true);
    // The sink holds a reference to the local vector, so it must be taken out before the test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so reach the
    // reset.
    Log::SetSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/Missing"), nullptr);
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    // Three refused calls, one line each.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Scenes, TemplatesBuildFreshCopiesWiredBeforeAwake) {
    class Wired : public Component {
    public:
        int value = 0;
        int seenInAwake = -1;
    protected:
        void Awake() override { seenInAwake = value; }
    };
    Templates::Register("Prefabs/Coin", [](GameObject& root) {
        // The value is set after AddComponent returns, so Awake can see 7 only if it is held back
        // until the builder has finished.
        root.AddComponent<Wired>()->value = 7;
        GameObject::Create("Shine", &root);
    });
    auto* parent = GameObject::Create("Pool");
    auto* a = Templates::Instantiate("Prefabs/Coin", parent);
    auto* b = Templates::Instantiate("Prefabs/Coin", parent);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // The copy is named after the last part of the template's path.
    EXPECT_EQ(a->Name(), "Coin");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(a->GetComponent<Wired>()->seenInAwake, 7);
    EXPECT_NE(b->FindChild("Shine"), nullptr);
}

} // namespace
