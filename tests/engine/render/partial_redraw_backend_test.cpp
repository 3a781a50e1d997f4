// The SDL backend draws only the changed areas of a frame: a small marker moves over a larger
// command, so the area drawn again cuts that command. Whatever way the command is drawn (copied,
// pre-scaled, scaled, turned, flipped, tinted, added, by triangles, from a mesh picture, as a
// fill), the screen must equal one drawn whole from the same lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/backend/sdl/font_locator.h"
#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/render/draw_list.h"
#include "software_screen.h"

using namespace engine;
using engine::testing::PatternSprite;
using engine::testing::SoftwareScreen;

namespace partial_redraw_backend_test {

std::array<Vertex, 4> Corners(Rect r, Color colour = Color::White(), float degrees = 0, bool flipX = false) {
    const Vec2 c = r.Center();
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    const Vec2 half[4] = {{-r.width / 2, -r.height / 2}, {r.width / 2, -r.height / 2}, {r.width / 2, r.height / 2}, {-r.width / 2, r.height / 2}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Vertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 u = flipX ? Vec2{1 - uv[i].x, uv[i].y} : uv[i];
        corners[i] = {{c.x + half[i].x * cs - half[i].y * sn, c.y + half[i].x * sn + half[i].y * cs}, colour, u};
    }
    return corners;
}

// A fan of triangles around a centre; vertex colours of their own make it go through the
// renderer's triangles, one colour lets the backend picture it.
void AddFan(DrawList& list, const SpritePtr& sprite, bool oneColour) {
    std::vector<Vertex> vertices{{{200, 300}, Color::White(), {0.5f, 0.5f}}};
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        const Color colour = oneColour ? Color::White() : Color{1, 0.5f + 0.07f * static_cast<float>(i), 0.8f, 0.9f};
        vertices.push_back({{200 + 130 * std::cos(a), 300 + 110 * std::sin(a)}, colour, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
        if (i > 0) indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
    }
    list.AddMesh(DrawTexture{sprite, std::nullopt}, vertices, indices);
}

// Two stretched panels side by side in one mesh, as a sliced window has them; per-corner
// colours keep the backend from picturing it.
void AddPanels(DrawList& list, const SpritePtr& sprite) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int p = 0; p < 2; ++p) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float x0 = 101.4f + 95.0f * static_cast<float>(p), u0 = 0.5f * static_cast<float>(p);
        const Color colour{1, 1, 0.9f + 0.1f * static_cast<float>(p), 1};
        for (const Vertex& v : Corners({x0, 202.2f, 95, 150}, colour)) vertices.push_back({v.position, colour, {u0 + v.uv.x * 0.5f, v.uv.y}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    list.AddMesh(DrawTexture{sprite, std::nullopt}, vertices, indices);
}

// A line of text at the size it is rasterised at.
void AddText(DrawList& list) {
    static const TextRun run{"Partial 123 drawn", 28, FontStyle::Normal};
    static const Vec2 size = [] {
        SdlFonts fonts(FontLocator::Locate(std::nullopt, std::nullopt).Value());
        SDL_Surface* surface = fonts.Rasterise(run, 0x4a2e1a);
        const Vec2 s{static_cast<float>(surface ? surface->w : 0), static_cast<float>(surface ? surface->h : 0)};
        SDL_FreeSurface(surface);
        return s;
    }();
    list.AddQuad({nullptr, run}, Corners({101, 222, size.x, size.y}, Color::FromRgba(0x4a, 0x2e, 0x1a)));
}

struct Case {
    const char* name;
    std::function<void(DrawList&, const SpritePtr& translucent, const SpritePtr& opaque)> add;
};

const Rect kArea{101.3f, 202.6f, 190, 150};

const Case kCases[] = {
    {"a translucent sprite at its size", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners({101, 202, 86, 64})); }},
    {"an opaque sprite at its size", [](DrawList& l, const SpritePtr&, const SpritePtr& o) { l.AddQuad({o, {}}, Corners({101, 202, 86, 64})); }},
    {"a sprite pre-scaled", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners(kArea)); }},
    {"a sprite turned", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners(kArea, Color::White(), 17)); }},
    {"a sprite flipped", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners(kArea, Color::White(), 0, true)); }},
    {"a sprite tinted", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners(kArea, {1, 0.4f, 0.7f, 0.6f})); }},
    {"a sprite added", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { l.AddQuad({t, {}}, Corners(kArea), BlendMode::Additive); }},
    {"a mesh by triangles", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { AddFan(l, t, false); }},
    {"stretched panels by triangles", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { AddPanels(l, t); }},
    {"a mesh from its picture", [](DrawList& l, const SpritePtr& t, const SpritePtr&) { AddFan(l, t, true); }},
    {"a text", [](DrawList& l, const SpritePtr&, const SpritePtr&) { AddText(l); }},
    {"a translucent fill", [](DrawList& l, const SpritePtr&, const SpritePtr&) { l.AddQuad({}, Corners(kArea, {0.2f, 0.6f, 0.9f, 0.55f})); }},
    {"a fill turned", [](DrawList& l, const SpritePtr&, const SpritePtr&) { l.AddQuad({}, Corners(kArea, {0.9f, 0.6f, 0.2f, 0.7f}, 23)); }},
};

TEST(PartialRedrawBackend, ACommandCutByTheRedrawnAreaLooksAsDrawnWhole) {
    ASSERT_EQ(TTF_Init(), 0);
    const SpritePtr translucent = PatternSprite(86, 64, false), opaque = PatternSprite(86, 64, true), marker = PatternSprite(9, 9, true);
    for (const Case& c : kCases)
      for (float at : {104.f, 111.f, 128.f, 139.f, 150.f, 157.f})
      for (float wide : {9.f, 150.f}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(at) + " " + std::to_string(wide));
        SoftwareScreen parts(true), whole(false);
        ASSERT_TRUE(parts.Backend() && whole.Backend());
        // The marker sits on the command's edge and moves by a few pixels in the last frame.
        const auto frame = [&](float markerX) {
            DrawList list;
            list.AddClear(Color{0.3f, 0.35f, 0.4f, 1});
            c.add(list, translucent, opaque);
            list.AddQuad({marker, {}}, Corners({markerX - wide + 9, 240.5f, wide, 9}));
            return list;
        };
        const DrawList before = frame(at), after = frame(at + 3);
        // Two frames alike first: a mesh is pictured on the second.
        for (const DrawList* list : {&before, &before, &after}) {
            parts.Backend()->Render(*list);
            whole.Backend()->Render(*list);
        }
        ASSERT_FALSE(parts.Backend()->LastDamage().whole);
        EXPECT_EQ(engine::testing::DifferingPixels(*parts.Backend(), *whole.Backend()), 0);
    }
}

} // namespace partial_redraw_backend_test
