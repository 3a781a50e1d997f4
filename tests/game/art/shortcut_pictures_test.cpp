// The software renderer's shortcuts (copies for opaque sprites and fills, one-colour sprites as
// fills, translucent fills written into the screen, meshes drawn from their cached pictures,
// nothing drawn under a large opaque window) draw what the general blending path draws:
// "Main" with a popup over the battle and with menus open, photographed both ways, compared pixel
// by pixel. Both pictures are kept as PNGs (build folder, shortcut_*.png) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/pixel_image.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet.h"
#include "game/ui/e_menu.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

struct Difference {
    int largest = 0;           // the largest difference of one channel
    double shareOverTwo = 0;   // share of the pixels with a channel more than 2 apart
};

Difference Compare(const engine::PixelImage& a, const engine::PixelImage& b) {
    Difference d;
    if (a.Width() != b.Width() || a.Height() != b.Height()) return {255, 1};
    std::size_t over = 0;
    const std::size_t count = static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Rgba8 p = a.Data()[i], q = b.Data()[i];
        const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        d.largest = std::max(d.largest, most);
        if (most > 2) ++over;
    }
    d.shareOverTwo = static_cast<double>(over) / static_cast<double>(count);
    return d;
}

class ShortcutPicturesTest : public MainBattleTest {
protected:
    // The screen as it is now, with and without the shortcuts; both kept as PNGs.
    Difference PhotographBothWays(const std::string& name) {
        auto& backend = dynamic_cast<engine::SdlRenderBackend&>(Main().Renderer()->Backend());
        backend.SetShortcuts(false);
        Main().RenderFrame();
        engine::Result<engine::PixelImage> general = backend.ReadPixels();
        backend.SetShortcuts(true);
        // A mesh is pictured when it is seen again, painted over the next frames and drawn from
        // its picture after that: a second at rest.
        for (int frame = 0; frame < 60; ++frame) Main().RenderFrame();
        engine::Result<engine::PixelImage> shortcut = backend.ReadPixels();
        if (!general || !shortcut) return {255, 1};
        (void)engine::PngFile::Save(general.Value(), "shortcut_" + name + "_general.png");
        (void)engine::PngFile::Save(shortcut.Value(), "shortcut_" + name + "_fast.png");
        return Compare(general.Value(), shortcut.Value());
    }
};

TEST_F(ShortcutPicturesTest, APopupAndTheMenusLookTheSameEitherWay) {
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    ASSERT_TRUE(Main().Renderer());
    Save().Stage = 70;
    GameManager::instance()->InitContentsUnLock(70);
    RunFor(2);
    struct Shot {
        const char* name;
        void (*show)();
    };
    const Shot shots[] = {
        {"battle", [] {}},
        {"popup", [] { UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true); }},
        {"enchant", [] { UIManager::instance()->SelectMenu(static_cast<int>(eMenu::Enchant)); }},
        {"myroom", [] { UIManager::instance()->SelectMenu(static_cast<int>(eMenu::MyRoom)); }},
        {"shop", [] { UIManager::instance()->SelectMenu(static_cast<int>(eMenu::Shop)); }},
        // A large window over the battle: most of what lies below it is not drawn.
        {"pet book", [] { UIPet::Instance()->ShowPopup(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.show();
        RunFor(1);
        const Difference d = PhotographBothWays(shot.name);
        // Rounding of the integer blend may differ by one or two; edges of fills by a pixel.
        EXPECT_LT(d.shareOverTwo, 0.001) << "largest channel difference " << d.largest;
    }
}

}  // namespace
}  // namespace game::test
