// The growth menus in the real "Main" (headless, with a screen), opened with the tab bar:
// enchant levels bought by holding a gold button raise
// the damage numbers over the monster; a mercenary levelled; a costume bought and worn changes
// the hero. Pictures for a person to look at go to the build folder (growth-menus-screenshots/).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/text.h"
#include "game/battle/my_player.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_enchant_item.h"
#include "game/menus/ui_item_info_popup.h"
#include "game/menus/ui_item_slot.h"
#include "game/menus/ui_my_room.h"
#include "game/menus/ui_my_room_inventory_popup.h"
#include "game/menus/ui_slot_in_item.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/main_menus_builder.h"
#include "game/scenes/popup_animation.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_mercenary_panel.h"
#include "game/ui/ui_toast_popup.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

// Used both to load the scene and to turn seconds into frames in NumbersFor, so the two agree on
// the length of a frame.
constexpr double kStep = 1.0 / 60;

// Works the menus through taps and pointer events, and reads the results from the save data and
// from what is on screen. The helpers step the frames that each action needs, so a test can check
// right after calling one.
class MainGrowthMenusTest : public MainBattleTest {
protected:
    void SetUp() override {
        MainBattleTest::SetUp();
        // A returning player who has read the menu tutorials, past every content lock.
        for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
            ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 1));
        // Comes after the tutorial flags are stored, so they are already set when the scene and
        // its menus start.
        LoadMain(kStep, MainBattleWorld::Screen::Headless);
        Save().Stage = 70;
        // The locks are worked out from the number passed here, so it has to follow the stage. 70
        // lies beyond the enchant pages that open at 30 and 50.
        Gm().InitContentsUnLock(70);
    }
    void Open(eMenu menu) {
        Main().Tap(*engine::GameObject::Find(MainMenusBuilder::TabName(menu)));
        Frames(1);
        // Confirms that the tap really switched the menu, so a test does not go on to examine the
        // wrong one.
        ASSERT_EQ(UIManager::instance()->BeforeMenu(), static_cast<int>(menu));
    }
    // Fails only if the picture cannot be saved; its content is not compared with anything.
    void Photograph(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(IDLEMERGE_TEST_BINARY_DIR) / "growth-menus-screenshots";
        std::filesystem::create_directories(folder);
        const engine::Status saved = Main().Screenshot(folder / name);
        ASSERT_TRUE(saved) << saved.Message();
    }
    // Presses at the centre of the object, lets time pass with the pointer down and releases at
    // the same point. The last frame lets the release take effect. The object needs a
    // RectTransform.
    void Hold(const engine::GameObject& object, double seconds) {
        const engine::Vec2 centre = object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Input().Enqueue(engine::InputEvent::PointerDown(0, centre));
        RunFor(seconds);
        Input().Enqueue(engine::InputEvent::PointerUp(0, centre));
        Frames(1);
    }
    // Taps once the opening animation is over, with 0.05 s to spare, then waits out the hide delay
    // and one more frame, so the popup's work is done on return.
    void Answer(const engine::GameObject& button) {
        RunFor(PopupAnimation::kOpenSeconds + 0.05);
        Main().Tap(button);
        RunFor(PopupClose::HideDelay);
        Frames(1);
    }
    engine::InputSystem& Input() { return Main().Input(); }
    // The ordinary damage numbers that appear during `seconds` of battle.
    std::vector<long long> NumbersFor(double seconds) {
        std::vector<long long> seen;
        const engine::GameObject* pool = Gm()._transEffectPool.Get();
        // One entry for each child of the pool, sized once, so the pool must keep its number of
        // children during the run. The children are reused, so a new number is recognised by its
        // change from hidden to shown.
        std::vector<bool> shownBefore(pool->ChildCount(), false);
        // 20 seconds at 1/60 s a frame is about 1200 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            Frames(1);
            for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
                const engine::GameObject* number = pool->Child(i);
                const bool shown = number->ActiveSelf();
                if (shown && !shownBefore[i])
                    seen.push_back(std::stoll(number->GetComponentInChildren<engine::Text>(true)->GetText()));
                // Remembered for the next frame, so a number that stays visible for many frames is
                // counted once.
                shownBefore[i] = shown;
            }
        }
        return seen;
    }
};

TEST_F(MainGrowthMenusTest, HeldEnchantButtonRaisesTheDamageNumbers) {
    Open(eMenu::Enchant);
    UIEnchant* menu = UIEnchant::Instance();
    ASSERT_TRUE(menu && menu->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Normal);
    // Taken before any level is bought, as the baseline for the comparison at the end.
    const std::vector<long long> before = NumbersFor(20);
    ASSERT_FALSE(before.empty());

    // Plenty of gold, so that the length of the hold sets the number of levels and not the price.
    Save().SaveGold(100'000'000);
    UIEnchantItem* attack = menu->GetItem(static_cast<int>(eEnchantLevelData::NormalAttack));
    Hold(*attack->BtnGold, 4.0);
    // At least 40 levels in four seconds means about ten a second, which separate taps are not
    // needed for: one press has to repeat.
    const int levels = Save().DicEnchantLevelData[eEnchantLevelData::NormalAttack];
    ASSERT_GE(levels, 40) << "four seconds of holding";
    Photograph("enchant_menu.png");
    // The smallest number now must beat the largest from before. With 40 levels the margin is 2 *
    // 40 - 20 = 60, where the 20 leaves room for the spread between weak and strong hits.
    const std::vector<long long> after = NumbersFor(20);
    ASSERT_FALSE(after.empty());
    // Each level adds 2 to every hit before the multipliers.
    EXPECT_GE(*std::min_element(after.begin(), after.end()),
              *std::max_element(before.begin(), before.end()) + 2 * levels - 20);
}

