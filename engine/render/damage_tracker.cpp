/*
 * Compares a new draw list with the one tracked before and turns the differences into a few pixel
 * rectangles to repaint. Track hashes and bounds the commands, lets Match mark those both lists
 * share, collects the bounds of the rest and has Merge reduce them. AddDirty and DrawWhole then
 * extend that same result, so they belong after the Track of the frame they concern. Once the
 * damage is whole, the area list is empty and stays so until the next Track.
 */
#include "engine/render/damage_tracker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {

namespace {

// Past this many inserted and removed commands the screen has mostly changed: drawn whole.
constexpr int kMostEdits = 256;
// A few areas: each costs a walk of the list and a clip per command touching it.
constexpr std::size_t kMostAreas = 8;
// Two areas are drawn as one when their box wastes no more than this many pixels.
constexpr long long kMergeSlack = 64 * 64;
// Damage over this share of the screen is drawn whole (one walk instead of several).
constexpr double kWholeShare = 0.6;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }
std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A quick filter for SameCommand, which still decides when hashes agree. The offsets into the
// buffers are left out, so a command whose data merely moved within them can still match. Floats
// go in by their bits, so 0.0 and -0.0 hash differently and such a command counts as changed,
// which costs only extra repainting.
std::uint64_t HashOf(const DrawList& list, const DrawCommand& c) {
    std::uint64_t h = Mix(1469598103934665603ull, static_cast<std::uint64_t>(c.kind) << 8 | static_cast<std::uint64_t>(c.blend));
    if (c.clip) h = Mix(Mix(Mix(Mix(h, Bits(c.clip->x)), Bits(c.clip->y)), Bits(c.clip->width)), Bits(c.clip->height));
    if (c.kind == DrawCommand::Kind::Clear)
        return Mix(Mix(Mix(Mix(h, Bits(c.clearColor.r)), Bits(c.clearColor.g)), Bits(c.clearColor.b)), Bits(c.clearColor.a));
    if (c.texture.sprite) h = Mix(h, c.texture.sprite->Id());
    if (c.texture.text) h = Mix(Mix(Mix(h, std::hash<std::string>()(c.texture.text->utf8)), static_cast<std::uint64_t>(c.texture.text->pixelSize)),
                                static_cast<std::uint64_t>(c.texture.text->style));
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const Vertex& v = list.Vertices()[c.firstVertex + i];
        for (float f : {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y}) h = Mix(h, Bits(f));
    }
    for (std::uint32_t i = 0; i < c.indexCount; ++i) h = Mix(h, list.Indices()[c.firstIndex + i]);
    return h;
}

bool SameTexture(const DrawTexture& a, const DrawTexture& b) {
    if (static_cast<bool>(a.sprite) != static_cast<bool>(b.sprite) || (a.sprite && a.sprite->Id() != b.sprite->Id())) return false;
    return a.text == b.text;
}

bool SameVertex(const Vertex& a, const Vertex& b) { return a.position == b.position && a.color == b.color && a.uv == b.uv; }

bool SameCommand(const DrawList& la, const DrawCommand& a, const DrawList& lb, const DrawCommand& b) {
    if (a.kind != b.kind || a.clip != b.clip || a.blend != b.blend) return false;
    if (a.kind == DrawCommand::Kind::Clear) return a.clearColor == b.clearColor;
    // The counts must agree before the ranges are compared, because std::equal takes its second
    // range's length from the first.
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || !SameTexture(a.texture, b.texture)) return false;
    if (!std::equal(la.Vertices().begin() + a.firstVertex, la.Vertices().begin() + a.firstVertex + a.vertexCount,
                    lb.Vertices().begin() + b.firstVertex, SameVertex))
        return false;
    return std::equal(la.Indices().begin() + a.firstIndex, la.Indices().begin() + a.firstIndex + a.indexCount, lb.Indices().begin() + b.firstIndex);
}

} // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Rectangles without common pixels would give inverted corners; they become the one default
    // empty value instead.
    return r.IsEmpty() ? PixelRect{} : r;
}

PixelRect PixelRect::Union(const PixelRect& o) const {
    // An empty side is skipped, or its corners at 0,0 would stretch the box to the origin.
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void DamageTracker::Resize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    // The stored list and bounds belong to the old size; with this flag cleared, Track does not
    // compare against them.
    _valid = false;
}

