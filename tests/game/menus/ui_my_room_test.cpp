// The dressing room from its template: portrait, inventory tabs and slots, trying on and
// leaving with the confirmation, buying with the refusals in order and the check again at
// the answer, the affordable mark, a bought bonus in the character's and a mercenary's next
// hit, the tutorial replay and the tab's new mark.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/game_manager.h"
#include "game/battle/gladiator.h"
#include "game/battle/mercenary_hit_damage.h"
#include "game/battle/player_hit_damage.h"
#include "game/frame/string_extension.h"
#include "game/frame/util_string.h"
#include "game/menus/ui_dress_room_new_mark.h"
#include "game/menus/ui_item_info_popup.h"
#include "game/menus/ui_item_slot.h"
#include "game/menus/ui_my_room.h"
#include "game/menus/ui_my_room_inventory_popup.h"
#include "game/menus/ui_slot_in_item.h"
#include "game/scenes/my_room_template.h"
#include "game/ui/ui_dialog.h"
#include "menu_scene_fixture.h"

namespace game::menus_test {
namespace {

// Plays the dressing room through its own controls and compares the pictures, texts and save data
// with what a costume should give. A test first prepares the save, then calls Open, which builds
// the room from its template and finds the inventory and the information popup inside it. From
// there a tap on an owned slot dresses the character, while a tap on an unowned one leads to the
// information popup and its purchase. Two tests carry a purchase on into the battle's damage
// formulas, and the last one covers the new mark on the menu tab, without opening the room at all.
class UIMyRoomTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        MyRoomTemplate::Register();
    }
    // Kept apart from SetUp so that a test can change the save before the room is first drawn. The
    // pointers to the room and its popups are null until this has run.
    void Open() {
        room = Built([&] {
            return engine::Templates::Instantiate(MyRoomTemplate::kPath)->GetComponentInChildren<UIMyRoom>();
        });
        ASSERT_TRUE(room);
        room->Init();
        driver.StepFrames(1);
        inventory = room->_objInvenPopup->GetComponent<UIMyRoomInventoryPopup>();
        info = room->_objInvenInfoPopup->GetComponent<UIItemInfoPopup>();
    }
    // The slot showing costume `n` of `tab`.
    UISlotInItem* SlotOf(eInventoryTab tab, int n) {
        const InventoryTab& t = inventory->_tab[static_cast<std::size_t>(tab)];
        const auto rows = t.SlotViewList->GetComponentsInChildren<UIItemSlot>(true);
        // Each row holds four slots, so costume 14 is in row 14 / 4 = 3 at place 14 % 4 = 2.
        // Neither index is checked, so n must be a costume the tab has a slot for.
        return rows[static_cast<std::size_t>(n / 4)]->arrItem[static_cast<std::size_t>(n % 4)].Get();
    }
    std::string Sprite(const engine::Handle<engine::Image>& image) const {
        // An image without a sprite gives an empty path, so a comparison fails with a readable
        // message instead of dereferencing null.
        return image->Sprite() ? std::string(image->Sprite()->Path()) : std::string();
    }
    // Owns all 16 costumes of both tabs except one. With Hair and 14, ListHair[14] becomes 0,
    // while the other hairs and the whole cloth list become 1. This changes memory only.
    void OwnAllBut(eInventoryTab tab, int except) {
        for (int k = 0; k < 16; ++k) {
            save->ListHair[k] = tab == eInventoryTab::Hair && k == except ? 0 : 1;
            save->ListCloth[k] = tab == eInventoryTab::Cloth && k == except ? 0 : 1;
        }
    }
    void ConfirmSelectDialog() {
        engine::GameObject* yes = ui->_selectDialog->gameObject()->FindChild("Box/Yes");
        Tap(yes);
    }

    UIMyRoom* room = nullptr;
    UIMyRoomInventoryPopup* inventory = nullptr;
    UIItemInfoPopup* info = nullptr;
};

