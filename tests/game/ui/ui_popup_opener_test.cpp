/*
 * Drives UIPopupOpener through real popup canvases: a UISelectPopup button asks for a popup, the
 * opener creates it from a registered template under the popup canvas, and an animation grows it
 * from zero scale. Tapping OK plays the closing state, and the object is destroyed a fixed time
 * later. The template registry and the quit request are static, so tests that touch them rely on
 * SetUp registering the template again or on an explicit reset.
 */
#include "game/ui/ui_popup_opener.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/popup_canvases_builder.h"
#include "game/ui/ui_select_popup.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIPopupOpenerTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        // Registered for each test, since one test empties the registry and the order of tests
        // must not matter.
        PopupCanvasesBuilder::RegisterCharPopupTemplate();
        canvases = Built([] { return PopupCanvasesBuilder::BuildPopupCanvases(); });
        select = Built([&] { return engine::GameObject::Create("CharButton", canvas)->AddComponent<UISelectPopup>(); });
        driver.StepFrames(1); // the opener starts and finds its canvases
    }

    PopupCanvasesBuilder::Canvases canvases{};
    UISelectPopup* select = nullptr;
};

TEST_F(UIPopupOpenerTest, FindsItsCanvasesByName) {
    ASSERT_EQ(UIPopupOpener::instance(), canvases.opener);
    EXPECT_EQ(canvases.opener->PopupCanvas(), canvases.popup);
    EXPECT_EQ(canvases.opener->ExitCanvas(), canvases.exit);
    EXPECT_EQ(canvases.popup->Name(), "Canvas_Popup");
    EXPECT_EQ(canvases.exit->Name(), "Canvas_Exit");
}

TEST_F(UIPopupOpenerTest, OpensTheTemplateOnThePopupCanvasGrowingFromNothing) {
    EXPECT_EQ(UIPopupOpener::TemplatePath(ePopupKind::CHAR_POPUP), "Popup/CHAR_POPUP");
    select->OpenPopup();
    ASSERT_EQ(canvases.popup->ChildCount(), 1u);
    engine::GameObject* popup = canvases.popup->Child(0);
    EXPECT_EQ(popup->Name(), "CHAR_POPUP");
    EXPECT_TRUE(popup->ActiveSelf());
    // No frame has run since the popup opened, so the scale is still the starting zero of the
    // opening animation.
    EXPECT_EQ(popup->LocalScale().x, 0);
    driver.RunFor(PopupAnimation::kOpenSeconds + 0.05);
    EXPECT_FLOAT_EQ(popup->LocalScale().x, 1);
    EXPECT_EQ(popup->FindChild("Window/NamePlate/Name")->GetComponent<engine::Text>()->GetText(),
              GameDataManager::instance()->myName());
}

TEST_F(UIPopupOpenerTest, ClosingPlaysCloseAndDestroysThePopupHalfASecondLater) {
    select->OpenPopup();
    driver.RunFor(PopupAnimation::kOpenSeconds + 0.05);
    // A handle turns false once its object is destroyed, whereas a raw pointer would dangle and
    // could not be tested.
    const engine::Handle<engine::GameObject> popup = canvases.popup->Child(0);
    Tap(popup->FindChild("Window/OK"));
    EXPECT_TRUE(popup->GetComponent<engine::Animator>()->IsInState(0, "Close"));
    // Stops 0.1 s short of the delay to show that the popup outlives its closing animation's
    // start; the next run reaches the limit, and one more frame lets the destruction take effect.
    driver.RunFor(UIPopupOpener::kCloseSeconds - 0.1);
    EXPECT_TRUE(popup);
    driver.RunFor(0.1);
    driver.StepFrames(1);
    EXPECT_FALSE(popup) << "destroyed, not merely hidden";
    EXPECT_EQ(canvases.popup->ChildCount(), 0u);
}

TEST_F(UIPopupOpenerTest, AMissingTemplateOpensNothing) {
    // With no template to build from, the opener must return null and leave no half-made child on
    // the canvas.
    engine::Templates::ClearRegistry();
    EXPECT_EQ(canvases.opener->OpenPopup(ePopupKind::CHAR_POPUP), nullptr);
    EXPECT_EQ(canvases.popup->ChildCount(), 0u);
}

} // namespace
} // namespace game

#include "engine/core/application.h"

namespace game {
namespace {

TEST_F(UIPopupOpenerTest, TheExitConfirmationAsksTheApplicationToEnd) {
    // Cleared first so that an earlier request cannot satisfy the check, and again afterwards so
    // that this one does not reach later tests.
    engine::Application::ResetQuit();
    canvases.opener->ConfirmExit();
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ResetQuit();
}

} // namespace
} // namespace game