// Gives the pixels a command may paint, cut to its clip and the screen. Too large a box only costs
// repainting, while one too small would leave stale pixels, so every rounding goes outwards.
PixelRect DamageTracker::BoundsOf(const DrawList& list, const DrawCommand& command) const {
    PixelRect bounds = Screen();
    if (command.clip) {
        // Whole pixels the clip touches, as the backends cut it.
        const Rect& c = *command.clip;
        bounds = bounds.Intersect({static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                                   static_cast<int>(std::ceil(c.x + c.width)), static_cast<int>(std::ceil(c.y + c.height))});
    }
    if (command.kind == DrawCommand::Kind::Clear) return bounds;
    if (command.vertexCount == 0) return {};
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const Vec2 p = list.Vertices()[command.firstVertex + i].position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // An infinite coordinate gives no usable box, so everything the clip lets through counts as
    // painted.
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return bounds;
    // A pixel more on every side: filtering and the backends' rounding of edges reach it.
    const auto clamp = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    // A span from 10.2 to 20.5 becomes 9 to 22, the maximum being exclusive.
    return bounds.Intersect({clamp(std::floor(minX)) - 1, clamp(std::floor(minY)) - 1, clamp(std::ceil(maxX)) + 1, clamp(std::ceil(maxY)) + 1});
}

// Needs the hashes of both lists filled in and both flag vectors sized to their lists, all false.
// When it returns false, some flags may already be set and mean nothing.
bool DamageTracker::Match(const DrawList& current, std::vector<bool>& keptBefore, std::vector<bool>& keptNow) const {
    const auto& a = _before.Commands();
    const auto& b = current.Commands();
    const auto same = [&](std::size_t i, std::size_t j) { return _hashesBefore[i] == _hashes[j] && SameCommand(_before, a[i], current, b[j]); };
    // The common start and end are kept as they are; the edit script covers what lies between.
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && same(start, start)) keptBefore[start] = keptNow[start] = true, ++start;
    std::size_t endA = a.size(), endB = b.size();
    while (endA > start && endB > start && same(endA - 1, endB - 1)) keptBefore[--endA] = keptNow[--endB] = true;
    const int n = static_cast<int>(endA - start), m = static_cast<int>(endB - start);
    // With one side used up, the rest is purely inserted or purely removed, so its length is the
    // number of edits.
    if (n == 0 || m == 0) return n + m <= kMostEdits;

    // Myers' greedy shortest edit script; trace[d] holds the furthest x per diagonal k in -d..d.
    const int most = std::min(n + m, kMostEdits);
    std::vector<std::vector<int>> trace;
    // Diagonals run from -most to most and each step also looks at both neighbours, hence one
    // spare slot at either end.
    std::vector<int> v(2 * static_cast<std::size_t>(most) + 3, 0);
    const int offset = most + 1;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            // x counts the old commands used up and y the new ones. Coming from diagonal k + 1
            // keeps x and inserts a new command; coming from k - 1 removes an old one. If only B
            // became X, n and m are 1 and the end is reached at d = 2: one removal, one insertion.
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1] : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(start + x, start + y)) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) found = d;
        }
        // Row d is saved because v is overwritten in the next rounds, and the way back needs each
        // earlier state.
        trace.emplace_back(v.begin() + offset - d, v.begin() + offset + d + 1);
    }
    // More edits than the limit: the caller then keeps the whole screen as damage.
    if (found < 0) return false;
    int x = n, y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& prev = trace[d - 1]; // diagonals -(d-1)..d-1 at index k + d - 1
        const int k = x - y;
        const auto at = [&](int diagonal) { return prev[diagonal + d - 1]; };
        // Repeats the choice of the forward pass on the saved row, which tells which edit led
        // here. The equal commands passed after that edit are marked as kept, then the edit itself
        // is stepped over.
        const int prevK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
        const int prevX = at(prevK), prevY = prevX - prevK;
        while (x > prevX && y > prevY) keptBefore[start + --x] = keptNow[start + --y] = true;
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) keptBefore[start + --x] = keptNow[start + --y] = true;
    return true;
}