TEST_F(UIMyRoomTest, OpeningDrawsTheWornCostumeWithTheTallHairRaised) {
    save->ListHair[3] = 1;
    save->CurrentSelectHair = 3;
    save->CurrentSelectCloth = 0;
    Open();
    EXPECT_EQ(Sprite(room->_hairFront), "Illust_Hair/hair3_f");
    EXPECT_EQ(Sprite(room->_body), "Illust_Body/body_0");
    EXPECT_EQ(Sprite(room->_face), "Illust_Emotion/shy");
    // Hair 3 is one of the tall ones, whose back picture sits at a height of its own.
    EXPECT_FLOAT_EQ(room->_hairBack->gameObject()->LocalPosition().y, UIDialog::kTallHairY);
    EXPECT_FALSE(Shown(inventory->gameObject()));
    EXPECT_FALSE(Shown(info->gameObject()));
}

TEST_F(UIMyRoomTest, TheInventoryDrawsOwnedAndUnownedSlotsOfTheShownTab) {
    Open();
    inventory->Init();
    EXPECT_EQ(inventory->eTab, eInventoryTab::Cloth);
    EXPECT_TRUE(Shown(inventory->_tab[0].Obj.Get()));
    EXPECT_FALSE(Shown(inventory->_tab[1].Obj.Get()));
    EXPECT_EQ(inventory->_tab[0].Name->GetText(), StringExtension::SetBlack(Local("MyRoom_ClothHairPopup_Icon_Cloth")));
    EXPECT_EQ(inventory->_tab[1].Name->GetText(), StringExtension::SetGray(Local("MyRoom_ClothHairPopup_Icon_Hair")));
    ASSERT_TRUE(inventory->CurClothData);
    EXPECT_EQ(inventory->CurClothData->Index, 0) << "the worn cloth is the tab's selection";
    EXPECT_TRUE(Shown(inventory->_infoBtn.Get()));

    UISlotInItem* worn = SlotOf(eInventoryTab::Cloth, 0);
    EXPECT_TRUE(Shown(worn->Select.Get()));
    EXPECT_EQ(Sprite(worn->BackImage), ArtPaths::kSlot);
    // Cloth 2 is not owned: the background is the locked one, but the icon is drawn all the same.
    // The mark depends on whether the gems suffice.
    UISlotInItem* gemCloth = SlotOf(eInventoryTab::Cloth, 2);
    EXPECT_FALSE(Shown(gemCloth->Select.Get()));
    EXPECT_EQ(Sprite(gemCloth->BackImage), ArtPaths::kSlotLocked);
    EXPECT_EQ(Sprite(gemCloth->IconImage), "Costume/Cloth/Cloth_2");
    EXPECT_TRUE(Shown(gemCloth->NotiMark.Get())) << "400 gems, the player has 900";
    EXPECT_FALSE(Shown(SlotOf(eInventoryTab::Cloth, 14)->NotiMark.Get())) << "3300 gems";

    // Lowered before the tab is pressed, because pressing it draws the hair slots with the level
    // of that moment. At level 0, hair 5 has to name level 1 as its condition.
    save->Level = 0;
    Tap(inventory->_tab[1].BackImage->gameObject());
    EXPECT_EQ(inventory->eTab, eInventoryTab::Hair);
    UISlotInItem* hair = SlotOf(eInventoryTab::Hair, 5);
    ASSERT_TRUE(Shown(hair->UnLockCondition->gameObject()));
    EXPECT_EQ(hair->UnLockCondition->GetText(),
              StringExtension::SetBlack(Util_String::Format(Local("MyRoom_ClothHairPopup_CharacterLevelCut"), {"1"})));
}

