/*
 * Drives the character dialog by calls and real taps and reads back its text, portrait and
 * visibility. A call fills in the name, the line and the portrait and starts the typewriter; a tap
 * moves a list to its next line or closes the dialog, and closing runs the end action. The select
 * dialog differs in that only its two buttons close it. Frames of exactly one character interval
 * make the typing countable.
 */
#include "game/ui/ui_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/character_dialog_builder.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIDialogTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        dialog = Built([&] { return CharacterDialogBuilder::BuildCharacterDialog(canvas); });
        // One frame lets the built dialog wake and hide itself before a test starts.
        driver.StepFrames(1);
    }

    std::function<void()> Counting(int* count) {
        return [count] { ++*count; };
    }
    std::string Line() const { return dialog->_limitVisible->GetText(); }
    int Visible() const { return dialog->_limitVisible->MaxVisibleCharacters(); }
    // A layer counts as "(empty)" when its image is disabled or has no sprite, as either way
    // nothing is drawn.
    static std::string SpritePath(const engine::Handle<engine::Image>& layer) {
        const engine::Image* image = layer.Get();
        return image->IsEnabled() && image->Sprite() ? image->Sprite()->Path() : "(empty)";
    }
    bool DialogShown() const { return Shown(dialog->gameObject()); }

    engine::Handle<UIDialog> dialog;
};

TEST_F(UIDialogTest, EmptyListShowsNothingAndNeverRunsItsEndAction) {
    ASSERT_FALSE(DialogShown()) << "hidden until the first line";
    int ended = 0;
    dialog->ListDialog("하늘", {}, 0, 0, {}, Counting(&ended));
    driver.StepFrames(2);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(dialog->_name->GetText(), "");

    Tap(canvas); // nothing there to tap
    // Closing by hand must not run the action either: an empty list never opened, so there is
    // nothing to end.
    dialog->OnClose();
    EXPECT_EQ(ended, 0);
}

TEST_F(UIDialogTest, OneLineEndActionRunsOncePerClosingTapAndTheLatestCallWins) {
    int first = 0, second = 0;
    dialog->MyDialog("하늘", "안녕!", 0, 0, Emotion::BASE, Counting(&first));
    dialog->MyDialog("하늘", "다시 안녕!", 0, 0, Emotion::SMILE, Counting(&second));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Line(), "다시 안녕!");
    EXPECT_EQ(dialog->_name->GetText(), "하늘");

    Tap(dialog->gameObject());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(first, 0) << "replaced before the tap";
    EXPECT_EQ(second, 1);

    Tap(dialog->gameObject()); // hidden: the tap reaches nothing
    EXPECT_EQ(second, 1);

    dialog->MyDialog("하늘", "또 만나요", 1, 2, Emotion::SHY, Counting(&second));
    Tap(dialog->gameObject());
    EXPECT_EQ(second, 2);
}

TEST_F(UIDialogTest, EndActionMayOpenTheNextDialog) {
    int last = 0;
    // The action reopens the very dialog that is closing. This works only if the dialog hides
    // before it runs the action; hiding afterwards would take the second line away at once.
    dialog->MyDialog("하늘", "하나", 0, 0, Emotion::BASE, [&] {
        dialog->MyDialog("하늘", "둘", 0, 0, Emotion::BASE, Counting(&last));
    });
    Tap(dialog->gameObject());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Line(), "둘");
    Tap(dialog->gameObject());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(last, 1);
}

