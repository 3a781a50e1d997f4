// The work room and the mail button of "Main": the gauge from the saved bingo values, the
// production that fills the work slots until they are full, the way to the shop, and the letters.
#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/material_data.h"
#include "game/ui/ui_create_material.h"
#include "game/ui/ui_mail_button.h"
#include "game/ui/ui_work_item.h"
#include "game/ui/ui_working_room.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_pipe_bingo.h"
#include "tests/e2e/main_interface_fixture.h"

namespace e2e {
namespace {

// Checks the work room by writing saved values or letting production time pass, and then comparing
// the room's widgets with them. Production runs on game time, so the tests count in
// MaterialSeconds, taken from the game's data, and look at the slots through the UICreateMaterial
// singleton. Opening the room starts the work, which means that a stage or level has to be set
// before OpenWorkRoom. The mail test shares only the fixture: it compares the letter lists with
// the localized texts and then reads letters across a restart.
class WorkRoomTest : public MainInterfaceTest {
protected:
    void OpenWorkRoom() {
        Game().Tap("WorkRoomButton");
        ASSERT_TRUE(Game().IsShown("UIWorkingRoom"));
    }
    static game::UICreateMaterial& Work() { return *game::UICreateMaterial::instance(); }
    // The time of material row 0, used as the length of one production.
    static float MaterialSeconds() { return game::GameDataManager::instance()->GetMaterialData(0)->Material_GetNeedTime; }
    int FilledSlots() {
        int filled = 0;
        for (const auto& slot : Work()._listInventory) filled += slot->IsFill() ? 1 : 0;
        return filled;
    }
};

TEST_F(WorkRoomTest, TheGaugeShowsTheSavedBingoValues) {
    StartInMain();
    OpenWorkRoom();
    game::UIWorkingRoom& room = *Game().Named("UIWorkingRoom")->GetComponent<game::UIWorkingRoom>();
    const int resets = static_cast<int>(game::GameDataManager::instance()->GetConstantsData("BingoReward_GaugeCountResetValue")->Value);
    struct Case {
        int resetLevel, points;
        std::string resetText, pointText;
        bool resetUsable, boxUsable;
        float fill;
    };
    // Taken from the data so that the cases follow a changed table. The half-full case uses
    // integer division, so its 0.5 holds for an even need: 10 gives 5/10, while 11 would give
    // 5/11.
    const int need2 = game::GameDataManager::instance()->GetBingoRewardData(2)->GetNeedCount;
    // The rows go from an empty gauge over a half-full and a full one, where the box becomes
    // usable, to the highest reset level, where the reset becomes usable and a text replaces the
    // points.
    const Case cases[] = {
        {0, 0, "0/" + std::to_string(resets), "0/10", false, false, 0.0f},
        {2, need2 / 2, "2/" + std::to_string(resets), std::to_string(need2 / 2) + "/" + std::to_string(need2), false, false, 0.5f},
        {2, need2, "2/" + std::to_string(resets), std::to_string(need2) + "/" + std::to_string(need2), false, true, 1.0f},
        {resets, 0, std::to_string(resets) + "/" + std::to_string(resets), Local("BingoPoint_GetOver"), true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetText + " " + std::to_string(c.points));
        Save().BingoResetLevel = c.resetLevel;
        Save().BingoPoint = c.points;
        // The values are written straight into the save, so the room has to be told to read them
        // again.
        room.RefreshData();
        EXPECT_EQ(Game().TextOf("UIWorkingRoom/Window/Reset/Count"), c.resetText);
        EXPECT_EQ(Game().TextOf("UIWorkingRoom/Window/BoxPoint"), c.pointText);
        EXPECT_EQ(room._btnReset->Interactable(), c.resetUsable);
        EXPECT_EQ(Game().IsShown("UIWorkingRoom/Window/Reset/Effect"), c.resetUsable);
        EXPECT_EQ(room._btnBox->Interactable(), c.boxUsable);
        EXPECT_EQ(Game().IsShown("UIWorkingRoom/Window/Box/Effect"), c.boxUsable);
        EXPECT_FLOAT_EQ(room._progressBarBox->FillAmount(), c.fill);
    }

    // A reset level without its BingoReward row: an empty gauge, logged once.
    Save().BingoResetLevel = 77;
    // Refreshed twice so that the count of 1 below proves the message isn't repeated on every
    // refresh.
    room.RefreshData();
    room.RefreshData();
    EXPECT_FLOAT_EQ(room._progressBarBox->FillAmount(), 0.0f);
    EXPECT_EQ(Game().TextOf("UIWorkingRoom/Window/BoxPoint"), "0/0");
    EXPECT_EQ(log.Count("work room: no BingoReward row for reset level 77; the gauge shows empty"), 1);
}

TEST_F(WorkRoomTest, ProductionFillsTheFreeSlotsOneAfterAnotherAndStopsWhenTheyAreFull) {
    StartInMain();
    ReachStage(70); // past every unlock: no announcement covers the room while the battle goes on
    OpenWorkRoom();
    ASSERT_TRUE(Work().IsWorking()) << "opening the room starts the work";
    // Half a production: both the icon's alpha and the progress bar should stand near 0.5, with a
    // tolerance for the time that whole frames add.
    Game().RunFor(MaterialSeconds() / 2);
    const float half = Work()._icon->GetColor().a;
    EXPECT_NEAR(half, 0.5f, 0.05f) << "the product fades in";
    EXPECT_NEAR(Work()._progress->FillAmount(), 0.5f, 0.05f);
    // The second half plus a small margin, so the product is surely finished while the next one
    // has barely begun.
    Game().RunFor(MaterialSeconds() / 2 + 0.1);
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_TRUE(Game().IsShown("UIWorkingRoom/Window/Slots/Slot0/Image"));
    EXPECT_TRUE(Work().IsWorking()) << "the next one starts while a slot is free";

    // Every slot but the last already holds a product: one more and the work stops.
    for (std::size_t i = 1; i + 1 < Work()._listInventory.size(); ++i) Work()._listInventory[i]->Fill(0);
    // Slot 0 was filled by the work and the loop filled the others up to the last but one, so a
    // single production fills the room.
    Game().RunFor(MaterialSeconds() + 0.1);
    EXPECT_EQ(FilledSlots(), static_cast<int>(Work()._listInventory.size()));
    EXPECT_FALSE(Work().IsWorking());
    EXPECT_EQ(Work()._icon->GetColor().a, 0.0f);
    // Waits two more production times, long enough for a wrongly restarted work to show itself.
    Game().RunFor(MaterialSeconds() * 2);
    EXPECT_FALSE(Work().IsWorking()) << "no endless restart with every slot full";

    // Picking a product up frees its slot and the work goes on.
    Game().Tap("UIWorkingRoom/Window/Slots/Slot4/Image");
    Game().RunFor(0.5);
    EXPECT_FALSE(Work()._listInventory[4]->IsFill());
    EXPECT_FALSE(Game().IsShown("UIWorkingRoom/Window/Slots/Slot4/Image"));
    EXPECT_TRUE(Work().IsWorking());
    // Slot 4 is the only free one, so the casting effect has to appear there.
    EXPECT_TRUE(Game().IsShown("UIWorkingRoom/Window/Slots/Slot4/MagicCasting"));
    for (const auto& pipe : Work()._listPipe) EXPECT_FALSE(pipe->_this->ActiveSelf()) << "no bingo, no pipe";
}

TEST_F(WorkRoomTest, NoProductionAtTheMaximumLevelAndTheShopButtonLeadsToTheShop) {
    StartInMain();
    ReachStage(70);
    // Set before the room opens, because opening is what would start the work.
    Save().Level = 60;
    OpenWorkRoom();
    EXPECT_FALSE(Work().IsWorking());
    // More than one whole production time, so an empty room means that nothing was made and not
    // that it wasn't ready yet.
    Game().RunFor(MaterialSeconds() + 1);
    EXPECT_EQ(FilledSlots(), 0);

    Game().Tap("UIWorkingRoom/Window/ShopButton");
    Game().RunFor(0.6);
    EXPECT_FALSE(Game().IsShown("UIWorkingRoom"));
    EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(game::eMenu::Shop));