TEST_F(MainGrowthMenusTest, ALockedEnchantPageStaysShutUntilItsStage) {
    // Stage 40: the special page (30) is open, the random page (50) is not.
    Save().Stage = 40;
    // SetUp has already set the locks for stage 70, so they must be worked out again for the lower
    // stage.
    Gm().InitContentsUnLock(40);
    Open(eMenu::Enchant);
    UIEnchant* menu = UIEnchant::Instance();
    // Tried while the normal page is showing, so a refused tap leaves that page in place. The tap
    // on the open page then proves that the tabs do respond.
    Main().Tap(*engine::GameObject::Find("PageTab_Random"));
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Normal) << "the lock takes the tap";
    Main().Tap(*engine::GameObject::Find("PageTab_Special"));
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Special);
    Photograph("enchant_locked_pages.png");
}

TEST_F(MainGrowthMenusTest, AMercenaryIsLevelledInItsMenu) {
    Save().SaveAddMercenary(eMercenary::Gladiator01);
    Save().SaveGold(100'000);
    Open(eMenu::Mercenary);
    UIMercenaryPanel* panel = UIManager::instance()->MercenaryMenu();
    ASSERT_TRUE(panel && panel->gameObject()->ActiveInHierarchy());
    // Nothing has been tapped inside the panel yet: the owned mercenary is selected on opening.
    EXPECT_EQ(panel->CurSelect, eMercenary::Gladiator01);
    Main().Tap(*panel->_btnGold);
    Main().Tap(*panel->_btnGold);
    // Two taps lead from level 1 to 3. The text is checked as well, so the panel must follow the
    // saved value.
    EXPECT_EQ(Save().DicMercenaryData[eMercenary::Gladiator01], 3);
    EXPECT_EQ(panel->_level->GetText(), "3");
    RunFor(0.5);
    Photograph("mercenary_menu.png");
}

TEST_F(MainGrowthMenusTest, ACostumeBoughtAndWornChangesTheHero) {
    Open(eMenu::MyRoom);
    UIMyRoom* room = UIMyRoom::instance();
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->_objInvenPopup->ActiveSelf()) << "opened by the switch: the popups start hidden";
    Photograph("my_room.png");
    auto* inventory = room->_objInvenPopup->GetComponent<UIMyRoomInventoryPopup>();
    auto* info = room->_objInvenInfoPopup->GetComponent<UIItemInfoPopup>();
    Main().Tap(*room->gameObject()->FindChild("Room/OpenCloth"));
    ASSERT_TRUE(inventory->gameObject()->ActiveSelf());
    Photograph("my_room_inventory.png");

    // Cloth 1: 30,000 gold.
    Save().SaveGold(30'000);
    const auto rows = inventory->_tab[0].SlotViewList->GetComponentsInChildren<UIItemSlot>(true);
    // The second slot of the first row holds cloth 1, as the unlock check below confirms.
    Main().Tap(*rows[0]->arrItem[1]->gameObject());
    ASSERT_TRUE(info->gameObject()->ActiveSelf());
    Photograph("my_room_item_info.png");
    Main().Tap(*info->_btnBuy);
    // Buying first asks in the common popup; the purchase goes through only after its Yes button.
    Answer(*UICommonPopup::instance()->_yesBtn);
    EXPECT_TRUE(Save().IsUnlockCloth(1));
    EXPECT_EQ(Save().GoldCount(), 0);
    EXPECT_EQ(Gm()._mainPlayer->_bodyParts->InitialSkinName(), "Cloth_1") << "the hero wears it at once";
    engine::GameObject* said = engine::GameObject::Find("PlayerDialog");
    ASSERT_TRUE(said && said->ActiveSelf());
    EXPECT_EQ(said->FindChild("Box/Talk")->GetComponent<engine::Text>()->GetText(),
              GameDataManager::instance()->GetStringData("MyRoom_ClothHairPopup_NoticeText_GetItem"));
    RunFor(2.0); // the whole line typed out, then tapped away
    Main().Tap(*said);
    // Closing with a changed costume does not shut the inventory at once but raises a question,
    // and the Yes below is what closes it.
    Main().Tap(*inventory->gameObject()->FindChild("Close"));
    engine::GameObject* confirm = engine::GameObject::Find("SelectDialog");
    ASSERT_TRUE(confirm && confirm->ActiveSelf()) << "the new cloth differs from the one worn at the opening";
    Main().Tap(*confirm->FindChild("Box/Yes"));
    EXPECT_FALSE(inventory->gameObject()->ActiveSelf());
    RunFor(1.0);
    Photograph("hero_in_new_cloth.png");
    // Confirmed: leaving my room asks nothing more, and the costume stays worn.
    Open(eMenu::Weapon);
    EXPECT_EQ(Save().CurrentSelectCloth, 1);
}

} // namespace
} // namespace game::test