TEST_F(UIDialogTest, TypewriterShowsOneMoreCharacterEveryIntervalUpToTheLastOne) {
    // A frame of exactly one interval: each wait ends on the next frame.
    engine::FrameDriver paced(world, UIDialog::kCharacterInterval);
    const std::string line = "안녕하세요!"; // six characters
    // A null end action is allowed; closing then just hides the dialog.
    dialog->MyDialog("하늘", line, 0, 0, Emotion::BASE, nullptr);
    EXPECT_EQ(dialog->CharMaxCount(), 6);
    EXPECT_EQ(Visible(), 1) << "the first character shows at once";
    for (int frame = 1; frame <= 8; ++frame) {
        paced.StepFrames(1);
        // One character is there before the first frame, so frame 1 shows 2 and frame 5 shows all
        // 6. Frames 6 to 8 check that the count stops there.
        EXPECT_EQ(Visible(), std::min(frame + 1, 6)) << "after frame " << frame;
    }
    EXPECT_EQ(dialog->_limitVisible->VisibleCharacterCount(), 6) << "the whole line, its last character too";

    dialog->MyDialog("하늘", "네", 0, 0, Emotion::BASE, nullptr);
    EXPECT_EQ(Visible(), 1) << "a one-character line is shown whole";
    paced.StepFrames(3);
    EXPECT_EQ(Visible(), 1);
}

TEST_F(UIDialogTest, TypewriterCountsSixteenBitUnitsAndRestartsWithEachLine) {
    engine::FrameDriver paced(world, UIDialog::kCharacterInterval);
    // The syllable takes one unit and the emoji a surrogate pair, 1 + 2 = 3. The second line has
    // three syllables and a space, which makes 4.
    dialog->ListDialog("하늘", {"가😀", "다음 줄"}, 0, 0, {Emotion::BASE, Emotion::BASE}, nullptr);
    EXPECT_EQ(dialog->CharMaxCount(), 3) << "an emoji takes two units";
    paced.StepFrames(5);
    Tap(dialog->gameObject());
    EXPECT_EQ(Line(), "다음 줄");
    EXPECT_EQ(dialog->CharMaxCount(), 4);
    // An upper bound and not an exact count, because Tap steps frames of kStep and not of one
    // character interval. Staying below 4 is enough to show that the count did not carry over from
    // the first line.
    EXPECT_LE(Visible(), 3) << "the new line types from its start";
}

TEST_F(UIDialogTest, ListDialogShowsEachLineWithItsFaceAndEndsAfterTheLast) {
    int ended = 0;
    dialog->ListDialog("하늘", {"첫째", "둘째", "셋째"}, 2, 1, {Emotion::SMILE, Emotion::SAD, Emotion::ANGRY},
                       Counting(&ended));
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(dialog->IsList());
    // The faces follow the order of the emotion list, one for each line.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"첫째", "Illust_Emotion/smile"}, {"둘째", "Illust_Emotion/sad"}, {"셋째", "Illust_Emotion/angry"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Line(), expected[i].first);
        EXPECT_EQ(SpritePath(dialog->_face), expected[i].second);
        // Progress counts the line on screen as already taken, so it is 1 while the first line
        // shows.
        EXPECT_EQ(dialog->Progress(), static_cast<int>(i) + 1);
        EXPECT_EQ(ended, 0);
        // The first two taps move on to the next line; the third finds none left, closes the
        // dialog and runs the end action.
        Tap(dialog->gameObject());
    }
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(ended, 1);
    // The call passed 2 and then 1, which shows the order of the arguments: body first, hair
    // second.
    EXPECT_EQ(SpritePath(dialog->_body), "Illust_Body/body_2");
    EXPECT_EQ(SpritePath(dialog->_hairBack), "Illust_Hair/hair1_b");
}

TEST_F(UIDialogTest, ListWithTooFewEmotionsShowsTheMissingFacesAsBase) {
    dialog->ListDialog("하늘", {"하나", "둘"}, 0, 0, {Emotion::SHY}, nullptr);
    EXPECT_EQ(SpritePath(dialog->_face), "Illust_Emotion/shy");
    Tap(dialog->gameObject());
    EXPECT_EQ(Line(), "둘");
    EXPECT_EQ(SpritePath(dialog->_face), "Illust_Emotion/base");
}

