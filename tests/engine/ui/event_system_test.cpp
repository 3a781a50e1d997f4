/*
 * Feeds pointer and scroll input into the event system and checks which objects are called and in
 * which order. Input goes through Send, or through Tap and Drag, which make whole gestures;
 * objects passed to Logged write "name:event" into the shared journal, which tests clear between
 * gestures. The first group covers hits, presses, drags and drops, the next what Button makes of
 * them, and the last how presses change the selected object. Boxes are given as left, bottom,
 * width and height, with y growing upwards.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/selection_handlers.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

using PointerEvents = UiFixture;

// A tap at one point yields the three events in this order, and the data kept from the last of
// them names the card both as the pressed object and as the one under the pointer.
TEST_F(PointerEvents, ATapGivesDownUpClickAndTheEventDataSaysWhere) {
    auto* log = Logged(Box("Card", canvas, {100, 100, 200, 100}));
    Tap({150, 150});
    EXPECT_EQ(journal, (Journal{"Card:down", "Card:up", "Card:click"}));
    EXPECT_EQ(log->last.position, (Vec2{150, 150}));
    EXPECT_EQ(log->last.pointerPress.Get(), log->gameObject());
    EXPECT_EQ(log->last.objectUnderPointer.Get(), log->gameObject());
}

TEST_F(PointerEvents, AClickNeedsTheReleaseOverThePressedObjectAndNoDrag) {
    Logged(Box("Card", canvas, {100, 100, 200, 100}));
    Box("Other", canvas, {400, 100, 100, 100});
    Drag({{150, 150}, {155, 150}, {150, 150}}); // stays within the drag threshold
    EXPECT_THAT(journal, ElementsAre("Card:down", "Card:up", "Card:click"));

    journal.clear();
    // High enough that a move of 300 never becomes a drag, so only the release over another object
    // can be what prevents the click.
    events.SetDragThreshold(1000);
    Drag({{150, 150}, {450, 150}});
    // The up still goes to the object that was pressed, not to the one under the pointer.
    EXPECT_THAT(journal, ElementsAre("Card:down", "Card:up")) << "released over another object";

    journal.clear();
    // Low enough for the move of 100 to start a drag.
    events.SetDragThreshold(10);
    Drag({{150, 150}, {250, 150}, {150, 150}});
    EXPECT_THAT(journal, ElementsAre("Card:down", "Card:begin", "Card:drag", "Card:drag", "Card:drop", "Card:end", "Card:up"))
        << "back over itself after a drag: a drop on itself, no click";
}

TEST_F(PointerEvents, DragAndDropOrderHasTheDropBeforeTheEndOfTheDrag) {
    auto* item = Logged(Box("Item", canvas, {100, 100, 100, 100}));
    auto* cell = Logged(Box("Cell", canvas, {400, 100, 100, 100}));
    Drag({{150, 150}, {153, 150}, {250, 150}, {450, 150}});
    EXPECT_EQ(journal, (Journal{"Item:down", "Item:begin", "Item:drag", "Item:drag", "Cell:drop", "Item:end", "Item:up"}))
        << "the 3-point move stays under the threshold; the begin comes with the first drag";
    // The drop target learns from the event what was dragged onto it and where the press began.
    EXPECT_EQ(cell->last.pointerDrag.Get(), item->gameObject());
    EXPECT_EQ(cell->last.pressPosition, (Vec2{150, 150}));
    // The item's last event comes from the release point, although its box stayed where it was.
    EXPECT_EQ(item->last.position, (Vec2{450, 150}));
}

TEST_F(PointerEvents, DragDeltaIsTheMoveSinceThePreviousEvent) {
    auto* item = Logged(Box("Item", canvas, {100, 100, 100, 100}));
    Send(InputEvent::PointerDown(0, {150, 150}));
    Send(InputEvent::PointerMove(0, {170, 160}));
    EXPECT_EQ(item->last.delta, (Vec2{20, 10}));
    Send(InputEvent::PointerMove(0, {175, 140}));
    // Measured from (170, 160), not from the press: 175 - 170 = 5 and 140 - 160 = -20.
    EXPECT_EQ(item->last.delta, (Vec2{5, -20}));
    EXPECT_TRUE(item->last.dragging);
    EXPECT_TRUE(events.IsDragging(0));
    Send(InputEvent::PointerUp(0, {175, 140}));
    EXPECT_FALSE(events.IsDragging(0));
}

TEST_F(PointerEvents, AReleaseOverNothingEndsTheDragWithoutADrop) {
    Logged(Box("Item", canvas, {100, 100, 100, 100}));
    // The release point lies outside the only box, so there is no drop target, yet the item still
    // gets its end and its up.
    Drag({{150, 150}, {600, 1000}});
    EXPECT_EQ(journal, (Journal{"Item:down", "Item:begin", "Item:drag", "Item:end", "Item:up"}));
}

TEST_F(PointerEvents, HitTestingPicksTheFrontmostLiveRaycastTarget) {
    // Each case builds a back and a front box over the same point and says who gets the tap.
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas below capture nothing and get the fixture and both
        // boxes as arguments.
        void (*setUp)(UiFixture& f, Image* back, Image* front);
        const char* expected;
    };
    const Case cases[] = {
        {"later in the tree is in front", [](UiFixture&, Image*, Image*) {}, "Front:down"},
        {"raycast target off lets it through", [](UiFixture&, Image*, Image* front) { front->SetRaycastTarget(false); },
         "Back:down"},
        {"an inactive object is ignored", [](UiFixture&, Image*, Image* front) { front->gameObject()->SetActive(false); },
         "Back:down"},
        {"a disabled graphic is ignored", [](UiFixture&, Image*, Image* front) { front->SetEnabled(false); }, "Back:down"},
        {"a higher sorting order wins over tree order",
         [](UiFixture& f, Image* back, Image*) {
             // Moves the back box to a canvas of order 5, so it now beats the box that is later in
             // the tree of the fixture's canvas.
             back->gameObject()->SetParent(f.MakeCanvas("Top", 5));
         },
         "Back:down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* back = Box("Back", canvas, {100, 100, 200, 200});
        Image* front = Box("Front", canvas, {150, 150, 200, 200});
        Logged(back);
        Logged(front);
        c.setUp(*this, back, front);
        journal.clear();
        // The boxes overlap from 150 to 300 on both axes, so this point is inside both, and only
        // the rule of the case can decide.
        Tap({200, 200});
        ASSERT_FALSE(journal.empty());
        // The first entry is enough, since the object that is hit gets its down before anything
        // else.
        EXPECT_EQ(journal.front(), c.expected);
        Object::Destroy(back->gameObject());
        Object::Destroy(front->gameObject());
        // Destroyed objects go away in a frame. Without this one the boxes could still be hit by
        // the next case's tap.
        Frame();
    }
}

TEST_F(PointerEvents, SortingOrderDecidesBetweenCanvasesWhateverTheirTreeOrder) {
    GameObject* low = MakeCanvas("Low", -1); // after the fixture's canvas in the tree
    GameObject* high = MakeCanvas("High", 3);
    GameObject* later = MakeCanvas("Later", 0);
    Logged(Box("InHigh", high, {0, 0, 300, 300}));
    Logged(Box("InLow", low, {0, 0, 300, 300}));
    Logged(Box("InLater", later, {0, 0, 300, 300}));
    // Made last but on the earlier canvas, so creation order of the boxes cannot be what decides
    // the second tap.
    Logged(Box("InFirst", canvas, {0, 0, 300, 300}));
    Tap({10, 10});
    EXPECT_EQ(journal.front(), "InHigh:down");
    // With the highest canvas out of the way, two canvases of equal order remain above the one of
    // order -1.
    high->SetActive(false);
    journal.clear();
    Tap({10, 10});
    EXPECT_EQ(journal.front(), "InLater:down") << "equal orders: the later canvas draws on top";
}

TEST_F(PointerEvents, ACanvasDrawnByACameraIsHitWhereItShowsOnScreen) {
    GameObject* eye = GameObject::Create("UICamera");
    // Placed off the origin, so a hit test that took world positions for screen points would miss
    // the button.
    eye->SetLocalPosition({40, -7, -10}); // anywhere in the world
    auto* camera = eye->AddComponent<Camera>();
    GameObject* ui = MakeCanvas("CameraCanvas", 1);
    ui->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui->GetComponent<Canvas>()->SetWorldCamera(camera);
    Logged(Box("Button", ui, {300, 300, 100, 50}));
    // The middle of the button in screen units: 300 + 50 and 300 + 25.
    Tap({350, 325});
    EXPECT_EQ(journal, (Journal{"Button:down", "Button:up", "Button:click"}));
    journal.clear();
    // Left of the button by 50, so a canvas that caught everything would show up here.
    Tap({250, 325});
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEvents, EventsBubbleToTheNearestAncestorWithAHandler) {
    Image* panel = Box("Panel", canvas, {0, 0, 400, 400});
    Logged(panel);
    Box("Icon", panel->gameObject(), {50, 50, 50, 50}); // an image without handlers
    // Hits the icon, which is in front but handles nothing; the panel, its parent, gets the whole
    // gesture.
    Tap({60, 60});
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(PointerEvents, AMaskClipsRaycastsToItsRectangle) {
    Logged(Box("Behind", canvas, {0, 320, 300, 40})); // drawn before the list
    Image* viewport = Box("Viewport", canvas, {0, 0, 300, 300});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Covers y from 250 to 350, while the viewport ends at 300. The tap at 280 is in the visible
    // part and the one at 330 in the clipped part, where the box behind is.
    Logged(Box("Row", viewport->gameObject(), {0, 250, 300, 100})); // sticks out at the top
    Tap({10, 280});
    EXPECT_EQ(journal.front(), "Row:down");
    journal.clear();
    Tap({10, 330});
    EXPECT_EQ(journal.front(), "Behind:down") << "the row's part outside the viewport is not hit";
}

TEST_F(PointerEvents, ASecondPointerThatDragsWhileAnotherDragsIsReportedAsSecondary) {
    Logged(Box("A", canvas, {0, 0, 100, 100}));
    Logged(Box("B", canvas, {300, 0, 100, 100}));
    Send(InputEvent::PointerDown(0, {50, 50}));
    Send(InputEvent::PointerMove(0, {50, 150}));
    // This down carries no mark, because pointer 1 counts as secondary only once its own drag
    // begins; from there up to its release its events are marked.
    Send(InputEvent::PointerDown(1, {350, 50}));
    Send(InputEvent::PointerMove(1, {350, 150}));
    Send(InputEvent::PointerUp(1, {350, 150}));
    // The first drag goes on undisturbed after the second has ended.
    Send(InputEvent::PointerMove(0, {50, 200}));
    Send(InputEvent::PointerUp(0, {50, 200}));
    EXPECT_EQ(journal, (Journal{"A:down", "A:begin", "A:drag", "B:down", "B:begin(2nd)", "B:drag(2nd)", "B:end(2nd)",
                                "B:up(2nd)", "A:drag", "A:end", "A:up"}));

    journal.clear();
    // The last argument is the pointer id, so the mark depends on another drag being under way and
    // not on the id.
    Drag({{350, 50}, {350, 150}}, 1);
    EXPECT_EQ(journal[1], "B:begin") << "alone, the same pointer drags as the first one";
}

TEST_F(PointerEvents, APressWhoseReleaseWasLostIsCancelledByTheNextPress) {
    Logged(Box("Item", canvas, {0, 0, 100, 100}));
    Logged(Box("Cell", canvas, {300, 0, 100, 100}));
    Send(InputEvent::PointerDown(0, {50, 50}));
    // A second down for a pointer that is already down. The open press is closed with an up but no
    // click before the new one starts.
    Send(InputEvent::PointerDown(0, {50, 50}));
    Send(InputEvent::PointerUp(0, {50, 50}));
    EXPECT_EQ(journal, (Journal{"Item:down", "Item:up", "Item:down", "Item:up", "Item:click"})) << "one click, not two";

    journal.clear();
    Send(InputEvent::PointerDown(0, {50, 50}));
    Send(InputEvent::PointerMove(0, {350, 50}));
    // The old drag gets its end and its up first, and then the new press goes to the cell under
    // the pointer.
    Send(InputEvent::PointerDown(0, {350, 50}));
    EXPECT_EQ(journal, (Journal{"Item:down", "Item:begin", "Item:drag", "Item:end", "Item:up", "Cell:down"}))
        << "the lost drag ends without a drop on the cell under it";
}

TEST_F(PointerEvents, ScrollGoesToTheHandlerUnderThePointer) {
    // Adds up what it receives, so a scroll delivered wrongly would show in the total.
    struct Wheel : Component, IScrollHandler {
        Vec2 total;
        void OnScroll(PointerEventData& e) override { total = total + e.scrollDelta; }
    };
    auto* wheel = Box("List", canvas, {0, 0, 200, 200})->gameObject()->AddComponent<Wheel>();
    Send(InputEvent::Scroll({50, 50}, {0, 1}));
    // Outside the list, which ends at 200, so this scroll must not reach it.
    Send(InputEvent::Scroll({500, 500}, {0, 1}));
    EXPECT_EQ(wheel->total, (Vec2{0, 1}));
}

TEST_F(PointerEvents, AHandlerDestroyedMidDragIsSkippedAndNothingElseBreaks) {
    auto* item = Logged(Box("Item", canvas, {0, 0, 100, 100}));
    Logged(Box("Cell", canvas, {300, 0, 100, 100}));
    Send(InputEvent::PointerDown(0, {50, 50}));
    Send(InputEvent::PointerMove(0, {50, 150}));
    Object::Destroy(item->gameObject());
    // Lets the destruction happen while pointer 0 is still down, so that the next move and release
    // meet an object that is gone.
    Frame();
    Send(InputEvent::PointerMove(0, {350, 50}));
    Send(InputEvent::PointerUp(0, {350, 50}));
    EXPECT_EQ(journal, (Journal{"Item:down", "Item:begin", "Item:drag"})) << "no drop for a drag whose object is gone";
    // A complete tap afterwards shows that the broken drag left nothing behind for this pointer.
    Tap({350, 50});
    EXPECT_EQ(journal.back(), "Cell:click");
}

// ---- Buttons ------------------------------------------------------------------------------

using Buttons = UiFixture;

TEST_F(Buttons, ClickRaisesTheEventOnlyWhileInteractable) {
    Image* image = Box("Ok", canvas, {0, 0, 100, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The same tap as before now leaves the count alone, and switching back makes it count again
    // without adding the listener anew.
    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, PressedTintLastsWhileHeldAndIsUndoneByReleaseOrDisable) {
    Image* image = Box("Ok", canvas, {0, 0, 100, 100});
    image->SetColor({1, 0.5f, 1, 1});
    auto* button = image->gameObject()->AddComponent<Button>();
    button->SetPressedTint(Color{0.5f, 0.5f, 0.5f, 1});
    Send(InputEvent::PointerDown(0, {50, 50}));
    // The tint is multiplied into the image's own colour: 0.5 * 0.5 = 0.25 in green, 0.5 in red
    // and blue.
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.25f, 0.5f, 1}));
    Send(InputEvent::PointerUp(0, {50, 50}));
    EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 1, 1}));

    Send(InputEvent::PointerDown(0, {50, 50}));
    // Takes the place of a release: hiding the object must restore the colour and clear the
    // pressed state, since no up is sent.
    image->gameObject()->SetActive(false);
    EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 1, 1}));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Buttons, AButtonUnderADraggedPanelLetsGoAndDoesNotClick) {
    // Handles drags but no presses, so the press goes to the button and the drag to the panel
    // above it in the tree.
    struct Scroller : Component, IDragHandler {
        int drags = 0;
        void OnDrag(PointerEventData&) override { ++drags; }
    };
    Image* panel = Box("Panel", canvas, {0, 0, 400, 400});
    auto* scroller = panel->gameObject()->AddComponent<Scroller>();
    Image* image = Box("Slot", panel->gameObject(), {0, 0, 100, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    button->SetPressedTint(Color{0.5f, 0.5f, 0.5f, 1});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Send(InputEvent::PointerDown(0, {50, 50}));
    EXPECT_TRUE(button->IsPressed());
    // Still inside the slot, which reaches up to 100, so it is the drag and not leaving the button
    // that ends the press.
    Send(InputEvent::PointerMove(0, {50, 90}));
    EXPECT_FALSE(button->IsPressed()) << "the panel took the drag";
    // Back over the button at the point of the press, which would be a click had there been no
    // drag.
    Send(InputEvent::PointerUp(0, {50, 50}));
    EXPECT_EQ(clicks, 0);
    // Only one move was sent; the release at a different point brings the second drag call.
    EXPECT_EQ(scroller->drags, 2);
}

// ---- Selection ----------------------------------------------------------------------------

struct Focus : Component, ISelectHandler, IDeselectHandler {
    // Has to be set before the object is selected, because both handlers write through it without
    // a check.
    Journal* journal = nullptr;
    void OnSelect() override { journal->push_back(gameObject()->Name() + ":select"); }
    void OnDeselect() override { journal->push_back(gameObject()->Name() + ":deselect"); }
};

using Selection = UiFixture;

TEST_F(Selection, APressOutsideTheSelectedObjectDeselectsItAndOneInsideDoesNot) {
    Image* field = Box("Field", canvas, {0, 0, 200, 50});
    field->gameObject()->AddComponent<Focus>()->journal = &journal;
    Box("Inner", field->gameObject(), {10, 10, 20, 20});
    Box("Elsewhere", canvas, {300, 300, 50, 50});
    events.SetSelected(field->gameObject());
    // Lands on Inner, a child of the selected field, and a press on a descendant counts as inside.
    Tap({15, 15});
    EXPECT_EQ(events.Selected(), field->gameObject());
    Tap({310, 310});
    EXPECT_EQ(events.Selected(), nullptr);
    // One entry of each kind, so the tap inside did not deselect the field and select it again.
    EXPECT_EQ(journal, (Journal{"Field:select", "Field:deselect"}));
    // Selected anew to test a press that hits no object at all, which has to clear the selection
    // too.
    events.SetSelected(field->gameObject());
    Tap({700, 1200}); // empty screen
    EXPECT_EQ(events.Selected(), nullptr);
}

} // namespace
