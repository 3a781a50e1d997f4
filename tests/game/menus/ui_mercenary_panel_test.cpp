// The mercenary menu as built for "Main": the list by unlock stage, selection and the figure,
// and level-ups for gold and gems up to the table's maximum.
#include <gtest/gtest.h>

#include "engine/ui/color_gradient.h"
#include "engine/ui/text.h"
#include "game/frame/util_string.h"
#include "game/menus/ui_mercenary_item.h"
#include "game/scenes/battlefield_mercenaries.h"
#include "game/scenes/mercenary_menu_builder.h"
#include "game/ui/ui_mercenary_panel.h"
#include "menu_scene_fixture.h"

namespace game::menus_test {
namespace {

// Drives the mercenary menu with taps and checks the texts, buttons, figure and save data that
// follow. Each test starts from the same save, at stage 60 with two mercenaries at level 1, and
// from a panel already built and initialised. The number saved per mercenary is its level, with 0
// for one not hired. The panel shows what it last drew, so a test that writes to the save directly
// has to call Init or RefreshAllUi before it checks the new picture.
class UIMercenaryPanelTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        BattlefieldMercenaries::RegisterMenuFigures();
        save->Stage = 60; // Gladiator01 (13) and Assassin01 (55) open, Archer01 (95) locked
        save->DicMercenaryData[eMercenary::Gladiator01] = 1;
        save->DicMercenaryData[eMercenary::Assassin01] = 1;
        ASSERT_TRUE(save->TotalSaveData());
        panel = Built([&] { return MercenaryMenuBuilder::Build(place); });
        driver.StepFrames(1);
        panel->Init();
        driver.StepFrames(1);
    }
    UIMercenaryItem* Row(eMercenary kind) {
        // The list is searched with inactive rows included. A kind without a row gives null, which
        // the tests dereference unchecked, so ask only for kinds the list builds.
        for (UIMercenaryItem* row : panel->_transListMercenary->GetComponentsInChildren<UIMercenaryItem>(true))
            if (row->MercenaryType() == kind) return row;
        return nullptr;
    }
    // The one figure under the figure place (a replaced one is gone at the end of its frame).
    std::string Figure() const {
        engine::GameObject* pos = panel->_createPos.Get();
        // A wrong count fails the test without ending it, so a name is still returned: the last
        // child's, or an empty one if there is no figure.
        EXPECT_EQ(pos->ChildCount(), 1u);
        return pos->ChildCount() ? pos->Child(pos->ChildCount() - 1)->Name() : "";
    }

    UIMercenaryPanel* panel = nullptr;
};

TEST_F(UIMercenaryPanelTest, OpeningSelectsTheFirstMercenaryAndDrawsTheLocks) {
    EXPECT_EQ(panel->CurSelect, eMercenary::Gladiator01);
    EXPECT_TRUE(Row(eMercenary::Gladiator01)->Select());
    EXPECT_EQ(panel->_title->GetText(), Local("Mercenary_Name_Gladiator01"));
    EXPECT_EQ(panel->_level->GetText(), "1");
    EXPECT_EQ(panel->_textAttack->GetText(), "24"); // (20.4 + 27.6) / 2
    EXPECT_EQ(panel->_arrPrice[0]->GetText(), "400");
    EXPECT_TRUE(Shown(panel->_btnGold.Get()));
    // The currency of the next level decides the button: gold at level 1, gems at level 9.
    EXPECT_FALSE(Shown(panel->_btnGem.Get()));
    EXPECT_NE(Figure().find("Gladiator01"), std::string::npos);

    EXPECT_FALSE(Shown(Row(eMercenary::Assassin01)->_unLock->gameObject()));
    UIMercenaryItem* archer = Row(eMercenary::Archer01);
    ASSERT_TRUE(Shown(archer->_unLock->gameObject()));
    EXPECT_EQ(archer->_unLock->GetText(), Util_String::Format(Local("Common_NeedStage"), {"95"}));
    EXPECT_TRUE(archer->_gradient->IsEnabled());
    EXPECT_FALSE(Row(eMercenary::Gladiator01)->_gradient->IsEnabled());
}