TEST_F(UIDialogTest, PortraitLayersFollowTheirPathsAndFallbacks) {
    struct Case {
        int hair, body;
        Emotion emotion;
        float hairY;
        const char *hairBack, *hairFront, *bodyPath, *face;
    };
    // The order of the rows matters: hair 7 comes after hair 3 and must bring the height back from
    // 151 to 63, so the raise is not added up from call to call.
    const Case cases[] = {
        {0, 0, Emotion::BASE, 63, "Illust_Hair/hair0_b", "Illust_Hair/hair0_f", "Illust_Body/body_0", "Illust_Emotion/base"},
        {3, 5, Emotion::SHY, 151, "Illust_Hair/hair3_b", "Illust_Hair/hair3_f", "Illust_Body/body_5", "Illust_Emotion/shy"},
        {7, 15, Emotion::SMILE, 63, "Illust_Hair/hair7_b", "Illust_Hair/hair7_f", "Illust_Body/body_15", "Illust_Emotion/smile"},
        // No art: hair falls back to hair 0, body and face stay empty.
        {99, 99, static_cast<Emotion>(9), 63, "Illust_Hair/hair0_b", "Illust_Hair/hair0_f", "(empty)", "(empty)"},
    };
    // Taken before any avatar is set: changing the hair may move it up or down but never sideways.
    const float hairX = dialog->_hairBack->gameObject()->LocalPosition().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hair);
        // The body goes first here, while the rows above list the hair first.
        dialog->SetInventoryAvatar(c.body, c.hair, c.emotion);
        const engine::Vec3 back = dialog->_hairBack->gameObject()->LocalPosition();
        const engine::Vec3 front = dialog->_hairFront->gameObject()->LocalPosition();
        EXPECT_EQ(back.y, c.hairY);
        EXPECT_EQ(back.x, hairX);
        EXPECT_EQ(front.x, back.x);
        EXPECT_EQ(front.y, back.y);
        EXPECT_EQ(SpritePath(dialog->_hairBack), c.hairBack);
        EXPECT_EQ(SpritePath(dialog->_hairFront), c.hairFront);
        EXPECT_EQ(SpritePath(dialog->_body), c.bodyPath);
        EXPECT_EQ(SpritePath(dialog->_face), c.face);
    }
}

TEST_F(UIDialogTest, HairThreeIsDrawnEightyEightUnitsHigherThanEveryOtherHair) {
    dialog->SetHair(3);
    const float tall = dialog->_hairFront->gameObject()->Position().y;
    for (int hair : {0, 1, 2, 4, 15}) {
        dialog->SetHair(hair);
        // The same 151 - 63 = 88 as in the local heights, measured here on the object's overall
        // position and therefore compared with a float tolerance.
        EXPECT_FLOAT_EQ(tall - dialog->_hairFront->gameObject()->Position().y, 88) << hair;
    }
}

class UISelectDialogTest : public test::PopupsTest {};

TEST_F(UISelectDialogTest, YesConfirmsAndNoDismissesWithoutTheAction) {
    UIDialog* dialog = Built([&] { return CharacterDialogBuilder::BuildSelectDialog(canvas); });
    driver.StepFrames(1);
    int confirmed = 0;
    // The box and its buttons are looked up once and used for both rounds, since closing only
    // hides them.
    engine::GameObject* box = dialog->gameObject()->FindChild("Box");
    EXPECT_EQ(box->FindChild("Yes/Label")->GetComponent<engine::Text>()->GetText(), Local("CommonPopup_Button_Yes"));

    dialog->SelectDialog("하늘", "저장할까요?", 0, 0, Emotion::BASE, [&] { ++confirmed; });
    // The middle of the dialog is not on a button. The same tap would close an ordinary dialog,
    // but a question has to wait for an answer.
    Tap(dialog->gameObject()); // beside the buttons
    EXPECT_TRUE(Shown(dialog->gameObject()));
    Tap(box->FindChild("No"));
    EXPECT_FALSE(Shown(dialog->gameObject()));
    EXPECT_EQ(confirmed, 0);

    // Asked again with the same action: the No before must neither have run it nor block this
    // round.
    dialog->SelectDialog("하늘", "저장할까요?", 0, 0, Emotion::BASE, [&] { ++confirmed; });
    Tap(box->FindChild("Yes"));
    EXPECT_FALSE(Shown(dialog->gameObject()));
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace game
