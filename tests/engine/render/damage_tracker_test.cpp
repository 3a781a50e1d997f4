// What the damage tracker marks dirty between two draw lists: hand-made lists for each kind of
// change, and random edits checked against the rule itself (a pixel outside the damage is
// covered by the same commands in the same order in both lists).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/render/damage_tracker.h"

using namespace engine;

namespace damage_tracker_test {

constexpr int kWidth = 720, kHeight = 1280;

SpritePtr MakeSprite(const char* path) { return std::make_shared<const Sprite>(path, SpriteArt{PixelImage(4, 4, {255, 255, 255, 255}), 100, {0.5f, 0.5f}, {}}, false); }

// Shared by all lists, so scenes built separately refer to the same sprites. Their pixels are
// alike; the path tells them apart.
const SpritePtr kA = MakeSprite("Test/a"), kB = MakeSprite("Test/b");

// The corners run around the rectangle from its minimum, and the texture coordinates follow them.
// One colour goes to all four vertices.
void AddRect(DrawList& list, const SpritePtr& sprite, Rect r, Color colour = Color::White()) {
    list.AddQuad({sprite, {}}, {Vertex{r.Min(), colour, {0, 0}}, Vertex{{r.x + r.width, r.y}, colour, {1, 0}}, Vertex{r.Max(), colour, {1, 1}},
                                Vertex{{r.x, r.y + r.height}, colour, {0, 1}}});
}

// The screen, a panel, an icon, what `beforeLabel` adds and a label.
DrawList Scene(const std::function<void(DrawList&)>& beforeLabel = nullptr, Rect icon = {100, 100, 40, 40}, const char* label = "label") {
    DrawList list;
    list.AddClear(Color::Black());
    AddRect(list, kA, {0, 0, 720, 1280});
    AddRect(list, kB, {50, 60, 300, 200});
    AddRect(list, kA, icon);
    // Added ahead of the label, so the label's place in the list shifts although its content stays
    // the same.
    if (beforeLabel) beforeLabel(list);
    // The quad's size is fixed and does not follow the text, so a changed label differs in its
    // text alone.
    list.AddQuad({nullptr, TextRun{label, 20, FontStyle::Normal}}, {Vertex{{400, 500}, {}, {0, 0}}, Vertex{{460, 500}, {}, {1, 0}},
                                                                     Vertex{{460, 520}, {}, {1, 1}}, Vertex{{400, 520}, {}, {0, 1}}});
    return list;
}

// Adds up how much of the rectangle each area covers. A 30 x 30 rectangle split between two areas
// counts 450 + 450 = 900 and is covered; if areas overlapped, shared pixels would count twice and
// could hide a gap.
bool Covered(const DamageTracker::Damage& damage, PixelRect r) {
    if (damage.whole) return true;
    long long inside = 0;
    for (const PixelRect& area : damage.areas) inside += area.Intersect(r).Area();
    return inside >= r.Area(); // areas are disjoint
}
bool Dirty(const DamageTracker::Damage& damage, int x, int y) { return Covered(damage, {x, y, x + 1, y + 1}) && (damage.whole || !damage.areas.empty()); }

TEST(DamageTracker, TheFirstFrameAndAnUntrustedOneAreWholeAnUnchangedOneIsClean) {
    DamageTracker tracker(kWidth, kHeight);
    // There is no earlier list to compare with, so the whole screen is due.
    EXPECT_TRUE(tracker.Track(Scene()).whole);
    const DamageTracker::Damage& same = tracker.Track(Scene());
    EXPECT_FALSE(same.whole);
    EXPECT_TRUE(same.areas.empty());
    tracker.Invalidate();
    // The list is unchanged, but Invalidate has dropped the trust in what is on screen. This call
    // also sets the list that the next one is compared with.
    EXPECT_TRUE(tracker.Track(Scene()).whole);
    tracker.Resize(kWidth, kHeight); // the same size: nothing to redraw
    EXPECT_TRUE(tracker.Track(Scene()).areas.empty());
    tracker.Resize(1280, 720);
    EXPECT_TRUE(tracker.Track(Scene()).whole);
}

TEST(DamageTracker, EachKindOfChangeDirtiesWhereItDrawsAndNothingFar) {
    const auto square = [](Color colour, const SpritePtr& sprite) {
        return [colour, sprite](DrawList& l) { AddRect(l, sprite, {200, 700, 30, 30}, colour); };
    };
    const DrawList withSquare = Scene(square(Color::White(), kA));
    struct Case {
        const char* name;
        DrawList before, after;
        PixelRect dirty; // must be drawn again (old and new place)
    };
    // A move must dirty both places: the icon goes from x 100..140, y 100..140 to x 130..170, y
    // 110..150, which together span {100, 100, 170, 150}. In the clip case the quad is the same,
    // but the pixels outside the clip lose it, so the full square is due.
    const Case cases[] = {
        {"a moved sprite", Scene(), Scene(nullptr, {130, 110, 40, 40}), {100, 100, 170, 150}},
        {"a tinted sprite", withSquare, Scene(square({1, 0, 0, 1}, kA)), {200, 700, 230, 730}},
        {"another texture", withSquare, Scene(square(Color::White(), kB)), {200, 700, 230, 730}},
        {"a clip changed", withSquare,
         Scene([](DrawList& l) {
             l.PushClip({210, 705, 10, 10});
             AddRect(l, kA, {200, 700, 30, 30});
             l.PopClip();
         }),
         {200, 700, 230, 730}},
        {"a text changed", withSquare, Scene(square(Color::White(), kA), {100, 100, 40, 40}, "label!"), {400, 500, 460, 520}},
        {"a sprite added", Scene(), withSquare, {200, 700, 230, 730}},
        {"a sprite removed", withSquare, Scene(), {200, 700, 230, 730}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageTracker tracker(kWidth, kHeight);
        tracker.Track(c.before);
        const DamageTracker::Damage& damage = tracker.Track(c.after);
        ASSERT_FALSE(damage.whole);
        EXPECT_TRUE(Covered(damage, c.dirty));
        EXPECT_FALSE(Dirty(damage, 600, 900)) << "far from every change";
        long long area = 0;
        for (const PixelRect& r : damage.areas) area += r.Area();
        // 40000 pixels of the screen's 921600: well above the largest change here, 70 x 50 = 3500,
        // yet far too little for a tracker that marks everything.
        EXPECT_LT(area, 200 * 200) << "about the changed command only";
    }
}

TEST(DamageTracker, TwoOverlappingCommandsSwappedAreCaught) {
    DamageTracker tracker(kWidth, kHeight);
    tracker.Track(Scene([](DrawList& l) {
        AddRect(l, kA, {200, 700, 60, 60});
        AddRect(l, kB, {230, 730, 60, 60});
    }));
    // Both lists hold the same two commands, so comparing them without their order would find no
    // change. Only where the rectangles overlap can the picture differ.
    const DamageTracker::Damage& damage = tracker.Track(Scene([](DrawList& l) {
        AddRect(l, kB, {230, 730, 60, 60});
        AddRect(l, kA, {200, 700, 60, 60});
    }));
    ASSERT_FALSE(damage.whole);
    EXPECT_TRUE(Covered(damage, {230, 730, 260, 760})) << "their overlap";
    EXPECT_FALSE(Dirty(damage, 100, 900));
}

TEST(DamageTracker, ManyChangesDrawTheWholeScreen) {
    DamageTracker tracker(kWidth, kHeight);
    // 84 separate squares, all of which move by the shift. Together they cover about a third of
    // the screen, yet the tracker is expected to give up on parts and ask for the whole.
    const auto grid = [](float shift) {
        DrawList l;
        l.AddClear(Color::Black());
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 7; ++x) AddRect(l, kA, {x * 100 + shift, y * 100.0f, 60, 60});
        return l;
    };
    tracker.Track(grid(0));
    EXPECT_TRUE(tracker.Track(grid(3)).whole);
}

// Random frames of overlapping rectangles, random edits (moves, recolours, swaps, insertions,
// removals); at every pixel of a coarse grid outside the damage, the commands covering it must
// be the same in the same order in both lists.
TEST(DamageTracker, APixelOutsideTheDamageIsCoveredByTheSameCommandsInTheSameOrder) {
    // A fixed seed repeats the same rounds on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 random(20261225);
    struct Item {
        Rect r;
        int sprite;
        float tint;
        // Lets two lists of covering items be compared element by element, which checks their
        // order as well.
        bool operator==(const Item&) const = default;
    };
    const auto build = [](const std::vector<Item>& items) {
        DrawList l;
        l.AddClear(Color::Black());
        // The tint travels in the green channel, so a recoloured item differs in its vertices and
        // nowhere else.
        for (const Item& i : items) AddRect(l, i.sprite ? kB : kA, i.r, {1, i.tint, 1, 1});
        return l;
    };
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Items may reach past the screen: x up to 680 plus a width up to 120 ends at 800, beyond 720.
    // Braces evaluate their entries from left to right, so the random draws keep a fixed order.
    const auto item = [&] {
        return Item{{static_cast<float>(uniform(0, 680)), static_cast<float>(uniform(0, 1240)), static_cast<float>(uniform(4, 120)),
                     static_cast<float>(uniform(4, 120))},
                    uniform(0, 1), static_cast<float>(uniform(0, 3)) / 3};
    };
    int partial = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<Item> before(static_cast<std::size_t>(uniform(1, 80)));
        for (Item& i : before) i = item();
        std::vector<Item> after = before;
        for (int edits = uniform(0, 6); edits > 0; --edits) {
            // The list is never empty, because a removal below keeps the last item; otherwise the
            // upper bound would be -1.
            const auto at = static_cast<std::size_t>(uniform(0, static_cast<int>(after.size()) - 1));
            switch (uniform(0, 4)) {
            case 0: after[at].r.x += static_cast<float>(uniform(-20, 20)); break;
            case 1: after[at].tint = 1 - after[at].tint; break;
            // The second position may equal the first, and then this edit changes nothing.
            case 2: std::swap(after[at], after[static_cast<std::size_t>(uniform(0, static_cast<int>(after.size()) - 1))]); break;
            case 3: after.insert(after.begin() + static_cast<std::ptrdiff_t>(at), item()); break;
            default:
                if (after.size() > 1) after.erase(after.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        DamageTracker tracker(kWidth, kHeight);
        tracker.Track(build(before));
        const DamageTracker::Damage& damage = tracker.Track(build(after));
        // With the whole screen dirty there is no pixel outside the damage to check.
        if (damage.whole) continue;
        ++partial;
        for (int y = 0; y < kHeight; y += 7)
            for (int x = 0; x < kWidth; x += 7) {
                // A dirty pixel is drawn again, so what covered it before does not matter.
                if (Dirty(damage, x, y)) continue;
                const auto covering = [&](const std::vector<Item>& items) {
                    std::vector<Item> out;
                    // Each item counts one pixel beyond its edges: x 100 with width 40 covers 99
                    // to 140. The damage must therefore include that border around a change too.
                    for (const Item& i : items)
                        if (x >= i.r.x - 1 && x < i.r.x + i.r.width + 1 && y >= i.r.y - 1 && y < i.r.y + i.r.height + 1) out.push_back(i);
                    return out;
                };
                ASSERT_EQ(covering(before), covering(after)) << "round " << round << " pixel " << x << ", " << y;
            }
    }
    // Guards against a tracker that passes by calling nearly every frame whole, since such rounds
    // skip the pixel check.
    EXPECT_GT(partial, 100) << "most small edits are drawn in parts";
}

} // namespace damage_tracker_test
