/*
 * Builds the two shared popups through their scene builder and drives them with taps and a stepped
 * clock. A Show call sets texts, buttons and callbacks at once; a tap runs its action straight
 * away and starts the closing motion, and the window is hidden only after PopupClose::HideDelay.
 * Tests therefore let the opening settle before tapping and finish the close before expecting the
 * window gone. The gap between tap and hiding is where the less obvious cases lie, such as an
 * action that shows the same popup again.
 */
#include "game/ui/common_popup_base.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/popup_animation.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "popups_fixture.h"

namespace game {
namespace {

class CommonPopupTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        const CommonPopupsBuilder::Popups built = Built([&] { return CommonPopupsBuilder::BuildCommonPopups(canvas); });
        popup = built.popup;
        popup2 = built.popup2;
        driver.StepFrames(1);
    }

    // Takes the label from the button's first child, so a builder that puts another child before
    // the text breaks these checks.
    static std::string Label(const engine::Handle<engine::GameObject>& button) {
        return button->Child(0)->GetComponent<engine::Text>()->GetText();
    }
    // Asks about the window object, not the component's own object, which is there even while the
    // popup is hidden.
    static bool IsUp(const CommonPopupBase& p) { return p._thisObj->ActiveSelf(); }
    // Looks through the parents as well: a button whose own flag is on still counts as down when
    // its window is hidden.
    static bool IsUp(const engine::Handle<engine::GameObject>& button) { return button->ActiveInHierarchy(); }
    // Lets the opening motion finish so the buttons sit where a finger finds them.
    void Settle() { driver.RunFor(PopupAnimation::kOpenSeconds + 0.05); }
    // The pending close is due half a second after the tap's frame.
    void FinishClose() {
        // The extra frame lets a close that falls due right at the end of the delay be carried
        // out.
        driver.RunFor(PopupClose::HideDelay);
        driver.StepFrames(1);
    }
    static engine::Animator& AnimatorOf(CommonPopupBase& p) { return *p._thisObj->GetComponent<engine::Animator>(); }

    engine::Handle<UICommonPopup> popup;
    engine::Handle<UICommonPopup2> popup2;
};

TEST_F(CommonPopupTest, CreationRegistersBothInstancesAndHidesThem) {
    // The instances must be reachable while their windows are hidden, since other code shows the
    // popups through them.
    EXPECT_EQ(UICommonPopup::instance(), popup.Get());
    EXPECT_EQ(UICommonPopup2::instance(), popup2.Get());
    EXPECT_FALSE(IsUp(*popup));
    EXPECT_FALSE(IsUp(*popup2));
}

TEST_F(CommonPopupTest, EmptyButtonTextsShowTheLocalisedLabelsAndOthersStandAsGiven) {
    // Both popups go through the base type, so one set of checks covers them. The casts are needed
    // because the list must hold a single pointer type.
    for (CommonPopupBase* p : {static_cast<CommonPopupBase*>(popup.Get()), static_cast<CommonPopupBase*>(popup2.Get())}) {
        SCOPED_TRACE(p->gameObject()->Name());
        p->ShowOKPopup("메시지", "", nullptr, false);
        EXPECT_TRUE(IsUp(*p));
        EXPECT_EQ(p->Info(), "메시지");
        EXPECT_EQ(Label(p->_okBtn), Local("CommonPopup_Button_Confirm"));
        EXPECT_EQ(Label(p->_okBtn), "확인");
        EXPECT_TRUE(IsUp(p->_okBtn));
        EXPECT_FALSE(IsUp(p->_yesBtn));
        EXPECT_FALSE(IsUp(p->_noBtn));

        // Shown again without closing first: the given text must replace the localised one from
        // the call before.
        p->ShowOKPopup("메시지", "받기", nullptr, false);
        EXPECT_EQ(Label(p->_okBtn), "받기");

        p->ShowYesOrNoPopup("질문", "", "", nullptr, false);
        EXPECT_EQ(Label(p->_yesBtn), Local("CommonPopup_Button_Yes"));
        EXPECT_EQ(Label(p->_noBtn), Local("CommonPopup_Button_No"));
        // Changing form on an open popup has to hide the other form's button as well as show its
        // own.
        EXPECT_FALSE(IsUp(p->_okBtn));
        EXPECT_TRUE(IsUp(p->_yesBtn));
        EXPECT_TRUE(IsUp(p->_noBtn));

        p->ShowYesOrNoPopup("질문", "업데이트", "게임진행", nullptr, false);
        EXPECT_EQ(Label(p->_yesBtn), "업데이트");
        EXPECT_EQ(Label(p->_noBtn), "게임진행");
    }
}

TEST_F(CommonPopupTest, TheXButtonShowsWhenAskedAndOnlyCloses) {
    int ran = 0;
    popup->ShowOKPopup("쿠폰", "", [&] { ++ran; }, false);
    EXPECT_FALSE(IsUp(popup->_xBtn));
    popup->ShowOKPopup("쿠폰", "", [&] { ++ran; }, true);
    EXPECT_TRUE(IsUp(popup->_xBtn));
    // Tap works by position, and the buttons are still moving until the opening ends.
    Settle();
    Tap(popup->_xBtn.Get());
    FinishClose();
    EXPECT_FALSE(IsUp(*popup));
    EXPECT_EQ(ran, 0);

    // Yes and no raise the same counter, so a zero afterwards rules out both actions at once.
    popup->ShowYesOrNoPopup("질문", "", "", [&] { ++ran; }, true, [&] { ++ran; });
    Settle();
    Tap(popup->_xBtn.Get());
    FinishClose();
    EXPECT_FALSE(IsUp(*popup));
    EXPECT_EQ(ran, 0) << "neither yes nor no";
}

