// The weapon menu around the board: its two tabs, the look list, the pet book and the
// character dialogs the board speaks through.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_provider.h"
#include "game/battle/game_manager.h"
#include "game/battle/my_player.h"
#include "game/merge/ui_slot_in_weapon_item.h"
#include "game/merge/ui_weapon.h"
#include "game/merge/ui_weapon_slot.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet.h"
#include "game/ui/ui_pet_slot.h"
#include "game/ui/ui_slot_in_pet_item.h"
#include "tests/game/merge/board_fixture.h"

namespace game::test {
namespace {

// Drives the weapon menu through real taps and then reads its widgets. The helpers look up the
// live scene on each call and dereference what they find, so a test must run StartMain or
// StartWith before using them.
class WeaponMenuTest : public BoardTest {
protected:
    static UIWeapon& Menu() { return *Merge().gameObject()->GetComponent<UIWeapon>(); }
    static engine::RecyclingListView& Looks() { return *Menu()._lookList.Get(); }

    // The look slot of weapon level `level` among the rows shown, or null.
    static UISlotInWeaponItem* LookSlot(int level) {
        // Stays null when the level is in no shown row. The pointer found belongs to a row of the
        // list, so tests ask again after a tap rather than keep it.
        UISlotInWeaponItem* found = nullptr;
        Looks().ForEachShownRow([&](engine::GameObject& row, int) {
            // Index counts from zero and levels from one, so level 7 is the slot with Index 6.
            // Empty handles and inactive slots are passed over.
            for (const auto& handle : row.GetComponent<UIWeaponSlot>()->arrItem)
                if (UISlotInWeaponItem* slot = handle.Get(); slot && slot->gameObject()->ActiveSelf() && slot->Index + 1 == level)
                    found = slot;
        });
        return found;
    }
    // A reachable look is told by two signs together: an icon at full alpha and a back image that
    // has a sprite.
    static bool Available(const UISlotInWeaponItem& slot) {
        return slot.IconImage.Get()->GetColor().a == 1 && slot.BackImage.Get()->Sprite() != nullptr;
    }
    // An image without a sprite gives an empty path instead of a null dereference, so a missing
    // sprite shows up as a failed comparison.
    static std::string SpritePath(const engine::Image& image) { return image.Sprite() ? image.Sprite()->Path() : ""; }
    static UIDialog& PlayerDialog() { return *UIManager::instance()->_playerDialog.Get(); }
    static std::string DialogText() { return PlayerDialog()._limitVisible.Get()->GetText(); }
};

// IsPreveal is true while the board tab is open, and exactly one of the two panels is active at a
// time. The second tap shows that the switch also works backwards.
TEST_F(WeaponMenuTest, TabsSwitchBetweenTheBoardAndTheLookList) {
    StartMain();
    EXPECT_TRUE(Menu().IsPreveal);
    EXPECT_TRUE(Control("BoardPanel").ActiveSelf());
    EXPECT_FALSE(Control("LookPanel").ActiveSelf());
    TapAt(Named("TabLooks"));
    EXPECT_FALSE(Menu().IsPreveal);
    EXPECT_FALSE(Control("BoardPanel").ActiveSelf());
    EXPECT_TRUE(Control("LookPanel").ActiveSelf());
    EXPECT_EQ(SpritePath(*Menu()._imageWeaponSelect.Get()), Menu()._tapSelect);
    TapAt(Named("TabBoard"));
    EXPECT_TRUE(Menu().IsPreveal);
    EXPECT_TRUE(Control("BoardPanel").ActiveSelf());
}

TEST_F(WeaponMenuTest, LooksFollowTheBestWeaponAndAChoiceDressesTheHeroWithoutChangingTheAttack) {
    StartWith(Board{}, 10);
    TapAt(Named("TabLooks"));
    // Row 2 holds levels 9 .. 12.
    int rowOfNine = -1;
    // Index 8 is level 9. With four looks to a row, rows 0 and 1 hold levels 1 to 8, so level 9
    // opens row 2. The start value of -1 makes the check fail if that row is not shown.
    Looks().ForEachShownRow([&](engine::GameObject& row, int index) {
        if (row.GetComponent<UIWeaponSlot>()->arrItem[0].Get()->Index == 8) rowOfNine = index;
    });
    EXPECT_EQ(rowOfNine, 2);
    // The best weapon is 10, so levels 1 to 10 must look available while 11 and 12 in the same row
    // must not. The mark follows the worn look, still 1 here, and not the best weapon.
    for (int level = 1; level <= 12; ++level) {
        const UISlotInWeaponItem* slot = LookSlot(level);
        ASSERT_NE(slot, nullptr) << level;
        EXPECT_EQ(Available(*slot), level <= 10) << "level " << level;
        EXPECT_EQ(slot->Select.Get()->ActiveSelf(), level == 1) << "the worn look is marked";
    }

    // Level 11 is just past the best weapon, the nearest tap that must be refused, and the stored
    // look stays at 1.
    TapAt(MainBattleWorld::CentreOf(*LookSlot(11)->gameObject()));
    EXPECT_EQ(Stored().viewWeapon, 1) << "a look above the best weapon ignores the tap";
    // Level 7 is within reach. Only viewWeapon follows the choice, since look and attack are
    // stored apart.
    TapAt(MainBattleWorld::CentreOf(*LookSlot(7)->gameObject()));
    EXPECT_EQ(Stored().viewWeapon, 7);
    EXPECT_EQ(Stored().myWeapon, 10) << "the attack keeps the equipped weapon";
    // The slots are looked up afresh, so this reads what the list shows after the tap: the mark
    // has moved and was not merely added.
    EXPECT_TRUE(LookSlot(7)->Select.Get()->ActiveSelf());
    EXPECT_FALSE(LookSlot(1)->Select.Get()->ActiveSelf());
    // The skin on the hero carries the number of the chosen look, 7, and not that of the equipped
    // weapon, 10.
    EXPECT_EQ(GameManager::instance()->_mainPlayer.Get()->_weaponParts.Get()->SkinName(), "Weapon_7");
}

TEST_F(WeaponMenuTest, ThePetBookOpensAtTheBestWeaponGreysWhatIsNotReachedAndRefusesIt) {
    StartWith(Board{}, 6);
    TapAt(Named("BoardPanel/Collection"));
    RunFor(0.5); // the window has grown to its size
    UIPet& book = *UIPet::Instance();
    ASSERT_TRUE(book.ThisObj.Get()->ActiveSelf());
    EXPECT_EQ(book.Shown()->Level, 6);
    EXPECT_EQ(book._grade.Get()->GetText(), "Lv. 6");
    const WeaponData& six = *GameDataManager::instance()->GetWeaponData(6);
    EXPECT_EQ(book._name.Get()->GetText(), Local(six.Weapon_Name_StringID));

    // Here Index is the level itself, unlike in the look list, where it is one less: slots[7] is
    // the slot that reads "Lv. 7". Only rows shown at this moment get into the map.
    std::map<int, const UISlotInPetItem*> slots;
    book._scroll.Get()->ForEachShownRow([&](engine::GameObject& row, int) {
        for (const auto& handle : row.GetComponent<UIPetSlot>()->arrItem) slots[handle.Get()->Index] = handle.Get();
    });
    // Indexing a map with a missing key would insert a null pointer, and the checks below would
    // dereference it, so the test stops here first.
    ASSERT_TRUE(slots.count(6) && slots.count(7));
    EXPECT_EQ(slots[6]->IconImage.Get()->GetColor(), engine::Color::White()) << "the best level in white";
    EXPECT_NE(slots[7]->IconImage.Get()->GetColor(), engine::Color::White()) << "the next one greyed";
    EXPECT_EQ(slots[7]->TextLv.Get()->GetText(), "Lv. 7");

    // Level 3 lies below the best level 6, so the tap is accepted and the details move from 6 to
    // 3.
    TapAt(MainBattleWorld::CentreOf(*slots[3]->gameObject()));
    EXPECT_EQ(book._grade.Get()->GetText(), "Lv. 3");
    EXPECT_EQ(book._textDmg.Get()->GetText(), "12.5 ~ 18.8");

    // Level 7 is one step out of reach. The details stay at 3, the last accepted choice, and the
    // refusal is spoken through the player's dialog.
    TapAt(MainBattleWorld::CentreOf(*slots[7]->gameObject()));
    EXPECT_EQ(book._grade.Get()->GetText(), "Lv. 3") << "a level not reached keeps the details shown";
    ASSERT_TRUE(PlayerDialog().gameObject()->ActiveSelf());
    EXPECT_EQ(DialogText(), Local("Dialogue_PetBook_DisalbePetTouch"));

    // Reopened, it starts again at the best level and at the top of the list.
    PlayerDialog().OnClose();
    // The list is moved away from the top and the details still stand at level 3, so both resets
    // after reopening can be told from values that were simply left alone.
    book._scroll.Get()->SetScrollOffset(300);
    book.Close();
    RunFor(1);
    TapAt(Named("BoardPanel/Collection"));
    EXPECT_EQ(book._grade.Get()->GetText(), "Lv. 6");
    EXPECT_EQ(book._scroll.Get()->ScrollOffset(), 0);
}

TEST_F(WeaponMenuTest, DialogsSpeakWithThePlayersNameAndLookAndRunTheirEndActions) {
    StartMain();
    UIManager& ui = *UIManager::instance();
    // One counter serves all three end actions. The first two add 1 and the last adds 10, so the
    // final 12 shows that each ran exactly once.
    int ended = 0;
    ui.ShowDialog("one line", Emotion::SAD, [&] { ++ended; });
    ASSERT_TRUE(PlayerDialog().gameObject()->ActiveSelf());
    EXPECT_EQ(DialogText(), "one line");
    EXPECT_EQ(PlayerDialog()._name.Get()->GetText(), GameDataManager::instance()->myName());
    EXPECT_EQ(SpritePath(*PlayerDialog()._face.Get()), UIDialog::FacePath(Emotion::SAD));
    PlayerDialog().OnClose();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(PlayerDialog().gameObject()->ActiveSelf());

    // Texts and emotions are matched by position: "first" goes with SMILE and "second" with ANGRY.
    // The end action belongs to the whole list, not to each line.
    ui.ShowDialog(std::vector<std::string>{"first", "second"}, 0, 0, {Emotion::SMILE, Emotion::ANGRY}, [&] { ++ended; });
    EXPECT_EQ(DialogText(), "first");
    // With a line still to come, OnClose moves on to it instead of closing the dialog, so the
    // counter is still 1 below.
    PlayerDialog().OnClose();
    EXPECT_EQ(DialogText(), "second");
    EXPECT_EQ(SpritePath(*PlayerDialog()._face.Get()), UIDialog::FacePath(Emotion::ANGRY));
    EXPECT_EQ(ended, 1);
    PlayerDialog().OnClose();
    EXPECT_EQ(ended, 2);

    UIDialog& select = *ui._selectDialog.Get();
    ui.ShowSelectDialog("sure?", Emotion::BASE, [&] { ended += 10; });
    EXPECT_TRUE(select.gameObject()->ActiveSelf());
    EXPECT_FALSE(PlayerDialog().gameObject()->ActiveSelf()) << "its own dialog";
    select.OnClose();
    EXPECT_EQ(ended, 12);
}

TEST_F(WeaponMenuTest, HelpButtonsReplayTheirTutorials) {
    StartMain();
    TapAt(Named("Help"));
    ASSERT_TRUE(PlayerDialog().gameObject()->ActiveSelf());
    EXPECT_TRUE(PlayerDialog().IsList());
    EXPECT_EQ(DialogText(), Local("Tutorial_Weapon01"));
    // Each OnClose moves the list on by one line, and after nine of them the tutorial is over and
    // the dialog is gone.
    for (int line = 0; line < 9; ++line) PlayerDialog().OnClose();
    EXPECT_FALSE(PlayerDialog().gameObject()->ActiveSelf());

    TapAt(Named("BoardPanel/Collection"));
    RunFor(0.5);
    // The button is searched for under the book's own root object, so the tap cannot land on the
    // Help button used at the start of the test.
    TapAt(MainBattleWorld::CentreOf(*UIPet::Instance()->ThisObj.Get()->FindChild("Window/Help")));
    EXPECT_EQ(DialogText(), Local("Tutorlal_MyRoom01")) << "the book's help has always been the dressing room's";
}

TEST_F(WeaponMenuTest, TheBoardsRefusalsSpeakAsTheCharacter) {
    Board crowded{};
    crowded.fill(1);
    // Four cells are freed on an otherwise full board, so the refusal comes even though there is
    // some room left.
    crowded[0] = crowded[1] = crowded[2] = crowded[3] = 0;
    StartWith(crowded, 8, 10000, 1);
    TapAt(Named("BoardPanel/WeaponBox"));
    EXPECT_EQ(DialogText(), Local("Dialogue_PetBox_SlotLackGuideText"));
    EXPECT_EQ(Stored().WeaponBox(), 1) << "the box stays";
    PlayerDialog().OnClose();

    // Now the board is empty but there is no box, so lack of room cannot be the cause and the
    // other message must appear.
    StartWith(Board{}, 8, 10000, 0);
    TapAt(Named("BoardPanel/WeaponBox"));
    EXPECT_EQ(DialogText(), Local("CommonPopup_CantUseGuide_LackBingoBox"));
}

} // namespace
} // namespace game::test
