// Blended copies at their own size are written into the software screen by the backend itself;
// the screen must be the one SDL's own copies draw (shortcuts off), byte for byte.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <string>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/render/draw_list.h"
#include "software_screen.h"

using namespace engine;
using engine::testing::PatternSprite;
using engine::testing::SoftwareScreen;

namespace direct_blend_backend_test {

// Corners run clockwise from the top-left, with u and v going from 0 to 1 across the rectangle, so
// the whole picture is shown unturned and unmirrored. One colour on all four corners keeps the
// quad free of gradients.
std::array<Vertex, 4> Box(Rect r, Color colour = Color::White()) {
    return {Vertex{{r.x, r.y}, colour, {0, 0}}, Vertex{{r.x + r.width, r.y}, colour, {1, 0}},
            Vertex{{r.x + r.width, r.y + r.height}, colour, {1, 1}}, Vertex{{r.x, r.y + r.height}, colour, {0, 1}}};
}

// Each case appends its own quads through `add`, after the shared backdrop is already in the list.
struct DirectCase {
    const char* name;
    std::function<void(DrawList&, const SpritePtr&)> add;
};

// Both screens receive the same list in every case and differ only in SetShortcuts(false) on the
// second, so a differing pixel comes from the shortcuts.
TEST(DirectBlendBackend, CopiesAtTheirSizeMatchTheRenderersOwn) {
    ASSERT_EQ(TTF_Init(), 0);
    const SpritePtr ground = PatternSprite(300, 260, true), sprite = PatternSprite(87, 63, false);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Boxes of 87 x 63 match the sprite and need no scaling, while the 131 x 95 box forces a
    // scaled copy first.
    const DirectCase cases[] = {
        {"translucent", [](DrawList& l, const SpritePtr& s) { l.AddQuad({s, {}}, Box({120, 140, 87, 63})); }},
        {"tinted", [](DrawList& l, const SpritePtr& s) { l.AddQuad({s, {}}, Box({121, 141, 87, 63}, {1, 0.3f, 0.65f, 1})); }},
        {"faded", [](DrawList& l, const SpritePtr& s) { l.AddQuad({s, {}}, Box({119, 139, 87, 63}, {1, 1, 1, 0.45f})); }},
        {"tinted and faded", [](DrawList& l, const SpritePtr& s) { l.AddQuad({s, {}}, Box({123, 145, 87, 63}, {0.2f, 0.9f, 0.5f, 0.7f})); }},
        {"pre-scaled", [](DrawList& l, const SpritePtr& s) { l.AddQuad({s, {}}, Box({110, 130, 131, 95}, {1, 1, 1, 0.8f})); }},
        {"clipped on every side", [](DrawList& l, const SpritePtr& s) {
             // The clip spans x 140.5 to 181.5 and y 150.2 to 183.2, inside a box reaching from
             // (120, 140) to (207, 203), so all four edges cut the picture. The fractions also
             // make both paths round the clip alike.
             l.PushClip({140.5f, 150.2f, 41, 33});
             l.AddQuad({s, {}}, Box({120, 140, 87, 63}, {0.9f, 0.8f, 1, 0.9f}));
             l.PopClip();
         }},
        {"past the screen's corners", [w, h](DrawList& l, const SpritePtr& s) {
             // Here 40 columns and 30 rows fall off the top-left; the next quad keeps just 50 x 20
             // pixels at the bottom-right.
             l.AddQuad({s, {}}, Box({-40, -30, 87, 63}));
             l.AddQuad({s, {}}, Box({w - 50, h - 20, 87, 63}, {1, 1, 1, 0.6f}));
         }},
        {"a text", [](DrawList& l, const SpritePtr&) {
             static const TextRun run{"Blit 0123 odd", 27, FontStyle::Normal};
             const Color colour = Color::FromRgba(0x4c, 0x33, 0x19, 0xC0);
             SdlFonts fonts(FontLocator::Locate(std::nullopt, std::nullopt).Value());
             // Rasterised here just to learn the run's size, so that the quad below shows the text
             // unscaled. The colour is the same 4c3319 as the quad's, without its alpha.
             SDL_Surface* surface = fonts.Rasterise(run, 0x4c3319);
             ASSERT_NE(surface, nullptr);
             l.AddQuad({nullptr, run}, Box({130, 150, static_cast<float>(surface->w), static_cast<float>(surface->h)}, colour));
             SDL_FreeSurface(surface);
         }},
    };
    for (const DirectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New screens for each case keep pixels and cached textures of one case out of the next.
        SoftwareScreen own(false), sdl(false);
        ASSERT_TRUE(own.Backend() && sdl.Backend());
        sdl.Backend()->SetShortcuts(false);
        DrawList list;
        list.AddClear(Color{0.1f, 0.2f, 0.3f, 1});
        // The three overlapping backdrops lie under the places the cases draw to, the corners
        // included, so blending meets a varied destination instead of the flat clear colour.
        list.AddQuad({ground, {}}, Box({60, 80, 300, 260}));
        list.AddQuad({ground, {}}, Box({0, 0, 300, 260}));
        list.AddQuad({ground, {}}, Box({w - 300, h - 260, 300, 260}));
        c.add(list, sprite);
        own.Backend()->Render(list);
        sdl.Backend()->Render(list);
        EXPECT_EQ(engine::testing::DifferingPixels(*own.Backend(), *sdl.Backend()), 0);
    }
}

} // namespace direct_blend_backend_test