TEST_F(CommonPopupTest, NoRunsTheNoActionOfTheFirstPopupAndNothingOnTheSecond) {
    int yes = 0, no = 0;
    popup->ShowYesOrNoPopup("질문", "", "", [&] { ++yes; }, false, [&] { ++no; });
    Settle();
    Tap(popup->_noBtn.Get());
    // Checked without waiting for the close: the action runs with the tap, not when the window
    // hides.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);

    popup2->ShowYesOrNoPopup("질문", "", "", [&] { ++yes; }, false);
    // Planted by hand so that the No button has something to run by mistake; the yes count staying
    // at 0 shows that it does not.
    popup2->_actionOK = [&] { ++yes; };
    Settle();
    Tap(popup2->_noBtn.Get());
    EXPECT_TRUE(IsUp(*popup2)) << "closing takes its time";
    FinishClose();
    EXPECT_FALSE(IsUp(*popup2));
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
}

TEST_F(CommonPopupTest, ButtonsCloseThroughTheCloseStateAndHideAfterHalfASecond) {
    for (bool viaYes : {false, true}) {
        SCOPED_TRACE(viaYes ? "yes" : "ok");
        int ran = 0;
        if (viaYes) popup->ShowYesOrNoPopup("질문", "", "", [&] { ++ran; }, false);
        else popup->ShowOKPopup("알림", "", [&] { ++ran; }, false);
        Settle();
        EXPECT_TRUE(AnimatorOf(*popup).IsInState(0, "Open"));
        Tap(viaYes ? popup->_yesBtn.Get() : popup->_okBtn.Get());
        // The action has already run while the window is still up, so an action may itself show
        // popups during the close.
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(AnimatorOf(*popup).IsInState(0, "Close"));
        // With a delay of half a second this stops at 0.4, where the window must still be up; the
        // next 0.1 and one frame bring it past the end.
        driver.RunFor(PopupClose::HideDelay - 0.1);
        EXPECT_TRUE(IsUp(*popup));
        driver.RunFor(0.1);
        driver.StepFrames(1);
        EXPECT_FALSE(IsUp(*popup));
    }
}

TEST_F(CommonPopupTest, AnActionThatShowsThePopupAgainSetsItsTextsAtOnceUntilThePendingClose) {
    int second = 0;
    // The inner call runs inside the tap on the outer OK, while the popup is about to close.
    popup->ShowOKPopup("첫째", "", [&] { popup->ShowOKPopup("둘째", "다음", [&] { ++second; }, false); }, false);
    Settle();
    Tap(popup->_okBtn.Get());
    EXPECT_TRUE(IsUp(*popup));
    EXPECT_EQ(popup->Info(), "둘째");
    EXPECT_EQ(Label(popup->_okBtn), "다음");
    driver.RunFor(PopupClose::HideDelay - 0.1);
    EXPECT_TRUE(IsUp(*popup));
    EXPECT_EQ(popup->Info(), "둘째");
    // The second message does not get a delay of its own: time is counted from the first tap, so
    // an action that needs a lasting message should use the other popup.
    driver.RunFor(0.1);
    driver.StepFrames(1);
    EXPECT_FALSE(IsUp(*popup)) << "the close started by the first OK still hides it";
    EXPECT_EQ(second, 0);

    // Shown again later, it opens afresh and stays.
    popup->ShowOKPopup("셋째", "", nullptr, false);
    // One second is twice the hide delay, so a close left over from before would have hidden the
    // window by now.
    driver.RunFor(1);
    EXPECT_TRUE(IsUp(*popup));
    EXPECT_TRUE(AnimatorOf(*popup).IsInState(0, "Open"));
}

TEST_F(CommonPopupTest, ACallbackOfTheOtherFormCannotBeTriggered) {
    int yes = 0;
    popup->ShowYesOrNoPopup("질문", "", "", [&] { ++yes; }, false);
    // Replaces the question without answering it. Its yes action must not be reachable from here
    // on, neither through the hidden button nor through OK.
    popup->ShowOKPopup("알림", "", nullptr, false);
    Settle();
    Tap(popup->_yesBtn.Get()); // hidden: nothing there
    EXPECT_TRUE(IsUp(*popup));
    Tap(popup->_okBtn.Get());
    FinishClose();
    EXPECT_FALSE(IsUp(*popup));
    EXPECT_EQ(yes, 0);
}

TEST_F(CommonPopupTest, TheSecondPopupShowsOverTheFirstIndependently) {
    int first = 0;
    // This is the order a purchase uses: the question on the first popup, the result on the
    // second. The first popup's pending close must hide only its own window.
    popup->ShowYesOrNoPopup("구매할까요?", "", "", [&] {
        ++first;
        popup2->ShowOKPopup("구매 완료", "", nullptr, false);
    }, false);
    Settle();
    Tap(popup->_yesBtn.Get());
    FinishClose();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(IsUp(*popup));
    EXPECT_TRUE(IsUp(*popup2));
    EXPECT_EQ(popup2->Info(), "구매 완료");
}

} // namespace
} // namespace game