    // The ticket-lack offer leads there too.
    Ui().SelectMenu(static_cast<int>(game::eMenu::Weapon));
    Game().Frames(1); // the shop goes at the end of the frame
    OpenWorkRoom();
    // Called directly, so the offer appears without bringing the save into a state that lacks
    // tickets.
    Game().Named("UIWorkingRoom")->GetComponent<game::UIWorkingRoom>()->InvokePopup();
    Game().RunFor(0.3);
    EXPECT_EQ(game::UICommonPopup::instance()->Info(), Local("BingoResetTicketPopup_TicketLackGuidText"));
    Game().Tap("UICommonPopup/Window/Yes");
    Game().RunFor(0.6);
    EXPECT_FALSE(Game().IsShown("UIWorkingRoom"));
    EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(game::eMenu::Shop));
}

TEST_F(WorkRoomTest, TheMailButtonHoldsItsFourListsAndHandsOutTheTutorialLettersFirst) {
    StartInMain();
    game::UIMailButton& mail = *Game().Named("MailButton")->GetComponent<game::UIMailButton>();
    using Mood = game::UIMailButton::MessageState;
    struct List {
        const std::vector<std::string>& texts;
        const char* mood;
    };
    std::set<std::string> moodLetters;
    for (const List& list : {List{mail.TutorialMessages(), "TUTORIAL"}, List{mail.Messages(Mood::Smile), "SMILE"},
                             List{mail.Messages(Mood::Shy), "SHY"}, List{mail.Messages(Mood::Sad), "SAD"}}) {
        // Fatal, because the loop below indexes ten entries without checking.
        ASSERT_EQ(list.texts.size(), 10u) << list.mood;
        for (int i = 0; i < 10; ++i) {
            // Numbers start at 1 and are padded to two digits: i = 0 gives "MAIL_SMILE_MESSAGE_01"
            // and i = 9 gives "MAIL_SMILE_MESSAGE_10".
            const std::string key = std::string("MAIL_") + list.mood + "_MESSAGE_" + (i < 9 ? "0" : "") + std::to_string(i + 1);
            EXPECT_EQ(list.texts[static_cast<std::size_t>(i)], Local(key)) << key;
            // The tutorial texts are left out, so the set can tell a mood letter from a tutorial
            // letter at the end.
            if (std::string(list.mood) != "TUTORIAL") moodLetters.insert(Local(key));
        }
    }

    // Ten taps use up the tutorial letters in list order; each letter is closed before the next
    // tap.
    for (int i = 0; i < 10; ++i) {
        Game().Tap("MailButton");
        ASSERT_TRUE(Game().IsShown("MailLetter"));
        EXPECT_EQ(Game().TextOf("MailLetter/Window/Text"), mail.TutorialMessages()[static_cast<std::size_t>(i)]);
        Game().Tap("MailLetter/Window/OK");
        Game().RunFor(0.6);
        EXPECT_FALSE(Game().IsShown("MailLetter"));
    }
    // The restart shows that the reading progress was saved. `mail` belongs to the scene before it
    // and must not be used from here on.
    Restart();
    EnterMain();
    Game().Tap("MailButton");
    // Any letter of the three moods will do; the check doesn't fix which mood or number comes up.
    EXPECT_TRUE(moodLetters.count(Game().TextOf("MailLetter/Window/Text"))) << "the hints were read before the restart";
}

} // namespace
} // namespace e2e