TEST_F(UIMyRoomTest, TryingOnDressesAtOnceAndLeavingAsksThenStoresIt) {
    save->ListHair[2] = 1;
    // Stores the owned hair first, so the stored selection checked at the end can only come from
    // the confirmed exit.
    ASSERT_TRUE(save->TotalSaveData());
    Open();
    // The room's hair button opens the inventory directly on the hair tab.
    Tap(room->gameObject()->FindChild("Room/OpenHair"));
    ASSERT_TRUE(Shown(inventory->gameObject()));
    EXPECT_EQ(inventory->eTab, eInventoryTab::Hair);
    Tap(SlotOf(eInventoryTab::Hair, 2)->gameObject());
    // Trying on changes the current selection at once. BeforeSelectHair is brought into line by
    // the confirmation, and a difference between the two is what makes closing ask.
    EXPECT_EQ(save->CurrentSelectHair, 2);
    EXPECT_EQ(inventory->CurHairData->Index, 2);
    EXPECT_TRUE(Shown(SlotOf(eInventoryTab::Hair, 2)->Select.Get()));
    EXPECT_FALSE(Shown(SlotOf(eInventoryTab::Hair, 0)->Select.Get()));

    Tap(inventory->gameObject()->FindChild("Close"));
    ASSERT_TRUE(Shown(ui->_selectDialog->gameObject())) << "a changed costume asks before leaving";
    // The inventory stays open behind the question until it is answered.
    EXPECT_TRUE(Shown(inventory->gameObject()));
    ConfirmSelectDialog();
    EXPECT_FALSE(Shown(inventory->gameObject()));
    EXPECT_EQ(save->BeforeSelectHair, 2);
    EXPECT_EQ(StoredInt("CurrentSelectHair"), 2) << "the confirmed costume survives a restart";
    EXPECT_EQ(Sprite(room->_hairFront), "Illust_Hair/hair2_f");

    // Unchanged: it leaves at once.
    inventory->Init();
    Tap(inventory->gameObject()->FindChild("Close"));
    EXPECT_FALSE(Shown(inventory->gameObject()));
}

TEST_F(UIMyRoomTest, AnUnownedSlotOpensItsInformation) {
    Open();
    inventory->Init();
    Tap(SlotOf(eInventoryTab::Cloth, 7)->gameObject());
    ASSERT_TRUE(Shown(info->gameObject()));
    EXPECT_EQ(info->Tab(), eInventoryTab::Cloth);
    EXPECT_EQ(info->_name->GetText(), Local("Cloth_Name_7"));
    EXPECT_EQ(info->_gemCount->GetText(), "400");
    EXPECT_EQ(info->_goldCount->GetText(), "7000000");
    // The first goods entry is the gem price; it is hidden for a costume that costs no gems.
    EXPECT_TRUE(Shown(info->_goods[0].Get()));
    EXPECT_TRUE(Shown(info->_btnBuy.Get()));
    EXPECT_FALSE(Shown(info->_btnOK.Get()));
    const std::string expected =
        Util_String::Format(Local("ClothHair_StatDescripton_AddAttack"), {"5.5"}) + "\n" +
        Util_String::Format(Local("ClothHair_StatDescripton_AddCriAttack"), {"0"}) + "\n" +
        Util_String::Format(Local("ClothHair_StatDescripton_AddCriChance"), {"1"}) + "\n" +
        Util_String::Format(Local("ClothHair_StatDescripton_MercenaryAddAttack"), {"0"}) + "\n" +
        Util_String::Format(Local("ClothHair_StatDescripton_MercenaryAddCriAttack"), {"0"}) + "\n" +
        Util_String::Format(Local("ClothHair_StatDescripton_MercenaryAddCriChance"), {"0"}) + "\n";
    // All six bonuses are listed in a fixed order, zeros included, and each line ends with a line
    // break, the last one too.
    EXPECT_EQ(info->_elementInfo->GetText(), expected);

    info->Close();
    Tap(SlotOf(eInventoryTab::Cloth, 1)->gameObject());
    EXPECT_FALSE(Shown(info->_goods[0].Get())) << "cloth 1 is not sold for gems";
}