TEST_F(UIMercenaryPanelTest, ALockedRowTellsItsStageAndKeepsTheSelection) {
    Tap(Row(eMercenary::Archer01)->gameObject());
    EXPECT_TRUE(Asking());
    EXPECT_EQ(panel->CurSelect, eMercenary::Gladiator01);
    EXPECT_TRUE(Row(eMercenary::Gladiator01)->Select());
    // The notice has to be closed before the next row is tapped.
    TapOk();

    Tap(Row(eMercenary::Assassin01)->gameObject());
    EXPECT_EQ(panel->CurSelect, eMercenary::Assassin01);
    EXPECT_FALSE(Row(eMercenary::Gladiator01)->Select());
    driver.StepFrames(1);
    EXPECT_NE(Figure().find("Assassin01"), std::string::npos) << "the old figure is replaced";
}

TEST_F(UIMercenaryPanelTest, AGoldLevelUpShowsTheNextPriceAndAGemLevelAsksFirst) {
    // Exactly the price of level 2, so the purchase must succeed at the limit and leave 0 gold.
    Fund(400, 0);
    // Read and dropped, so that the later check sees the level-up's sound alone.
    Sounds();
    Tap(panel->_btnGold.Get());
    EXPECT_EQ(save->DicMercenaryData[eMercenary::Gladiator01], 2);
    EXPECT_EQ(save->GoldCount(), 0);
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(panel->_level->GetText(), "2");
    EXPECT_EQ(panel->_arrPrice[0]->GetText(), "452");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Enchant_Level_Up"});

    Tap(panel->_btnGold.Get());
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GoldLack")});

    // Level 9 -> 10 costs 20 gems.
    save->DicMercenaryData[eMercenary::Gladiator01] = 9;
    panel->Init();
    EXPECT_TRUE(Shown(panel->_btnGem.Get()));
    // Fund sets the amounts and does not add to them: after 19 and then 20 gems, a level for 20
    // leaves 0. One gem short, the question still comes, and the refusal follows the yes.
    Fund(0, 19);
    Tap(panel->_btnGem.Get());
    ASSERT_TRUE(Asking());
    TapYes();
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GemLack")});
    EXPECT_EQ(save->DicMercenaryData[eMercenary::Gladiator01], 9);
    Fund(0, 20);
    Tap(panel->_btnGem.Get());
    TapYes();
    EXPECT_EQ(save->DicMercenaryData[eMercenary::Gladiator01], 10);
    EXPECT_EQ(save->GemCount(), 0);
    EXPECT_EQ(panel->_level->GetText(), "10");
}

TEST_F(UIMercenaryPanelTest, AtTheMaximumOnlyTheMaxLineAndAnUnhiredOneDoesNothing) {
    save->DicMercenaryData[eMercenary::Gladiator01] = 40;
    save->DicMercenaryData[eMercenary::Assassin01] = 0; // its stage is reached, not yet cleared
    panel->Init();
    // Plenty of both currencies, so that a refusal can only come from the level.
    Fund(1'000'000, 1000);
    const SaveState before = Memory(save);
    Lines();
    Tap(panel->_btnGold.Get());
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MAX LEVEL")});
    EXPECT_EQ(Memory(save), before);

    // An unhired mercenary whose stage is reached can still be selected; it shows level 0, and the
    // gold button then gives neither a level nor a line.
    Tap(Row(eMercenary::Assassin01)->gameObject());
    EXPECT_EQ(panel->_level->GetText(), "0");
    Tap(panel->_btnGold.Get());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Memory(save), before);
}

TEST_F(UIMercenaryPanelTest, TheBattlesRefreshRedrawsAnUnlock) {
    // Exactly the archer's stage, which already counts as reached. The row keeps its lock until
    // the refresh, since writing the field redraws nothing.
    save->Stage = 95;
    EXPECT_TRUE(Shown(Row(eMercenary::Archer01)->_unLock->gameObject()));
    panel->RefreshAllUi();
    EXPECT_FALSE(Shown(Row(eMercenary::Archer01)->_unLock->gameObject()));
}

} // namespace
} // namespace game::menus_test
