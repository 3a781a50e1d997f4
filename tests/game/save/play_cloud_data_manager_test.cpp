/*
 * Runs the cloud save component against local game services and checks what it hands over, logs
 * and leaves unchanged. Requests go out through the component, and their replies arrive while the
 * frame helper pumps the services and steps the driver, so a test must run frames before it looks
 * at a result. The overlay and the load callback write to one shared event list, which lets the
 * tests compare their order. Injected faults make single steps fail, and each fixture folder
 * serves as a separate cloud.
 */
#include "game/save/play_cloud_data_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/local_game_services.h"
#include "game/frame/platform_services.h"
#include "game/save/i_connecting_overlay.h"
#include "save_fixture.h"

namespace game::save_test {
namespace {

using engine::LocalGameServices;
using engine::LogLevel;
using engine::SavedGameStatus;

// Records the overlay calls, and the load callbacks between them.
class FakeOverlay final : public IConnectingOverlay {
public:
    explicit FakeOverlay(std::vector<std::string>& events) : _events(events) {}
    void Show() override { _events.emplace_back("show"); }
    void Hide() override { _events.emplace_back("hide"); }

private:
    // Owned by the test fixture, which adds its own entries to the same list.
    std::vector<std::string>& _events;
};

class PlayCloudDataManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        IConnectingOverlay::SetCurrent(&overlay);
        save = Start();
        cloud = engine::GameObject::Create("PlayCloudDataManager")->AddComponent<PlayCloudDataManager>();
        UseServices("cloud");
    }
    void TearDown() override {
        // The overlay is a member of this fixture, so the global pointer to it is cleared before
        // the fixture goes away.
        IConnectingOverlay::SetCurrent(nullptr);
        SaveFixture::TearDown();
    }

    void UseServices(const std::string& folder) {
        // The fixture owns the services and the component gets a plain pointer. The assignment
        // destroys the previous services, so the new pointer must be handed over before any frame
        // runs. New services start signed out.
        services = std::make_unique<LocalGameServices>(_folder / folder);
        cloud->SetGameServices(services.get());
    }
    void SignIn() {
        services->SignIn(nullptr);
        Frames(1);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(cloud->isAuthenticated());
    }
    // The services' owner pumps them once per frame, as the game's frame loop does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            services->Update(driver.Step());
            driver.StepFrames(1);
        }
    }
    // Saves and lets every reply arrive.
    void Save(std::string data) {
        cloud->SaveToCloud(std::move(data));
        // Saving takes an open and then a commit, loading an open and then a read, so more frames
        // are run than the one a sign-in needs.
        Frames(4);
    }
    // Loads and lets every reply arrive; the callback's text, or nothing when it was not called.
    std::optional<std::string> Load() {
        std::optional<std::string> received;
        // The callback writes to a local by reference, so the frames that deliver it must run
        // before this function returns.
        cloud->LoadFromCloud([&](const std::string& text) {
            EXPECT_FALSE(received.has_value()) << "called once";
            received = text;
            events.emplace_back("callback");
        });
        Frames(4);
        return received;
    }

    // Declared before the overlay, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> events;
    FakeOverlay overlay{events};
    SaveData* save = nullptr;
    PlayCloudDataManager* cloud = nullptr;
    std::unique_ptr<LocalGameServices> services;
};

TEST_F(PlayCloudDataManagerTest, ASavedStringLoadsBackWithTheOverlayUpWhileEachOperationRuns) {
    SignIn();
    cloud->SaveToCloud("a,b,");
    // No frame has run yet: the busy flag, the kept text and the overlay are all set within the
    // call itself.
    EXPECT_TRUE(cloud->isProcessing());
    EXPECT_EQ(cloud->loadedData(), "a,b,");
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    Frames(4);
    EXPECT_FALSE(cloud->isProcessing());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));

    events.clear();
    EXPECT_EQ(Load(), "a,b,");
    EXPECT_EQ(events, (std::vector<std::string>{"show", "callback", "hide"}));
    EXPECT_FALSE(cloud->isProcessing());
    EXPECT_TRUE(log.Has(LogLevel::Info, "Loading game progress from the cloud."));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PlayCloudDataManagerTest, TheSettingsLoadPutsTheCloudStateBack) {
    SignIn();
    save->NextStage();
    Save(save->GetCloudSaveData());
    const std::string saved = save->GetCloudSaveData();
    // Gold and a mercenary move the local state away from the saved one, so the comparison below
    // fails unless the load undoes both.
    save->AddGold(777);
    save->SaveAddMercenary(eMercenary::Archer01);

    const std::optional<std::string> text = Load();
    ASSERT_TRUE(text.has_value());
    // Loading from the cloud only hands over text; this call applies it to the state and the save
    // file, which are both checked.
    ASSERT_TRUE(save->LoadCloudData(*text));
    EXPECT_EQ(save->GetCloudSaveData(), saved);
    EXPECT_EQ(StoredState(), Memory(save));
}

