// The shop panel of "Main" through taps: the costume showroom (its camera on the hero, the hair
// and cloth looks owned or not, a look picked, the way to My Room and its stage lock, closing),
// and the information popups on the tab corners. Then the same through the game executable.
#include <fstream>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/frame/util_string.h"
#include "game/shop/ui_shop_menu.h"
#include "game/shop/ui_shop_popup.h"
#include "game/shop/ui_shop_slot_item.h"
#include "game/shop/ui_spin_item.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_dialog.h"
#include "tests/e2e/executable_fixture.h"
#include "tests/e2e/main_interface_fixture.h"
#include "tests/e2e/png_picture.h"

namespace e2e {
namespace {

// Opens the shop inside a running game by tapping scene paths, lets game time pass and then reads
// the result back from the scene, the menu component and the save. The fixture's helpers depend on
// order: the game has to stand in Main before OpenShop, and OpenShowroom, TapList and Menu look
// below the canvas that OpenShop brings up. The executable test uses none of these helpers. It
// writes a tap script, runs the game as its own process and judges it by exit code, pictures and
// the gem count left in the store.
constexpr const char* kPanel = "Canvas_Shop/Panel";
constexpr const char* kList = "Canvas_Shop/Panel/Showroom/Right/ShopMenu";

// A null image and an image without a sprite both read as an empty path, so a comparison with a
// real path fails with a readable difference instead of dereferencing null.
std::string SpriteOf(const engine::Image* image) { return image && image->Sprite() ? image->Sprite()->Path() : ""; }

class ShopPanelTest : public MainInterfaceTest {
protected:
    void OpenShop() {
        Game().Tap("Tab_Shop");
        Game().RunFor(0.5); // the panel's canvas lays itself over the screen
        ASSERT_TRUE(Game().Named("Canvas_Shop"));
    }
    void OpenShowroom() {
        Game().Tap(std::string(kPanel) + "/Costumes");
        Game().RunFor(0.2);
        ASSERT_TRUE(Game().IsShown(std::string(kPanel) + "/Showroom"));
    }
    // Paths are relative to the list, so "Slots/Slot2" reaches
    // Canvas_Shop/Panel/Showroom/Right/ShopMenu/Slots/Slot2.
    void TapList(const std::string& path) {
        Game().Tap(std::string(kList) + "/" + path);
        Game().RunFor(0.2);
    }
    // Looked up anew on every call and dereferenced unchecked, so it needs the shop's canvas to
    // exist. Don't keep the reference past a step that takes the canvas away.
    game::UIShopMenu& Menu() { return *Game().Find(kList)->GetComponent<game::UIShopMenu>(); }
    bool BuyShown() { return Game().IsShown(std::string(kList) + "/Buy"); }
};

// Each slot of the list shows costume `index` of the menu: its icon, bright on the owned
// background when owned, greyed on the other one when not.
void ExpectLooks(game::UIShopMenu& menu, game::eItemType kind) {
    const game::GameDataManager& data = *game::GameDataManager::instance();
    const game::SaveData& save = *game::SaveData::instance();
    // Fatal on purpose: with an empty list the loop below would check nothing and still pass.
    ASSERT_EQ(menu.slot.size(), 16u);
    for (const auto& handle : menu.slot) {
        const game::UIShopSlotItem& slot = *handle.Get();
        SCOPED_TRACE(slot.index);
        const bool hair = kind == game::eItemType::HAIR;
        // The cast to the base pointer gives the conditional operator a common type; two different
        // derived pointers would have none.
        const game::ItemData* costume = hair ? static_cast<const game::ItemData*>(data.GetHairData(slot.index))
                                             : data.GetClothData(slot.index);
        // Ends the check before IconPath is read through a null row.
        ASSERT_TRUE(costume);
        const bool owned = hair ? save.IsUnlockHair(slot.index) : save.IsUnlockCloth(slot.index);
        ASSERT_TRUE(slot.item->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(SpriteOf(slot.item.Get()), costume->IconPath);
        EXPECT_EQ(slot.item->GetColor(), owned ? engine::Color::White() : game::UISpinItem::kNotOwned);
        EXPECT_EQ(SpriteOf(slot.backGround.Get()), owned ? slot.spriteGet : slot.spriteNotGet);
        // The spin item sits on the same object as the icon and carries its own copy of the index,
        // which has to agree with the slot's.
        EXPECT_EQ(slot.item->gameObject()->GetComponent<game::UISpinItem>()->_itemIndex, slot.index);
    }
}

TEST_F(ShopPanelTest, TheShowroomShowsTheHeroInHisCostumeAndEveryLookOwnedBrightTheRestGrey) {
    StartInMain();
    // Ownership and the worn hair are saved before the shop opens, so the panel has to pick them
    // up itself. Hair 3 and cloth 5 differ, which would expose a list that reads the wrong kind.
    Save().SaveListHair(3, 1);
    Save().SaveCurrentHair(3);
    Save().SaveListCloth(5, 1);
    OpenShop();
    EXPECT_FALSE(Game().IsShown(std::string(kPanel) + "/ShopCamera")) << "the camera belongs to the closed showroom";
    OpenShowroom();

    ASSERT_TRUE(Game().IsShown(std::string(kPanel) + "/ShopCamera"));
    EXPECT_EQ(SpriteOf(Game().Find(std::string(kPanel) + "/ShopCamera/Portrait/HairFront")->GetComponent<engine::Image>()),
              game::UIDialog::HairFrontPath(3));
    EXPECT_EQ(Menu().curMenu, game::eItemType::HAIR);
    EXPECT_FALSE(BuyShown());
    ExpectLooks(Menu(), game::eItemType::HAIR);
    // Fixed slots back up ExpectLooks, which takes its expectation from the save and would also
    // pass if the save had recorded nothing: 3 was unlocked above and must be bright, 4 was not
    // and must be grey.
    EXPECT_EQ(Menu().slot[3]->item->GetColor(), engine::Color::White());
    EXPECT_EQ(Menu().slot[4]->item->GetColor(), game::UISpinItem::kNotOwned);

    TapList("TabCloth");
    EXPECT_EQ(Menu().curMenu, game::eItemType::CLOTH);
    ExpectLooks(Menu(), game::eItemType::CLOTH);
    EXPECT_EQ(Menu().slot[5]->item->GetColor(), engine::Color::White());
    TapList("TabHair");
    EXPECT_EQ(Menu().curMenu, game::eItemType::HAIR);
    ExpectLooks(Menu(), game::eItemType::HAIR);
}

TEST_F(ShopPanelTest, APickedLookBringsTheButtonUpOnlyWhileTheSlotShowsALookAndAMenuChangeClearsIt) {
    StartInMain();
    OpenShop();
    OpenShowroom();
    // Both texts are filled beforehand, so finding them empty after the pick proves that the pick
    // cleared them.
    Menu()._selectTextItem->SetText("old");
    Menu()._selectPriceTextItem->SetText("old");
    TapList("Slots/Slot2");
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(Menu().curSelectIndex, 2);
    EXPECT_EQ(Menu()._selectTextItem->GetText(), "");
    EXPECT_EQ(Menu()._selectPriceTextItem->GetText(), "");

    TapList("TabCloth");
    EXPECT_FALSE(BuyShown());
    // A slot whose look is hidden takes no pick.
    Menu().slot[7]->item->gameObject()->SetActive(false);
    TapList("Slots/Slot7");
    EXPECT_FALSE(BuyShown());
    // The index still comes from the earlier hair pick: changing the menu hides the button but
    // leaves curSelectIndex alone, and the refused tap on slot 7 doesn't write it either.
    EXPECT_EQ(Menu().curSelectIndex, 2);
    TapList("Slots/Slot6");
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(Menu().curSelectIndex, 6);
}

TEST_F(ShopPanelTest, TheButtonBuysNothingAndLeadsToMyRoomOnceTheStageHasOpenedIt) {
    StartInMain();
    // The balances are taken before the first tap, so the comparison at the end covers both the
    // refused and the successful press.
    const std::int64_t gems = Save().GemCount(), gold = Save().GoldCount();
    OpenShop();
    OpenShowroom();
    TapList("Slots/Slot1");
    TapList("Buy");
    EXPECT_EQ(DialogLine(), game::Util_String::Format(Local("ShopMenu_MyRoomLocked"), {"15"})) << "My Room is still locked";
    // A refused press leaves the current menu as it was, with the shop still open.
    EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(game::eMenu::Shop));
    EXPECT_TRUE(Game().Named("Canvas_Shop"));
    Game().Tap("PlayerDialog");
    Game().RunFor(0.5);

    ReachStage(70);
    // The same press with the same pick now succeeds; only the stage has changed in between.
    TapList("Buy");
    Game().RunFor(0.5);
    EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(game::eMenu::MyRoom));
    EXPECT_TRUE(Ui().MyRoom());
    EXPECT_FALSE(Game().Named("Canvas_Shop"));
    EXPECT_FALSE(Save().IsUnlockHair(1));
    EXPECT_EQ(Save().GemCount(), gems);
    EXPECT_EQ(Save().GoldCount(), gold);
}

TEST_F(ShopPanelTest, CloseHidesShowroomCameraAndListAndTheNextOpeningStartsOnHair) {
    StartInMain();
    OpenShop();
    OpenShowroom();
    // The list is left on cloth with a look picked, so the second opening has two things to reset:
    // the menu and the button.
    TapList("TabCloth");
    TapList("Slots/Slot4");
    Game().Tap(std::string(kPanel) + "/Showroom/Close");
    Game().RunFor(0.2);
    // ActiveSelf reads each object's own flag. IsShown would not do for the list, because it lies
    // below the showroom and disappears with it even if its own flag stayed on.
    for (const char* part : {"/Showroom", "/ShopCamera", "/Showroom/Right/ShopMenu"})
        EXPECT_FALSE(Game().Find(std::string(kPanel) + part)->ActiveSelf()) << part;
    EXPECT_TRUE(Game().IsShown(std::string(kPanel) + "/Page0")) << "the shop's page is there again";

    OpenShowroom();
    EXPECT_TRUE(Game().IsShown(std::string(kPanel) + "/ShopCamera"));
    EXPECT_EQ(Menu().curMenu, game::eItemType::HAIR);
    EXPECT_FALSE(BuyShown());
}

TEST_F(ShopPanelTest, EachTabCornerOpensItsInformationPopupAndItsButtonClosesIt) {
    StartInMain();
    OpenShop();
    const struct {
        const char* corner;
        const char* popup;
        const char* textKey;
    } cases[] = {
        {"Tab1/Info", "GoldPopup", "ShopPopup_GoldInfo"},
        {"Tab2/Info", "HeartPopup", "ShopPopup_HeartInfo"},
        {"Tab3/Info", "GemPopup", "ShopPopup_GemInfo"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Game().Find(std::string(kPanel) + "/" + c.popup)->ActiveSelf()) << c.popup << " hidden at first";
    ASSERT_EQ(game::UIShopPopup::instance(), Game().Named("Canvas_Shop")->GetComponent<game::UIShopPopup>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        Game().Tap(std::string(kPanel) + "/" + c.corner);
        Game().RunFor(0.2);
        // The addresses are equal only for the row being tested, so one popup must be up and the
        // others down. For HeartPopup the expected values are false, true, false.
        for (const auto& other : cases)
            EXPECT_EQ(Game().IsShown(std::string(kPanel) + "/" + other.popup), &other == &c) << other.popup;
        EXPECT_EQ(Game().TextOf(std::string(kPanel) + "/" + c.popup + "/Window/Text"), Local(c.textKey));
        EXPECT_TRUE(Game().IsShown(std::string(kPanel) + "/Page0")) << "the corner does not switch the tab";
        Game().Tap(std::string(kPanel) + "/" + c.popup + "/Window/OK");
        Game().RunFor(0.2);
        EXPECT_FALSE(Game().IsShown(std::string(kPanel) + "/" + c.popup));
    }
}

// The player's way through the executable: the shop, a tab's information, the showroom with a
// look picked, and the button that only points to My Room. Nothing is bought.
TEST_F(ExecutableTest, TheShopsShowroomAndInformationThroughTheExecutable) {
    // A returning player who has read the board's tutorial.
    engine::Stores::Close();
    // This process opens the executable's store only to seed it, then closes it and moves back to
    // `folder`, so it doesn't hold `data` open while the game runs.
    ASSERT_TRUE(engine::Stores::Open(data));
    ASSERT_TRUE(engine::Stores::Prefs().SetString("MyName", "하늘"));
    ASSERT_TRUE(engine::Stores::Prefs().SetInt("Weapon", 1));
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));

