/*
 * Follows the connecting overlay from creation to destruction. It is built hidden, shown and
 * hidden through the IConnectingOverlay pointer, and must clear that pointer and its own instance
 * when it goes. A counting button on the same canvas tells whether a tap was swallowed or let
 * through.
 */
#include "game/ui/ui_connecting.h"

#include <gtest/gtest.h>

#include "game/save/i_connecting_overlay.h"
#include "game/scenes/message_overlays_builder.h"
#include "game/scenes/ui_builder.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIConnectingTest : public test::PopupsTest {};

TEST_F(UIConnectingTest, HidesWhenCreatedServesTheCloudSaveAndLeavesWithItsScene) {
    int clicks = 0;
    engine::GameObject* below = nullptr;
    UIConnecting* connecting = Built([&] {
        below = UiBuilder::Node(canvas, "Below", {0.5f, 0.5f}, {0, 0}, {200, 100});
        UiBuilder::AddButton(below, "", "", 20, engine::Color::Black(), [&] { ++clicks; });
        return MessageOverlaysBuilder::BuildConnectingOverlay(canvas);
    });
    // A handle to the object that is switched on and off; the component itself stays reachable
    // while that object is hidden.
    const engine::Handle<engine::GameObject> overlay = connecting->_thisObj;
    EXPECT_EQ(UIConnecting::instance(), connecting);
    EXPECT_EQ(IConnectingOverlay::Current(), connecting);
    EXPECT_FALSE(overlay->ActiveSelf());

    IConnectingOverlay::Current()->Show();
    driver.StepFrames(1);
    EXPECT_TRUE(Shown(overlay.Get()));
    Tap(below);
    EXPECT_EQ(clicks, 0) << "the overlay swallows taps";
    IConnectingOverlay::Current()->Hide();
    EXPECT_FALSE(overlay->ActiveSelf());
    Tap(below);
    EXPECT_EQ(clicks, 1);
    connecting->Show(true);
    EXPECT_TRUE(overlay->ActiveSelf());

    engine::Object::Destroy(connecting->gameObject());
    // The frame lets the destruction take effect before the two pointers are read.
    driver.StepFrames(1);
    EXPECT_EQ(IConnectingOverlay::Current(), nullptr) << "no dangling overlay for the next cloud call";
    EXPECT_EQ(UIConnecting::instance(), nullptr);
}

} // namespace
} // namespace game
