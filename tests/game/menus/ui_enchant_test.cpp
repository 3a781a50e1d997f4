// The enchant menu as built for "Main": pages, rows drawn from the table and the saved levels,
// and the buy buttons with their confirmations, refusals, lines and sounds.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/battle/sprite_animation.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_enchant_item.h"
#include "game/scenes/enchant_menu_builder.h"
#include "menu_scene_fixture.h"

namespace game::menus_test {
namespace {

using K = eEnchantLevelData;

class UIEnchantTest : public MenuSceneFixture {
protected:
    // The base scene comes first, since it provides the place and the toast the builder needs. One
    // frame then runs before the first page is opened, so each test starts on the Normal page.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        menu = Built([&] { return EnchantMenuBuilder::Build(place, toast); });
        driver.StepFrames(1);
        menu->SetEnableMenu(0);
    }
    // The number of the kind is the index of its row across all pages, so a row can be fetched
    // while its page is hidden.
    UIEnchantItem* Row(K kind) { return menu->GetItem(static_cast<int>(kind)); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text->GetText(); }

    UIEnchant* menu = nullptr;
};

TEST_F(UIEnchantTest, APageShowsItsThreeRowsDrawnFromTheTable) {
    // Set before the page is opened, because SetEnableMenu is what draws the saved levels into the
    // rows.
    save->DicEnchantLevelData[K::RandomCriChance] = 10;
    menu->SetEnableMenu(2);
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Random);
    for (int page = 0; page < 4; ++page) EXPECT_EQ(Shown(menu->_menu[page].Get()), page == 2);

    UIEnchantItem* row = Row(K::RandomCriChance);
    ASSERT_TRUE(row);
    EXPECT_EQ(TextOf(row->Title), Local("Enchant_Name_RandomCriChance"));
    // Level 10 by the table: effect 0.05 x 10 = 0.5 and 0.55 next, chance 100 - 0.3 x 10 = 97,
    // price 4000 + 10 x 1500 = 19000.
    EXPECT_EQ(TextOf(row->Before), "0.5%");
    EXPECT_EQ(TextOf(row->After), "0.55%");
    EXPECT_EQ(TextOf(row->Lv2), "Lv.10");
    EXPECT_EQ(TextOf(row->RandomPer), "97%");
    EXPECT_EQ(TextOf(row->PriceGold), "19000");
    EXPECT_TRUE(Shown(row->ObjLvGroup.Get()));
    EXPECT_FALSE(Shown(row->ObjLv.Get()));
    EXPECT_TRUE(Shown(row->BtnGold.Get()));
    EXPECT_FALSE(Shown(row->BtnGem.Get()));

    // A plain-number row and a gem row.
    menu->SetEnableMenu(1);
    UIEnchantItem* special = Row(K::SpecialAttack);
    EXPECT_EQ(TextOf(special->Before), "0%");
    EXPECT_TRUE(Shown(special->BtnGem.Get()));
    EXPECT_FALSE(Shown(special->BtnGold.Get()));
    EXPECT_TRUE(Shown(special->ObjLv.Get()));
    menu->SetEnableMenu(0);
    // The same step of 2 that SpecialAttack shows as a percentage is a plain number here; the unit
    // belongs to the row.
    EXPECT_EQ(TextOf(Row(K::NormalAttack)->After), "2");
}