    const std::filesystem::path info = ScreenshotPath("executable_shop_heart_info.png");
    const std::filesystem::path showroom = ScreenshotPath("executable_shop_showroom.png");
    const std::filesystem::path locked = ScreenshotPath("executable_shop_my_room_locked.png");
    // One command per line, run in order. The waits let a panel open or close before the next tap
    // or picture, and the heart popup is closed before the showroom button is tapped.
    const std::string script = "wait 1\ntap @Tab_Shop\nwait 1\ntap @Tab2\nwait 0.3\ntap @Tab2/Info\nwait 0.5\nscreenshot " +
                               info.string() + "\ntap @HeartPopup/Window/OK\nwait 0.5\ntap @Costumes\nwait 0.5\n" +
                               "tap @TabCloth\nwait 0.3\ntap @Slot3\nwait 0.3\nscreenshot " + showroom.string() +
                               "\ntap @ShopMenu/Buy\nwait 1.5\nscreenshot " + locked.string() + "\nquit\n";
    const std::filesystem::path file = folder / "shop.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the executable reads it.
    std::ofstream(file) << script;
    // A fixed step, seed and clock make the run repeatable: at 0.0166667 seconds a step, "wait
    // 0.5" takes about 30 steps.
    const Outcome run =
        Run("", "--headless --step 0.0166667 --seed 7 --clock 2026-12-23T09:00:00 --start-scene Main --script " + Quoted(file));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& shot : {info, showroom, locked}) ExpectPicture(shot);

    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(data));
    const auto stored = [](std::string_view tag) {
        // A missing entry reads as -1, which can't be mistaken for the expected 900.
        return engine::Stores::Save().LoadLong(engine::SaveStore::Identifier(game::SaveData::filename, tag)).value_or(-1);
    };
    EXPECT_EQ(stored("_gemCount"), 900) << "the showroom sells nothing";
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(folder.Path()));
}

} // namespace
} // namespace e2e