TEST_F(UIMyRoomTest, BuyingRefusesInOrderThenAsksAndChecksAgainAtTheAnswer) {
    Open();
    inventory->Init();
    Tap(SlotOf(eInventoryTab::Cloth, 7)->gameObject()); // 7,000,000 gold and 400 gems
    // Both currencies are short here, yet one line appears, the one about gems: they are checked
    // before gold, and the refusal comes without a question.
    Fund(0, 0);
    Lines();
    Tap(info->_btnBuy.Get());
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GemLack")});
    EXPECT_FALSE(Asking());

    // Exactly the price in both currencies, so the first check passes and the question opens.
    Fund(7'000'000, 400);
    Tap(info->_btnBuy.Get());
    ASSERT_TRUE(Asking());
    // SaveGem sets the count. With 399 of 400 gems the yes must be refused, even though the check
    // before the question had passed.
    save->SaveGem(399); // spent elsewhere while the question is open
    TapYes();
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GemLack")});
    EXPECT_FALSE(save->IsUnlockCloth(7));
    // The purchase is all or nothing: the gold would have sufficed, but it must stay whole when
    // the gems do not.
    EXPECT_EQ(save->GoldCount(), 7'000'000) << "no gold taken without the costume";

    // 100 gold and 10 gems above the price, so the remainders show that each currency was charged
    // once.
    Fund(7'000'100, 410);
    Tap(info->_btnBuy.Get());
    TapYes();
    EXPECT_TRUE(save->IsUnlockCloth(7));
    // A bought costume is worn at once, without a separate tap on its slot.
    EXPECT_EQ(save->CurrentSelectCloth, 7);
    EXPECT_EQ(save->GoldCount(), 100);
    EXPECT_EQ(save->GemCount(), 10);
    // The purchase writes the store itself; the test makes no save call.
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GetItem")});
    EXPECT_FALSE(Shown(info->gameObject()));
    EXPECT_EQ(Sprite(SlotOf(eInventoryTab::Cloth, 7)->BackImage), ArtPaths::kSlot);
    EXPECT_EQ(inventory->CurClothData->Index, 7);
}

TEST_F(UIMyRoomTest, TheMarkFollowsTheGemsThroughThePlayerState) {
    // Leaves hair 14 as the one costume that can raise the mark. With a cheaper one unowned, 2999
    // gems could already light it.
    OwnAllBut(eInventoryTab::Hair, 14); // 3000 gems
    Fund(0, 2999);
    Open();
    EXPECT_FALSE(Shown(room->_notiMark.Get()));
    // 2999 + 1 reaches the price exactly. The mark must follow with no call to the room and no
    // frame between.
    save->AddGem(1);
    EXPECT_TRUE(Shown(room->_notiMark.Get()));
    save->SaveGem(0);
    EXPECT_FALSE(Shown(room->_notiMark.Get()));

    // The mark ignores the level: an affordable costume the player is too young for raises it.
    save->Level = 0;
    save->SaveGem(3000);
    EXPECT_TRUE(Shown(room->_notiMark.Get()));

    engine::Object::Destroy(room->gameObject());
    // Destruction takes effect at the end of the frame, so one must pass before the gems change
    // again.
    driver.StepFrames(1);
    save->AddGem(1); // no menu: nothing to refresh, nothing dangling
    EXPECT_EQ(save->GemCount(), 3001);
}

