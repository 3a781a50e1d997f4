// One software screen draws again only where the draw list changed, another draws every list
// whole; both are given the same lists from their first frame on. "Main" played frame by frame (the battle with its damage numbers, a popup opening
// and closing, a menu, the board and a drag on it) must look the same on both, pixel for pixel.
// The first differing pair is kept as PNGs (build folder, partial_redraw_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/backend/sdl/png_file.h"
#include "engine/input/input_event.h"
#include "engine/render/render_system.h"
#include "game/merge/board_save.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_manager.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "tests/engine/render/software_screen.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

using engine::testing::SoftwareScreen;

// Start loads the scene and creates both screens, then each call of Frame adds to the counters. A
// differing frame does not fail on the spot: the run goes on and the test judges the totals at the
// end, with the first difference kept as text.
class PartialRedrawTest : public MainBattleTest {
protected:
    // The screens are released before the base class takes its world down, the reverse of the
    // order in Start.
    void TearDown() override {
        _parts.reset();
        _whole.reset();
        MainBattleTest::TearDown();
    }

    // The scene is loaded with a headless screen because Frame takes the fonts for the draw list
    // from its renderer.
    void Start() {
        LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
        ASSERT_TRUE(Main().Renderer());
        // The flag selects drawing in parts. Both screens are created before the first frame, so
        // neither has a picture the other lacks.
        _parts = std::make_unique<SoftwareScreen>(true);
        _whole = std::make_unique<SoftwareScreen>(false);
        ASSERT_TRUE(_parts->Backend() && _whole->Backend());
    }

    // One frame: stepped, drawn on both screens, compared.
    void Frame(const char* phase) {
        // This is the base class's overload, which steps the world without drawing on the two
        // screens. The using declaration further down keeps it visible beside the overload
        // declared here.
        Frames(1);
        // The list is built once and given to both screens, so a differing pixel comes from the
        // drawing and not from the game having moved on.
        engine::RenderSystem::BuildDrawList(World(), Main().Renderer()->Backend().Fonts(), _list);
        _parts->Backend()->Render(_list);
        _whole->Backend()->Render(_list);
        ++_frames;
        if (!_parts->Backend()->LastDamage().whole) ++_partialFrames;
        engine::Result<engine::PixelImage> a = _parts->Backend()->ReadPixels(), b = _whole->Backend()->ReadPixels();
        ASSERT_TRUE(a && b);
        const std::size_t count = static_cast<std::size_t>(a.Value().Width()) * static_cast<std::size_t>(a.Value().Height());
        std::size_t differing = 0;
        // The box starts inside out, so the first differing pixel sets all four sides. The right
        // and bottom sides are exclusive: a lone pixel at (10, 20) gives (10, 20) - (11, 21).
        engine::PixelRect box{1 << 20, 1 << 20, -1, -1};
        for (std::size_t i = 0; i < count; ++i) {
            const engine::Rgba8 p = a.Value().Data()[i], q = b.Value().Data()[i];
            if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) continue;
            ++differing;
            // Pixels lie row by row: at a width of 100, index 250 is column 50 of row 2.
            const int x = static_cast<int>(i % static_cast<std::size_t>(a.Value().Width())), y = static_cast<int>(i / static_cast<std::size_t>(a.Value().Width()));
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
        if (differing == 0) return;
        // Every differing frame is counted, but only the first is described and saved, since later
        // ones may just carry the same wrong pixels along.
        if (++_differingFrames == 1) {
            _firstDifference = std::string(phase) + ", frame " + std::to_string(_frames) + ": " + std::to_string(differing) + " pixels in (" +
                               std::to_string(box.x0) + ", " + std::to_string(box.y0) + ") - (" + std::to_string(box.x1) + ", " +
                               std::to_string(box.y1) + ")";
            (void)engine::PngFile::Save(a.Value(), "partial_redraw_parts.png");
            (void)engine::PngFile::Save(b.Value(), "partial_redraw_whole.png");
        }
    }
    void Frames(const char* phase, int n) {
        for (int i = 0; i < n; ++i) Frame(phase);
    }
    // One event goes in per frame, so each step of a drag is drawn and compared by itself.
    void Pointer(const engine::InputEvent& event, const char* phase) {
        Main().Input().Enqueue(event);
        Frame(phase);
    }
    // Eight moves follow the press, at t = 1/8 up to 1, so the last one lies on the target before
    // the release. With press and release a drag takes 10 frames plus the hold, so the merge below
    // takes 20.
    void DragCells(int from, int to, int holdFrames) {
        const engine::Vec2 a = Cell(from), b = Cell(to);
        Pointer(engine::InputEvent::PointerDown(0, a), "drag");
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8;
            Pointer(engine::InputEvent::PointerMove(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}), "drag");
        }
        Frames("holding", holdFrames);
        Pointer(engine::InputEvent::PointerUp(0, b), "drop");
    }
    // Reads the cell's position from the live board, so the scene must be loaded first.
    static engine::Vec2 Cell(int n) { return MainBattleWorld::CentreOf(*MergeManager::instance()->Cells()[n].Get()->gameObject()); }
    using MainBattleTest::Frames;

    engine::DrawList _list;
    std::unique_ptr<SoftwareScreen> _parts, _whole;
    int _frames = 0, _partialFrames = 0, _differingFrames = 0;
    std::string _firstDifference;
};

TEST_F(PartialRedrawTest, MainDrawnInPartsLooksAsDrawnWhole) {
    Start();
    Frames("battle", 150);
    UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true);
    Frames("popup opening", 60);
    UICommonPopup::instance()->Close();
    Frames("popup closing", 60);
    UIManager::instance()->SelectMenu(static_cast<int>(eMenu::Enchant));
    Frames("enchant", 40);
    UIManager::instance()->SelectMenu(static_cast<int>(eMenu::Weapon));
    Frames("weapon", 20);
    // The two 4s in cells 0 and 1 provide the merge; the 6 in cell 2 has a 0 beside it in cell 3
    // and provides the move.
    ASSERT_TRUE(Save().Batch("test board", [] {
        BoardSave::WriteBoard(Save(), BoardSave::Board{4, 4, 6, 0, 0, 9});
        return true;
    }));
    // The board was written straight to the save, so the cells have to take it over before
    // anything can be dragged.
    MergeManager::instance()->RefreshCells();
    Frames("board", 20);
    DragCells(0, 1, 10); // a merge
    Frames("merged", 40);
    DragCells(2, 3, 20); // a move
    Frames("moved", 60);

    // The phases add up to 500 frames, so more than 250 of them must have been drawn in parts.
    EXPECT_EQ(_differingFrames, 0) << "first: " << _firstDifference;
    // Most frames were drawn in parts, or the comparison shows nothing.
    EXPECT_GT(_partialFrames, _frames / 2) << _partialFrames << " of " << _frames;
}

}  // namespace
}  // namespace game::test
