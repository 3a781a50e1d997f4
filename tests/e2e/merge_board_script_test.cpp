// The merge board through the game executable, played by a script as a player would: buy
// weapons, merge them up to level 4, choose a look, open the pet book and a weapon box, with a
// screenshot at each step. The taps are aimed with the scene's own layout, read in this process.
#include <filesystem>
#include <string>

#include "engine/store/stores.h"
#include "game/merge/ui_weapon.h"
#include "game/merge/ui_weapon_slot.h"
#include "game/merge/ui_slot_in_weapon_item.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"
#include "game/scenes/main_scene.h"
#include "engine/ui/recycling_list_view.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

constexpr const char* kName = "하늘";

class MergeBoardScriptTest : public ExecutableTest {
protected:
    static std::string Point(const engine::GameObject& object) {
        const engine::Vec2 c = engine::Screen::ToTarget(object.GetComponent<engine::RectTransform>()->ScreenRect().Center());
        return std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y));
    }
    std::string At(std::string_view path) {
        const engine::GameObject* object = Game().Find(path);
        if (!object) ADD_FAILURE() << path;
        return object ? Point(*object) : "0 0";
    }
    // A hidden popup's control: the popup is shown for a frame so its layout is there to read.
    std::string InPopup(std::string_view root, std::string_view path) {
        engine::GameObject* popup = Game().Find(root);
        if (!popup) {
            ADD_FAILURE() << root;
            return "0 0";
        }
        popup->SetActive(true);
        Game().RunFor(0.6); // its opening motion
        const std::string point = At(std::string(root) + "/" + std::string(path));
        popup->SetActive(false);
        return point;
    }
    // A control of the weapon menu by its path below the menu's root.
    static std::string Menu(std::string_view path) {
        const engine::GameObject* object = game::MergeManager::instance()->gameObject()->FindChild(path);
        if (!object) ADD_FAILURE() << path;
        return object ? Point(*object) : "0 0";
    }
    std::string Cell(int n) { return Menu("BoardPanel/Board/Row" + std::to_string(n / 5) + "/Cell" + std::to_string(n % 5)); }
    // A drag through a point between the cells, so the drag has begun before the release.
    std::string Drag(int from, int to) {
        const std::string a = Cell(from), b = Cell(to);
        int ax = 0, ay = 0, bx = 0, by = 0;
        std::sscanf(a.c_str(), "%d %d", &ax, &ay);
        std::sscanf(b.c_str(), "%d %d", &bx, &by);
        return "drag " + a + " " + std::to_string((ax + bx) / 2) + " " + std::to_string((ay + by) / 2 + 7) + " " + b + "\n";
    }
    // Runs with the stores of the executable's data folder open in this process.
    template <typename Body>
    void InDataFolder(Body&& body) {
        engine::Stores::Close();
        ASSERT_TRUE(engine::Stores::Open(data));
        body();
        engine::Stores::Close();
        ASSERT_TRUE(engine::Stores::Open(folder.Path()));
    }
    std::string Shot(const std::string& name) {
        shots.push_back(ScreenshotPath("merge_board_" + name + ".png"));
        return "screenshot " + shots.back().string() + "\n";
    }
    std::vector<std::filesystem::path> shots;
};

TEST_F(MergeBoardScriptTest, BuyMergeToFourChooseALookOpenThePetBookAndAWeaponBox) {
    // The layout, from the scene data in this process.
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", kName));
    Start();
    Game().Frames(2);
    const std::string start = TapOn("GameStart");
    Game().Tap("GameStart");
    ASSERT_TRUE(Game().StepUntil([] { return GameSession::InScene(game::MainScene::kName); }, 5));
    Game().Frames(3);
    const std::string buy = "tap " + Menu("BoardPanel/Buy") + "\n";
    const std::string levelUpOk = "tap " + InPopup("LevelUpPopup", "Window/OK") + "\nwait 0.6\n";
    std::string script = "frames 3\n" + start + "frames 3\nwait 16\n";
    for (int i = 0; i < 8; ++i) script += buy;
    script += "wait 0.5\n" + Shot("1_bought");
    script += Drag(0, 1) + "wait 0.6\n" + levelUpOk; // level 2, a new best
    script += Drag(2, 3) + "wait 0.6\n" + Drag(4, 5) + "wait 0.6\n" + Drag(6, 7) + "wait 0.6\n";
    script += Drag(1, 3) + "wait 0.6\n" + levelUpOk; // level 3
    script += Drag(5, 7) + "wait 0.6\n";
    script += Drag(3, 7) + "wait 0.6\n" + Shot("2_level4_popup") + levelUpOk;

    game::MergeManager::instance()->gameObject()->GetComponent<game::UIWeapon>()->SelectViewWeapon();
    Game().Frames(2);
    std::string lookThree;
    game::MergeManager::instance()->gameObject()->GetComponent<game::UIWeapon>()->_lookList.Get()->ForEachShownRow(
        [&](engine::GameObject& row, int index) {
            if (index == 0) lookThree = Point(*row.GetComponent<game::UIWeaponSlot>()->arrItem[2].Get()->gameObject());
        });
    script += "tap " + Menu("TabLooks") + "\nwait 0.3\n" + Shot("3_looks") + "tap " + lookThree + "\nwait 0.3\n" +
              Shot("4_look_chosen") + "tap " + Menu("TabBoard") + "\nwait 0.3\n";
    script += "tap " + Menu("BoardPanel/Collection") + "\nwait 0.6\n" + Shot("5_pet_book") + "tap " +
              InPopup("PetBook", "Window/Close") + "\nwait 0.7\n";
    const std::string boxOk = "tap " + InPopup("BingoBoxOpen", "Window/OK") + "\n";
    script += "tap " + Menu("BoardPanel/WeaponBox") + "\nwait 1\n" + Shot("6_box_closed") + boxOk + "wait 0.5\n" +
              Shot("7_box_open") + boxOk + "wait 1\n" + Shot("8_box_on_board") + "quit\n";
    session.reset();

    // A returning player with one weapon box, past the stages whose unlocks the character
    // announces: a first start makes the player (and shows the weapon tutorial), then the rest.
    InDataFolder([] { ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", kName)); });
    const Outcome first = RunScript("first", "frames 3\n" + start + "frames 10\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    InDataFolder([] {
        ASSERT_TRUE(engine::Stores::Save().SaveLong(engine::SaveStore::Identifier(game::SaveData::filename, "_bluePosion"), 1));
        ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(game::SaveData::filename, "Stage"), 61));
    });

    const Outcome played = RunScript("board", script);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
    for (const auto& shot : shots) ExpectPicture(shot);

    InDataFolder([] {
        game::SaveState stored;
        game::SaveTagReader reader(engine::Stores::Save(), game::SaveData::filename);
        game::SaveState::Visit(stored, game::SaveOrder::LoadData, reader);
        EXPECT_EQ(stored.myWeapon, 4);
        EXPECT_EQ(stored.viewWeapon, 3) << "the chosen look";
        EXPECT_EQ(stored.WeaponBox(), 0);
        const int expected[] = {1, 1, 1, 1, 1, 0, 0, 4}; // the box's five level-1 weapons, then the merged one
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(stored.ListTemp[static_cast<int>(game::BoardSave::CellSlot(n))], expected[n]) << "cell " << n;
        EXPECT_EQ(stored.ListTemp[static_cast<int>(game::BoardSave::BoxSlot(0))], 0) << "nothing pending";
    });
}

} // namespace
} // namespace e2e