// The returned reference is to the tracker's own damage, which the next Track overwrites and
// AddDirty and DrawWhole change.
const DamageTracker::Damage& DamageTracker::Track(const DrawList& current) {
    const auto& commands = current.Commands();
    _hashes.resize(commands.size());
    _bounds.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        _hashes[i] = HashOf(current, commands[i]);
        _bounds[i] = BoundsOf(current, commands[i]);
    }
    // The whole screen is the default; it stands for an invalidated tracker and for lists too
    // different to match.
    _damage.whole = true;
    _damage.areas.clear();
    if (_valid) {
        std::vector<bool> keptBefore(_before.Commands().size(), false), keptNow(commands.size(), false);
        if (Match(current, keptBefore, keptNow)) {
            _damage.whole = false;
            // Lost commands dirty where they were and new ones where they are, so a moved command
            // repaints both places.
            for (std::size_t i = 0; i < keptBefore.size(); ++i)
                if (!keptBefore[i] && !_boundsBefore[i].IsEmpty()) _damage.areas.push_back(_boundsBefore[i]);
            for (std::size_t i = 0; i < keptNow.size(); ++i)
                if (!keptNow[i] && !_bounds[i].IsEmpty()) _damage.areas.push_back(_bounds[i]);
            Merge();
        }
    }
    _valid = true;
    // Stored only after Match has read the previous list, hashes and bounds.
    _before = current;
    _hashesBefore = _hashes;
    _boundsBefore = _bounds;
    return _damage;
}

void DamageTracker::AddDirty(const PixelRect& area) {
    const PixelRect cut = area.Intersect(Screen());
    if (_damage.whole || cut.IsEmpty()) return;
    _damage.areas.push_back(cut);
    Merge();
}

// The indices must be valid for the last tracked list. Adding one command's bounds can make an
// area cut another command, so the search starts over after each addition; areas only grow within
// the screen, so it ends.
void DamageTracker::DrawWhole(const std::vector<std::size_t>& commands) {
    for (bool grew = true; grew && !_damage.whole;) {
        grew = false;
        for (std::size_t i : commands) {
            const PixelRect& bounds = _bounds[i];
            // Area 0,0-10,10 meets bounds 5,5-20,20 without holding them; adding the bounds lets
            // Merge join both into 0,0-20,20.
            const auto cuts = [&](const PixelRect& area) { return area.Meets(bounds) && !(area.Union(bounds) == area); };
            if (std::any_of(_damage.areas.begin(), _damage.areas.end(), cuts)) {
                AddDirty(bounds);
                grew = true;
                break;
            }
        }
    }
}

// Leaves the areas disjoint and at most kMostAreas of them, or declares the screen whole. Two
// 100x100 areas with a gap of 100 between them stay apart: their box has 30000 pixels, above 20000
// + 4096.
void DamageTracker::Merge() {
    std::vector<PixelRect>& areas = _damage.areas;
    // Joins areas that overlap or whose common box wastes little, until none does.
    const auto joinable = [](const PixelRect& p, const PixelRect& q) { return p.Meets(q) || p.Union(q).Area() <= p.Area() + q.Area() + kMergeSlack; };
    // Each join starts the scan again, as the larger box may now reach areas already passed over.
    // Every round removes one area, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (joinable(areas[i], areas[j])) {
                    areas[i] = areas[i].Union(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
        if (!joined && areas.size() > kMostAreas) {
            // Too many: the pair whose box adds the fewest pixels becomes one.
            std::size_t bestI = 0, bestJ = 1;
            long long best = std::numeric_limits<long long>::max();
            for (std::size_t i = 0; i < areas.size(); ++i)
                for (std::size_t j = i + 1; j < areas.size(); ++j) {
                    const long long waste = areas[i].Union(areas[j]).Area() - areas[i].Area() - areas[j].Area();
                    if (waste < best) best = waste, bestI = i, bestJ = j;
                }
            areas[bestI] = areas[bestI].Union(areas[bestJ]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
            // The forced box may overlap others, so the normal joining has to run again.
            joined = true;
        }
    }
    // The areas no longer overlap here, so the sum counts no pixel twice. On a 1000x500 screen,
    // more than 300000 pixels make the damage whole.
    long long total = 0;
    for (const PixelRect& r : areas) total += r.Area();
    if (static_cast<double>(total) > kWholeShare * static_cast<double>(Screen().Area())) {
        _damage.whole = true;
        areas.clear();
    }
}

} // namespace engine