TEST_F(UIEnchantTest, ARowAtItsMaximumShowsMaxAndOnlyToasts) {
    save->DicEnchantLevelData[K::NormalCriChance] = 150;
    menu->SetEnableMenu(0);
    UIEnchantItem* row = Row(K::NormalCriChance);
    EXPECT_EQ(TextOf(row->Lv1), "Lv.MAX");
    EXPECT_EQ(TextOf(row->Lv2), "Lv.MAX");
    EXPECT_EQ(TextOf(row->After), "-");
    EXPECT_EQ(TextOf(row->PriceGold), "-");
    // Takes out the sounds made so far, so that the check after the tap sees only what the tap
    // caused.
    Sounds();
    const SaveState before = Memory(save);
    // The button stays alive at the cap: the tap has to reach the menu for the toast to appear.
    Tap(row->BtnGold.Get());
    EXPECT_EQ(Memory(save), before);
    EXPECT_TRUE(Shown(toast->gameObject()));
    EXPECT_EQ(toast->uiText->GetText(), Local("ToastPopup_EnchantMax"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR"});
}

TEST_F(UIEnchantTest, AGoldTapBuysAtOnceAndRedrawsThePage) {
    Fund(1000, 0);
    Sounds();
    Tap(Row(K::NormalAttack)->BtnGold.Get());
    EXPECT_EQ(save->GoldCount(), 800);
    EXPECT_EQ(save->DicEnchantLevelData[K::NormalAttack], 1);
    EXPECT_EQ(StoredState(), Memory(save));
    // Read from the row without reopening the page, so the purchase itself must have redrawn it.
    EXPECT_EQ(TextOf(Row(K::NormalAttack)->Lv1), "Lv.1");
    EXPECT_EQ(TextOf(Row(K::NormalAttack)->PriceGold), "400");
    EXPECT_FALSE(Asking()) << "a gold row never asks";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Enchant_Level_Up"});
    EXPECT_TRUE(Shown(menu->NormalEffect->gameObject()));
}

TEST_F(UIEnchantTest, GoldLackSaysItsLineWithoutSound) {
    Fund(199, 0);
    Sounds();
    Tap(Row(K::NormalAttack)->BtnGold.Get());
    EXPECT_EQ(save->GoldCount(), 199);
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GoldLack")});
    // Differs from a lack of gems, which plays ERROR along with its line.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(UIEnchantTest, AGemRowAsksFirstAndChecksTheGemsAtTheAnswer) {
    Fund(0, 9); // the first level costs 10
    menu->SetEnableMenu(1);
    Sounds();
    Tap(Row(K::SpecialAttack)->BtnGem.Get());
    ASSERT_TRUE(Asking()) << "asked before any check";
    TapYes();
    EXPECT_EQ(save->GemCount(), 9);
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GemLack")});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR"});

    // Enough gems when asked, spent elsewhere before the answer: refused, nothing overdrawn.
    Fund(0, 10);
    Tap(Row(K::SpecialAttack)->BtnGem.Get());
    // Lowers the balance while the question is open. The answer must be judged by the gems held
    // now, 9 of 10, and not by those held at the tap.
    save->SaveGem(9);
    TapYes();
    EXPECT_EQ(save->GemCount(), 9);
    EXPECT_EQ(save->DicEnchantLevelData[K::SpecialAttack], 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GemLack")});

    Fund(0, 10);
    Tap(Row(K::SpecialAttack)->BtnGem.Get());
    TapYes();
    EXPECT_EQ(save->GemCount(), 0);
    EXPECT_EQ(save->DicEnchantLevelData[K::SpecialAttack], 1);
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Special);
}

TEST_F(UIEnchantTest, ALostRollOnTheSeededSourceStillCharges) {
    // Chance 100 - 0.18 x 450 = 19: the draws above 19 lose.
    save->DicEnchantLevelData[K::RandomAttack] = 450;
    menu->SetEnableMenu(2);
    // Enough for all 20 attempts even if every one wins: the dearest would cost 471,000 at level
    // 469, under 10 million in all. A lack of gold therefore cannot pass for a lost roll.
    Fund(100'000'000, 0);
    int lost = 0, won = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Read anew for each attempt, since a win raises the price of the next one and lowers its
        // chance.
        const int level = save->DicEnchantLevelData[K::RandomAttack];
        const std::int64_t gold = save->GoldCount();
        Sounds();
        Tap(Row(K::RandomAttack)->BtnGold.Get());
        const std::int64_t paid = gold - save->GoldCount();
        // An unchanged level is the sign of a lost roll; the amount paid must then still be the
        // full price of that level.
        if (save->DicEnchantLevelData[K::RandomAttack] == level) {
            ++lost;
            EXPECT_EQ(paid, 2000 + static_cast<std::int64_t>(level) * 1000);
            EXPECT_EQ(Lines(), std::vector<std::string>{Local("Dialogue_EnchnatFail")});
            EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR"});
        } else {
            ++won;
            EXPECT_EQ(Sounds(), std::vector<std::string>{"Enchant_Level_Up"});
        }
    }
    // Both outcomes must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(lost, 0);
    EXPECT_GT(won, 0) << "seed 11 gives both outcomes in 20 draws";
    EXPECT_EQ(StoredState(), Memory(save));
}

