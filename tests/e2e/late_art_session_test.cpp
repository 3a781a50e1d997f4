// Through the executable: a new player's first minute (the tutorial dialog read line by line),
// then a long session of a player far on that opens every menu and dialog (the script in
// tests/e2e/scripts). Neither log names a sprite drawn after its scene became active.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/preferences.h"
#include "engine/store/save_store.h"
#include "engine/store/stores.h"
#include "game/save/save_data.h"
#include "tests/e2e/executable_fixture.h"

namespace e2e {
namespace {

constexpr const char* kLate = "drawn late";

TEST_F(ExecutableTest, ASessionThroughEveryMenuAndDialogDrawsNoSpriteLate) {
    std::ofstream(assets / "Settings" / "coupons.json") << R"({"coupons": []})";
    const std::string main = "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --start-scene Main --script ";
    std::string tutorial = "wait 2\n";
    for (int line = 0; line < 9; ++line) tutorial += "tap @PlayerDialog\nframes 2\n";
    tutorial += "wait 20\n";
    const std::filesystem::path first = folder / "tutorial.txt";
    std::ofstream(first) << tutorial;
    const Outcome newPlayer = Run("", main + Quoted(first));
    ASSERT_EQ(newPlayer.exitCode, 0) << newPlayer.output;
    EXPECT_EQ(Log().find(kLate), std::string::npos) << Log();

    // The player is far on and has read the menus' tutorials.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), 70));
    for (const char* menu : {"Weapon", "Enchant", "MyRoom", "Mercenary"}) ASSERT_TRUE(engine::Stores::Prefs().SetInt(menu, 1));
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
    std::filesystem::remove(data / "idlemerge.log");

    const Outcome tour = Run("", main + Quoted(std::filesystem::path(IDLEMERGE_E2E_SCRIPTS) / "every_menu_and_dialog.txt"));
    ASSERT_EQ(tour.exitCode, 0) << tour.output;
    EXPECT_NE(Log().find("scene \"Main\""), std::string::npos) << Log();
    EXPECT_EQ(Log().find(kLate), std::string::npos) << Log();
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
}  // namespace e2e
