// The growth menus through the game executable: a returning player opens the enchant menu from
// the tab bar and holds the attack row's gold button, levels a mercenary, buys a cloth in my
// room and wears it out of the room. The taps are aimed with the menus' layout in a session in
// this process (which buys nothing); the screenshots are for a person to look at.
#include <string>

#include "engine/store/stores.h"
#include "game/save/save_data.h"
#include "game/scenes/main_menus_builder.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

using game::eMenu;

class GrowthMenusExecutableTest : public ExecutableTest {
protected:
    std::string At(const engine::GameObject* object, const char* command = "tap") {
        if (!object) {
            ADD_FAILURE() << "nothing to aim at";
            return "";
        }
        const engine::Vec2 centre =
            engine::Screen::ToTarget(object->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        return std::string(command) + " " + std::to_string(static_cast<int>(centre.x)) + " " +
               std::to_string(static_cast<int>(centre.y)) + "\n";
    }
    std::string At(std::string_view path, const char* command = "tap") { return At(Game().Find(path), command); }
    static std::int32_t Stored(std::string_view tag) {
        return engine::Stores::Save().LoadInt(engine::SaveStore::Identifier(game::SaveData::filename, tag)).value_or(-1);
    }
    static void Select(eMenu menu) { game::UIManager::instance()->SelectMenu(static_cast<int>(menu)); }
};

TEST_F(GrowthMenusExecutableTest, EnchantMercenaryAndCostumeBoughtThroughTheMenus) {
    // A returning player at stage 70 (every tab open) who has read the tutorials.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
        ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 1));
    Start();
    Game().Frames(1);
    game::SaveData& save = *game::SaveData::instance();
    save.Stage = 70;
    save.DicMercenaryData[game::eMercenary::Gladiator01] = 1;
    save.SaveGold(50'000'000);
    ASSERT_TRUE(save.TotalSaveData());

    // Aim every tap, in order, with the scene in this process.
    const std::string start = At("GameStart");
    Game().Tap("GameStart");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene("Main"); }));
    Game().Frames(3);
    const std::string enchantTab = At(game::MainMenusBuilder::TabName(eMenu::Enchant));
    const std::string mercenaryTab = At(game::MainMenusBuilder::TabName(eMenu::Mercenary));
    const std::string myRoomTab = At(game::MainMenusBuilder::TabName(eMenu::MyRoom));
    Select(eMenu::Enchant);
    Game().Frames(1);
    const std::string holdGold = At("Row_NormalAttack/BtnGold", "press");
    const std::string releaseGold = At("Row_NormalAttack/BtnGold", "release");
    Select(eMenu::Mercenary);
    Game().Frames(1);
    const std::string levelUp = At("Selected/BtnGold");
    Select(eMenu::MyRoom);
    Game().Frames(1);
    const std::string openCloth = At("Room/OpenCloth");
    Game().Tap("Room/OpenCloth");
    const std::string cloth1 = At("ClothContent/SlotViewList/Row0/Slot1");
    const std::string close = At("InvenPopup/Close");
    Game().Tap("ClothContent/SlotViewList/Row0/Slot1");
    const std::string buy = At("InvenInfoPopup/Window/BtnBuy");
    game::UICommonPopup::instance()->ShowYesOrNoPopup("", "", "", nullptr, false);
    Game().RunFor(1);
    const std::string yes = At(game::UICommonPopup::instance()->_yesBtn.Get());
    const std::string dialog = At("PlayerDialog");
    game::UIManager::instance()->ShowSelectDialog("", game::Emotion::BASE, nullptr);
    const std::string confirm = At("SelectDialog/Box/Yes");
    Restart(); // the session in this process lets go of the data folder

    const std::string before = ScreenshotPath("executable_enchant_before.png").string();
    const std::string after = ScreenshotPath("executable_enchant_after.png").string();
    const std::string mercenary = ScreenshotPath("executable_mercenary.png").string();
    const std::string room = ScreenshotPath("executable_my_room_bought.png").string();
    const std::string worn = ScreenshotPath("executable_cloth_worn.png").string();
    const Outcome run = RunScript(
        "growth", "frames 3\n" + start + "wait 2\n" + enchantTab + "wait 6\nscreenshot " + before + "\n" + holdGold +
                      "wait 3\n" + releaseGold + "wait 6\nscreenshot " + after + "\n" + mercenaryTab + "frames 2\n" +
                      levelUp + levelUp + "wait 1\nscreenshot " + mercenary + "\n" + myRoomTab + "frames 2\n" +
                      openCloth + "frames 2\n" + cloth1 + "frames 2\n" + buy + "wait 1\n" + yes +
                      "wait 3\nscreenshot " + room + "\n" + dialog + "frames 2\n" + close + "frames 2\n" +
                      confirm + "wait 2\nscreenshot " + worn + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
    for (const std::string& shot : {before, after, mercenary, room, worn}) ExpectPicture(shot);

    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    EXPECT_GE(Stored("NormalAttack"), 30) << "three seconds of holding the gold button";
    EXPECT_EQ(Stored("Gladiator01"), 3);
    EXPECT_EQ(Stored("ListCloth1"), 1);
    EXPECT_EQ(Stored("CurrentSelectCloth"), 1) << "worn out of the room";
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
}

} // namespace
} // namespace e2e
