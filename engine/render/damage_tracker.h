#pragma once
// Which part of the screen a draw list can paint differently from the list drawn before it.
// The two lists are matched as a common subsequence of equal commands (same texture, vertices,
// colours, indices, clip and blend); every command of either list left unmatched dirties its
// bounds. A pixel outside every dirty area is covered by the same commands in the same order in
// both frames, so it keeps its value as long as the frame is painted from a screen-covering base.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Whole target pixels, min inclusive, max exclusive.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelRect Intersect(const PixelRect& o) const;
    PixelRect Union(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

class DamageTracker {
public:
    struct Damage {
        bool whole = true;             // redraw everything
        std::vector<PixelRect> areas;  // otherwise these (disjoint; none: the screen stays)
    };

    DamageTracker(int width, int height) : _width(width), _height(height) {}

    // The damage of `current` against the list tracked before; `current` is kept for the next.
    const Damage& Track(const DrawList& current);
    // The next Track redraws the whole screen (first frame, lost or untrusted target).
    void Invalidate() { _valid = false; }
    // A new screen size; the next Track redraws it whole.
    void Resize(int width, int height);
    // Adds an area to the damage of the last Track (a command the backend draws another way now).
    void AddDirty(const PixelRect& area);
    // Areas that cut one of these commands (of the last tracked list) grow to hold it whole: a
    // backend whose clipped drawing of it may differ from the unclipped one draws it whole.
    void DrawWhole(const std::vector<std::size_t>& commands);

    const Damage& LastDamage() const { return _damage; }
    // The bounds each command of the last tracked list can paint (empty: nothing).
    const std::vector<PixelRect>& Bounds() const { return _bounds; }
    PixelRect Screen() const { return {0, 0, _width, _height}; }

private:
    PixelRect BoundsOf(const DrawList& list, const DrawCommand& command) const;
    // Marks the commands of the two lists that a shortest edit script keeps; false when the
    // lists differ in more than a bounded number of commands.
    bool Match(const DrawList& current, std::vector<bool>& keptBefore, std::vector<bool>& keptNow) const;
    void Merge();

    int _width, _height;
    bool _valid = false;
    DrawList _before;
    std::vector<std::uint64_t> _hashesBefore, _hashes;
    std::vector<PixelRect> _boundsBefore, _bounds;
    Damage _damage;
};

} // namespace engine
