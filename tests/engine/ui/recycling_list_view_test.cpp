/*
 * Drives a recycling list of item rows through its public calls and through played pointer and
 * wheel input, then checks which rows are in view and what they drew. The fixture registers a row
 * template whose four buttons record the item they stand for, and builds a 400-point-high viewport
 * over 100-point rows, so offsets convert to row numbers by hand. The list calls Reload on a row
 * object to give it an index, and Shown reads the result back.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/recycling_list_view.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr int kSlots = 4;

// A row of four slots, each a button; it remembers which items it was last asked to draw.
class SlotRow : public Component, public IRecyclingListRow {
public:
    int index = -1;
    int reloads = 0;
    std::vector<int> items;
    // The item numbers follow from the row index alone: row 3 gives 3 * 4 + 0 to 3, so 12 to 15.
    // The row knows no item total, so for 30 items the last row, 7, still lists 28 to 31.
    void Reload(RecyclingListView& /*view*/, int row) override {
        index = row;
        ++reloads;
        items.clear();
        for (int slot = 0; slot < kSlots; ++slot) items.push_back(row * kSlots + slot);
    }
};

struct ListView : UiFixture {
    // Static because the template's listeners capture only the row and slot, not the fixture; the
    // constructor therefore empties it so clicks from an earlier test do not carry over.
    static inline std::vector<int> clicked;
    RecyclingListView* list = nullptr;

    ListView() {
        clicked.clear();
        Templates::Register("Test/SlotRow", [](GameObject& root) {
            auto* row = root.AddComponent<SlotRow>();
            for (int slot = 0; slot < kSlots; ++slot) {
                GameObject* child = GameObject::Create("Slot" + std::to_string(slot), &root);
                RectTransform* rect = RectTransform::Ensure(child);
                rect->SetAnchors({0.25f * float(slot), 0}, {0.25f * float(slot + 1), 1});
                rect->SetSizeDelta({0, 0});
                child->AddComponent<Image>();
                Handle<SlotRow> owner(row);
                // The item is looked up when the click happens, not when the button is built, so a
                // reused row reports what it shows now. The lookup needs Reload to have filled
                // items first.
                child->AddComponent<Button>()->OnClick().AddListener(
                    [owner, slot] { clicked.push_back(owner->items[static_cast<std::size_t>(slot)]); });
            }
        });
        // A 400 x 400 viewport at (100, 400); rows of 100.
        Image* viewport = Box("List", canvas, {100, 400, 400, 400});
        viewport->gameObject()->AddComponent<RectMask2D>();
        list = viewport->gameObject()->AddComponent<RecyclingListView>();
        list->SetRowHeight(100);
        list->SetRowTemplate("Test/SlotRow");
    }
    ~ListView() override { Templates::ClearRegistry(); }

    std::map<int, std::vector<int>> Shown() const {
        std::map<int, std::vector<int>> shown;
        list->ForEachShownRow([&](GameObject& row, int index) {
            EXPECT_EQ(row.GetComponent<SlotRow>()->index, index) << "each shown row drew its own index";
            shown[index] = row.GetComponent<SlotRow>()->items;
        });
        return shown;
    }
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (const auto& [index, items] : Shown()) indices.push_back(index);
        return indices;
    }
};

TEST_F(ListView, RowsForItemsRoundsUpToWholeRows) {
    EXPECT_EQ(RecyclingListView::RowsForItems(0, 4), 0);
    EXPECT_EQ(RecyclingListView::RowsForItems(8, 4), 2);
    EXPECT_EQ(RecyclingListView::RowsForItems(9, 4), 3);
}

TEST_F(ListView, ShowsOnlyTheRowsInTheViewportAndHandsEachItsIndex) {
    list->SetRowCount(RecyclingListView::RowsForItems(30, kSlots)); // 8 rows
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Shown()[3], (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(list->RowObjectCount(), 4u);

    // The view covers 150 to 550 of the content and touches rows 1 (100 to 200) through 5 (500 to
    // 600), one more than at offset 0, where row edges meet the viewport edges.
    list->SetScrollOffset(150);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Shown()[5], (std::vector<int>{20, 21, 22, 23}));

    list->SetScrollOffset(10000);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 400) << "clamped: 8 rows of 100 in a 400 viewport";
    EXPECT_EQ(ShownIndices(), (std::vector<int>{4, 5, 6, 7}));
    list->ScrollToTop();
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListView, ScrollingThroughALongListRecyclesAFewRowObjects) {
    list->SetRowCount(1000);
    std::size_t reloads = 0;
    // A step of 37 is shorter than a row, so no row is jumped over on the way to 1000 * 100 - 400
    // = 99600. A 400-point view touches at most five rows, hence the limit on row objects below.
    for (float offset = 0; offset <= list->MaxScrollOffset(); offset += 37) {
        list->SetScrollOffset(offset);
        const std::vector<int> shown = ShownIndices();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), static_cast<int>(offset / 100));
    }
    for (std::size_t i = 0; i < list->Content()->ChildCount(); ++i)
        reloads += static_cast<std::size_t>(list->Content()->Child(i)->GetComponent<SlotRow>()->reloads);
    EXPECT_LE(list->RowObjectCount(), 5u);
    EXPECT_EQ(list->Content()->ChildCount(), list->RowObjectCount());
    EXPECT_GE(reloads, 1000u) << "every row was drawn on its way through";
    EXPECT_LT(reloads, 1100u) << "a row still in view is not drawn again";
}

TEST_F(ListView, DraggingScrollsWithClampingAndATapStillReachesTheSlot) {
    list->SetRowCount(8);
    Drag({{300, 500}, {300, 560}, {300, 750}}); // finger up 250: content follows
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 250);
    EXPECT_TRUE(clicked.empty()) << "a drag is no tap";
    // 250 + 700 would be 950 but stops at 400, and the next gesture's 400 - 600 stops at 0. The
    // finger leaves the viewport, which spans 400 to 800 in y, and the drag goes on.
    Drag({{300, 500}, {300, 900}, {300, 1200}});
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 400);
    Drag({{300, 700}, {300, 100}});
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);

    Tap({450, 750}); // top row, last slot
    EXPECT_EQ(clicked, (std::vector<int>{3}));
    list->SetScrollOffset(250); // row 2 now spans 750..850 on screen, its lower half in view
    Tap({150, 760});
    EXPECT_EQ(clicked.back(), 8) << "row 2 (items 8..11) is at the top, half scrolled out";
}

TEST_F(ListView, TheMouseWheelScrollsARowPerNotch) {
    list->SetRowCount(8);
    Send(InputEvent::Scroll({300, 600}, {0, -2}));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200);
    Send(InputEvent::Scroll({300, 600}, {0, 5}));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(ListView, ChangingTheRowCountRedrawsShownRowsAndHidesExtraOnes) {
    list->SetRowCount(8);
    list->SetScrollOffset(400);
    // Two rows are 200 high, less than the viewport, so the largest offset drops to 0 and the old
    // 400 is pulled back.
    list->SetRowCount(2);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1}));
    std::size_t active = 0;
    // Row objects that are no longer needed stay as inactive children, so the active flags are
    // summed instead of counting children.
    for (std::size_t i = 0; i < list->Content()->ChildCount(); ++i) active += list->Content()->Child(i)->ActiveSelf();
    EXPECT_EQ(active, 2u);

    const int before = list->Content()->Child(0)->GetComponent<SlotRow>()->reloads;
    list->RefreshRows();
    EXPECT_EQ(list->Content()->Child(0)->GetComponent<SlotRow>()->reloads, before + 1);
}

} // namespace