TEST_F(UIMyRoomTest, ABoughtCostumeRaisesTheNextHitThroughTheBattleFormula) {
    // The battle controller's own view of the hit inputs (inactive: no battle runs here).
    engine::GameObject* battle = Built([] {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        // Switched off before the component is added, so that it is never active, not even for a
        // moment.
        object->SetActive(false);
        object->AddComponent<GameManager>();
        return object;
    });
    // The same controller is asked before and after the purchase. CurrentHitStats has to read the
    // owned costumes anew on each call, or the second hit would miss the bonus.
    const GameManager& gm = *battle->GetComponent<GameManager>();
    // A draw of 99 misses the weapon's critical chance; a roll of 10 before the bonuses.
    const PlayerHit before = PlayerHitDamage::Calc(gm.CurrentHitStats(), 99, 10.0f);
    ASSERT_FALSE(before.Critical);
    // 10 in and 10 out shows that no bonus applies yet, so the later difference belongs to the
    // bought hair.
    EXPECT_FLOAT_EQ(before.Damage, 10.0f);

    Open();
    Fund(20'000, 0);
    Tap(room->gameObject()->FindChild("Room/OpenHair"));
    Tap(SlotOf(eInventoryTab::Hair, 1)->gameObject()); // hair 1: +3 % attack for 20,000 gold
    Tap(info->_btnBuy.Get());
    TapYes();
    ASSERT_TRUE(save->IsUnlockHair(1));
    const PlayerHit after = PlayerHitDamage::Calc(gm.CurrentHitStats(), 99, 10.0f);
    // The roll of 10 with 3 % more attack: 10 * 1.03 = 10.3.
    EXPECT_FLOAT_EQ(after.Damage, 10.0f * 1.03f);
}

TEST_F(UIMyRoomTest, ABoughtMercenaryBonusRaisesTheMercenariesNextHit) {
    // Hired at level 1, the level whose critical chance the draw of 99 has to miss.
    save->DicMercenaryData[eMercenary::Gladiator01] = 1;
    // A mercenary's own view of its hit inputs (inactive: it does not attack here).
    engine::GameObject* figure = Built([] {
        engine::GameObject* object = engine::GameObject::Create("Gladiator01");
        object->SetActive(false);
        object->AddComponent<Gladiator>()->_type = eMercenary::Gladiator01;
        return object;
    });
    // Held across the purchase, so the bonus must reach a mercenary that already exists and not
    // just one created later.
    const Hero& hero = *figure->GetComponent<Gladiator>();
    // A draw of 99 misses the critical chance of level 1 (5.2 %).
    const MercenaryHit before = MercenaryHitDamage::Calc(hero.CurrentHitStats(), 99, 10.0f);
    ASSERT_FALSE(before.Critical);
    EXPECT_FLOAT_EQ(before.Damage, 10.0f);

    Open();
    Fund(200'000, 0);
    Tap(room->gameObject()->FindChild("Room/OpenHair"));
    Tap(SlotOf(eInventoryTab::Hair, 3)->gameObject()); // hair 3: mercenaries +5 % attack for 200,000 gold
    Tap(info->_btnBuy.Get());
    TapYes();
    ASSERT_TRUE(save->IsUnlockHair(3));
    // 10 * 1.05 = 10.5, by the mercenaries' own formula; the character's attack bonus has no part
    // in it.
    EXPECT_FLOAT_EQ(MercenaryHitDamage::Calc(hero.CurrentHitStats(), 99, 10.0f).Damage, 10.0f * 1.05f);
}

TEST_F(UIMyRoomTest, TheTutorialButtonReplaysTheTutorial) {
    Open();
    Tap(room->gameObject()->FindChild("Room/Tutorial"));
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("Tutorlal_MyRoom01")});
}

TEST_F(UIMyRoomTest, TheNewMarkShowsUntilTheTabIsPressedOnce) {
    // Builds a fresh tab on each call, so what the second one knows of the first press can only
    // come from the stored preference.
    const auto tabWithMark = [&] {
        return Built([&] {
            engine::GameObject* tab = UiBuilder::Node(canvas, "Tab_MyRoom", {0.5f, 0}, {0, 70}, {136, 124});
            // The button's own action is empty: whatever a press changes here is the work of the
            // mark added after it.
            UiBuilder::AddButton(tab, "", "", 20, engine::Color::White(), [] {});
            return MyRoomTemplate::AddNewMark(tab);
        });
    };
    UIDressRoomNewMark* mark = tabWithMark();
    driver.StepFrames(1);
    EXPECT_TRUE(Shown(mark->_newMark.Get()));
    Tap(mark->gameObject());
    EXPECT_FALSE(Shown(mark->_newMark.Get()));
    // The press is recorded as 1 in the preferences, apart from the save data.
    EXPECT_EQ(engine::Stores::Prefs().GetInt(UIDressRoomNewMark::kPreference), 1);

    // The old tab goes first, so the second one stands for the menu being entered again.
    engine::Object::Destroy(mark->gameObject());
    UIDressRoomNewMark* again = tabWithMark();
    driver.StepFrames(1);
    EXPECT_FALSE(Shown(again->_newMark.Get())) << "pressed once, gone for good";
}

} // namespace
} // namespace game::menus_test