TEST_F(UIEnchantTest, AnUpgradeShowsItsOwnPageAgain) {
    Fund(0, 100);
    menu->SetEnableMenu(1);
    UIEnchantItem* row = Row(K::SpecialCriAttack);
    // Opens the question and buys nothing yet. The purchase belongs to this row, whatever page is
    // showing when the answer comes.
    Tap(row->BtnGem.Get());
    menu->SetEnableMenu(3); // the player moved on while the question was open
    TapYes();
    EXPECT_EQ(menu->CurMenu(), eUIEnchant::Special);
    EXPECT_TRUE(Shown(menu->_menu[1].Get()));
    EXPECT_EQ(save->DicEnchantLevelData[K::SpecialCriAttack], 1);
}

TEST_F(UIEnchantTest, HoldingAGoldButtonBuysLevelAfterLevelUntilTheGoldRunsOut) {
    Fund(1000, 0); // 200 + 400 buys two levels; the third (600) is refused
    Lines();
    Hold(Row(K::NormalAttack)->BtnGold.Get(), 3.0);
    EXPECT_EQ(save->DicEnchantLevelData[K::NormalAttack], 2);
    EXPECT_EQ(save->GoldCount(), 400);
    EXPECT_EQ(StoredState(), Memory(save)) << "each repetition is stored";
    // Exactly one line: a hold that went on after the refusal would repeat it.
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("MyRoom_ClothHairPopup_NoticeText_GoldLack")})
        << "the refusal ends the hold";

    // Plenty of gold: the hold goes on, faster and faster, one purchase per repetition.
    Fund(100'000'000, 0);
    Hold(Row(K::NormalAttack)->BtnGold.Get(), 3.0);
    const int level = save->DicEnchantLevelData[K::NormalAttack];
    // The hold starts at level 2, so more than 20 levels must be gained in 3 seconds, and fewer
    // than 60. Even 60 purchases from there cost only 390,000 gold, so the funds do not limit the
    // count.
    EXPECT_GT(level, 2 + 20);
    EXPECT_LT(level, 2 + 3 * 20) << "never above 20 a second";
}

TEST_F(UIEnchantTest, HoldingAChanceRowStopsAtTheFirstLostRoll) {
    save->DicEnchantLevelData[K::RandomAttack] = 450; // chance 19
    menu->SetEnableMenu(2);
    Fund(100'000'000, 0);
    Lines();
    Hold(Row(K::RandomAttack)->BtnGold.Get(), 5.0);
    EXPECT_EQ(Lines(), std::vector<std::string>{Local("Dialogue_EnchnatFail")});
    // Paid: every level gained, and one lost attempt at the level reached. A tap at the
    // release would have paid one attempt more.
    const int reached = save->DicEnchantLevelData[K::RandomAttack];
    std::int64_t paid = 0;
    // The upper bound is included for the lost attempt at the level reached. Ending at 451 means
    // 452,000 for the win and 453,000 for the loss, 905,000 together.
    for (int level = 450; level <= reached; ++level) paid += 2000 + static_cast<std::int64_t>(level) * 1000;
    EXPECT_EQ(100'000'000 - save->GoldCount(), paid);
}

TEST_F(UIEnchantTest, HoldingAGemButtonAsksOnceAtTheRelease) {
    Fund(0, 1000);
    menu->SetEnableMenu(1);
    // Two seconds would be many repetitions on a gold button. Here the hold must count as a single
    // tap, so one answer buys one level.
    Hold(Row(K::SpecialAttack)->BtnGem.Get(), 2.0);
    EXPECT_TRUE(Asking());
    EXPECT_EQ(save->GemCount(), 1000) << "nothing bought before the answer";
    TapYes();
    EXPECT_EQ(save->DicEnchantLevelData[K::SpecialAttack], 1);
}

} // namespace
} // namespace game::menus_test