TEST_F(PlayCloudDataManagerTest, WithoutSignInBothOperationsStartSignInAndAreDropped) {
    cloud->SaveToCloud("dropped,");
    EXPECT_FALSE(cloud->isProcessing());
    EXPECT_EQ(cloud->loadedData(), "");
    Frames(2);
    EXPECT_TRUE(cloud->isAuthenticated()) << "sign-in was started";

    // Fresh services are signed out again, so the load meets the same refusal as the save did. The
    // frames inside Load also finish the sign-in it started, which lets the next Load go through.
    UseServices("cloud-2");
    EXPECT_EQ(Load(), std::nullopt) << "the callback is not called";
    EXPECT_TRUE(cloud->isAuthenticated());
    EXPECT_TRUE(events.empty()) << "no overlay";

    EXPECT_EQ(Load(), "") << "the dropped save never reached the cloud";
    EXPECT_TRUE(log.Has(LogLevel::Info, "No Data saved to the cloud"));
}

TEST_F(PlayCloudDataManagerTest, ARefusedSignInIsLogged) {
    services->SetFaults({.refuseSignIn = true});
    cloud->Login();
    Frames(2);
    EXPECT_FALSE(cloud->isAuthenticated());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Fail Login"));
}

// One injected fault, the operation that meets it (a load or a save), and the log line it must
// leave.
struct FailureRow {
    const char* name;
    LocalGameServices::Faults faults;
    bool load;
    LogLevel level;
    const char* line;
};

TEST_F(PlayCloudDataManagerTest, EachFailureEndsWithTheOverlayHiddenAndNothingChanged) {
    const FailureRow rows[] = {
        {"open for saving", {.openStatus = SavedGameStatus::Timeout}, false, LogLevel::Warning,
         "Error opening Saved Game Timeout"},
        {"commit", {.commitStatus = SavedGameStatus::InternalError}, false, LogLevel::Warning,
         "Error Saving InternalError"},
        {"open for loading", {.openStatus = SavedGameStatus::AuthenticationError}, true, LogLevel::Warning,
         "Error opening Saved Game AuthenticationError"},
        {"read", {.readStatus = SavedGameStatus::Timeout}, true, LogLevel::Warning, "Error reading Saved Game Timeout"},
    };
    int folder = 0;
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row, cloud-row-0 to cloud-row-3, so the string stored by one row
        // cannot answer the load of another.
        UseServices("cloud-row-" + std::to_string(folder++));
        SignIn();
        Save("old,");
        const std::string before = save->GetCloudSaveData();
        // The save above has already logged and shown the overlay; clearing both leaves only what
        // the faulty operation adds.
        events.clear();
        log.lines.clear();

        // Set after the sign-in and the first save, which have to succeed so that the cloud holds
        // something to lose.
        services->SetFaults(row.faults);
        if (row.load) {
            EXPECT_EQ(Load(), "") << "a failed load hands over nothing, not an older string";
            EXPECT_EQ(events, (std::vector<std::string>{"show", "callback", "hide"}));
        } else {
            Save("new,");
            EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
        }
        EXPECT_TRUE(log.Has(row.level, row.line));
        EXPECT_FALSE(cloud->isProcessing());
        EXPECT_EQ(save->GetCloudSaveData(), before) << "the local state is untouched";

        // With the faults gone, a second load reads what the cloud really holds: after the failed
        // commit that is still the first string, not the new one.
        services->SetFaults({});
        EXPECT_EQ(Load(), "old,") << "the cloud keeps what it had";
    }
}

TEST_F(PlayCloudDataManagerTest, AnEmptyCloudHandsOverNothingEvenAfterAFailedSave) {
    SignIn();
    services->SetFaults({.commitStatus = SavedGameStatus::Timeout});
    Save("never stored,");
    services->SetFaults({});
    EXPECT_EQ(Load(), "");
    EXPECT_TRUE(log.Has(LogLevel::Info, "No Data saved to the cloud"));
    // SaveToCloud keeps its text at the call, before the commit can fail, and loading from an
    // empty cloud does not overwrite it.
    EXPECT_EQ(cloud->loadedData(), "never stored,") << "left unchanged";
}

TEST_F(PlayCloudDataManagerTest, WithoutInjectedServicesTheProcesssPlatformServicesAreUsed) {
    PlatformServices::Install(std::make_unique<PlatformServices>(std::make_unique<LocalGameServices>(_folder / "platform"),
                                                                 std::make_unique<engine::HttpClient>(),
                                                                 engine::UrlOpener()));
    auto* own = engine::GameObject::Create("Own")->AddComponent<PlayCloudDataManager>();
    // The component made last is the instance, although the one from SetUp still exists.
    EXPECT_EQ(PlayCloudDataManager::Instance(), own);
    own->Login();
    // A single pump with no time passed is enough to deliver the sign-in reply.
    PlatformServices::Instance().Pump(0);
    EXPECT_TRUE(own->isAuthenticated());
    EXPECT_TRUE(PlatformServices::Instance().Games().IsAuthenticated());
    EXPECT_FALSE(cloud->isAuthenticated()) << "the injected services are others";
    // The installed services are process-wide, so they are removed here to keep them out of later
    // tests.
    PlatformServices::Install(nullptr);
}

} // namespace
} // namespace game::save_test
