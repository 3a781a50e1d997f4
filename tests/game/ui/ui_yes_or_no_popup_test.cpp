/*
 * Checks that UIYesOrNoPopup shows a question with two callbacks, runs the one that matches the
 * answer, then forgets both and hides. The popup is one reused object, so what a finished question
 * leaves behind would affect the next one.
 */
#include "game/ui/ui_yes_or_no_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIYesOrNoPopupTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("YesOrNo", canvas);
        popup = root->AddComponent<UIYesOrNoPopup>();
        popup->_title = engine::GameObject::Create("Title", root)->AddComponent<engine::Text>();
        popup->_desc = engine::GameObject::Create("Desc", root)->AddComponent<engine::Text>();
        // Hidden once its parts are wired, so that a test sees OnPopup itself bring the popup up.
        root->SetActive(false);
    }
    bool PopupShown() const { return popup->gameObject()->ActiveSelf(); }

    engine::Handle<UIYesOrNoPopup> popup;
};

TEST_F(UIYesOrNoPopupTest, EachAnswerRunsItsCallbackForgetsBothAndHides) {
    for (bool answerYes : {true, false}) {
        SCOPED_TRACE(answerYes ? "yes" : "no");
        int yes = 0, no = 0;
        popup->OnPopup("종료", "게임을 끝낼까요?", [&] { ++yes; }, [&] { ++no; });
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(popup->_title->GetText(), "종료");
        EXPECT_EQ(popup->_desc->GetText(), "게임을 끝낼까요?");
        answerYes ? popup->OnYes() : popup->OnNo();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(yes, answerYes ? 1 : 0);
        EXPECT_EQ(no, answerYes ? 0 : 1);
        EXPECT_FALSE(popup->yesDelegate);
        EXPECT_FALSE(popup->noDelegate);
        // Answers without a pending question must do nothing, hence the total stays at 1.
        popup->OnYes();
        popup->OnNo();
        EXPECT_EQ(yes + no, 1) << "answered callbacks are gone";
    }
}

TEST_F(UIYesOrNoPopupTest, ACallbackThatAsksAgainKeepsTheNewQuestion) {
    int second = 0;
    // The first callback opens a new question while OnYes is still running. Clearing the delegates
    // or hiding the popup after that call would wipe out the new question, so OnYes has to finish
    // with the old one first.
    popup->OnPopup("하나", "", [&] { popup->OnPopup("둘", "", [&] { ++second; }, nullptr); }, nullptr);
    popup->OnYes();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->_title->GetText(), "둘");
    popup->OnYes();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(PopupShown());
}

} // namespace
} // namespace game
