/*
 * Checks how AppSettings is read from a JSON text asset: the shipped one, a missing one, a partial
 * one and malformed ones. Parse reports a bad text as a failed Result. Load gives Defaults() for a
 * missing asset as well as a malformed one and tells them apart by log level, Info for the first
 * and Error for the second. The fixture's log collects the lines for those checks, and its
 * TearDown removes any text a test has put in place of the asset.
 */
#include "game/frame/app_settings.h"

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/store/store_test_support.h"
#include "engine/store/text_assets.h"
#include "startup_fixture.h"

namespace game {
namespace {

using engine::LogLevel;

class AppSettingsTest : public ::testing::Test {
protected:
    // Put works through a static call, so its text outlives the fixture; without this the next
    // test would load the malformed asset.
    void TearDown() override { engine::TextAssets::ClearPut(); }
    test::LogLines log;
};

TEST_F(AppSettingsTest, ShippedAssetLoadsCleanlyWithACheckableVersion) {
    const AppSettings settings = AppSettings::Load();
    for (LogLevel level : {LogLevel::Warning, LogLevel::Error})
        EXPECT_FALSE(log.HasFragment(level, "settings")) << "the shipped settings must load without complaint";
    // Four characters of prefix and five of version, as in KVR_2.3.4.
    EXPECT_EQ(settings.applicationVersion.size(), 9u);
    EXPECT_TRUE(settings.applicationVersion.starts_with("KVR_"));
    // No invented addresses: until the project has real pages there is no check and no community button.
    EXPECT_EQ(settings.storePageUrl, "");
    EXPECT_FALSE(settings.HasCommunityPage()) << settings.communityPageUrl;
    EXPECT_EQ(AppSettings::Defaults().storePageUrl, "");
    EXPECT_EQ(AppSettings::Defaults().communityPageUrl, "");
    EXPECT_TRUE(settings.gameServices.enableSavedGames) << "the cloud save needs saved games";
}

TEST_F(AppSettingsTest, MissingAssetGivesTheDefaultsWithALogLine) {
    const engine::store_test::ScratchFolder emptyAssets;
    const std::filesystem::path shipped = engine::Paths::AssetDir();
    engine::Paths::SetAssetDir(emptyAssets.Path());
    const AppSettings settings = AppSettings::Load();
    // Put back before the assertions, because the asset folder is shared by the whole process and
    // other tests need the shipped one.
    engine::Paths::SetAssetDir(shipped);
    EXPECT_EQ(settings, AppSettings::Defaults());
    EXPECT_TRUE(log.HasFragment(LogLevel::Info, "using the built-in defaults"));
}

TEST_F(AppSettingsTest, AbsentFieldsKeepTheirDefaults) {
    engine::Result<AppSettings> parsed =
        AppSettings::Parse(R"({"applicationVersion": "KVR_2.3.4", "gameServices": {"enableSavedGames": false}})");
    ASSERT_TRUE(parsed) << parsed.Message();
    AppSettings expected = AppSettings::Defaults();
    expected.applicationVersion = "KVR_2.3.4";
    expected.gameServices.enableSavedGames = false;
    EXPECT_EQ(parsed.Value(), expected);
}

TEST_F(AppSettingsTest, MalformedTextsAreRefused) {
    // One wrong thing in each: no text, an array at the top, a string for a bool, a number for a
    // string, a bool for an object, a number for a nested bool, and a missing closing brace. A
    // single bad field refuses the whole text.
    for (const char* text : {"", "[1, 2]", "{\"isTestMode\": \"yes\"}", "{\"storePageUrl\": 3}",
                             "{\"gameServices\": true}", "{\"gameServices\": {\"enableSavedGames\": 1}}",
                             "{\"storePageUrl\": \"https://x\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppSettings::Parse(text));
    }
}

TEST_F(AppSettingsTest, MalformedAssetFallsBackToTheDefaultsWithAnError) {
    engine::TextAssets::Put(AppSettings::kAssetPath, "{\"isTestMode\": 1}");
    EXPECT_EQ(AppSettings::Load(), AppSettings::Defaults());
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "using the built-in defaults"));
}

TEST_F(AppSettingsTest, WarnsAboutAVersionTheCheckCanNeverMatchAndAboutUnknownKeys) {
    // Both findings are only warnings, so the parse succeeds. The key differs from isTestMode in
    // the case of one letter, which is enough to make it unknown.
    ASSERT_TRUE(AppSettings::Parse(R"({"applicationVersion": "1.0.0", "isTestmode": true})"));
    EXPECT_TRUE(log.HasFragment(LogLevel::Warning, "\"1.0.0\""));
    EXPECT_TRUE(log.HasFragment(LogLevel::Warning, "\"isTestmode\""));
}

} // namespace
} // namespace game
