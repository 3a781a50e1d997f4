#pragma once
// Sprites by resource path ("Icon_Weapon/weapon_12"). The game registers generators that draw
// its art in code; the engine knows none of them. A generator is asked for every path under its
// prefix (longest prefix first) or matching its pattern (after prefixes, in registration
// order), and returns nothing for a path it does not know. Results are cached by path.
// A path no generator draws gets a magenta and black checker with a cross (Load) and one
// warning in the log per path.
// Drawing is slow, so a scene draws its art while it loads (SceneManager's preparation): a
// sprite first drawn while frames are drawn (a render system exists), a scene is active and no
// load runs is drawn late, counted and logged with its path (once per path). The cache may be
// filled from SpriteWorkers' threads meanwhile.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteProvider {
public:
    using Generator = std::function<std::optional<SpriteArt>(std::string_view path)>;

    static void RegisterPrefix(std::string prefix, Generator generator);

    // The sprite at `path`; the placeholder (logged once) when no generator draws it; null for
    // the empty path, which names "no sprite".
    static SpritePtr Load(std::string_view path);
    // The sprite at `path`, or null when no generator draws it (no placeholder, no log): for
    // callers with a fallback of their own.
    static SpritePtr Find(std::string_view path);
    // A desaturated copy of `sprite`, cached with it (grey image effects).
    static SpritePtr Greyscale(const SpritePtr& sprite);

    // How sprites drawn from now on keep their pixels: plain (the default), packed (a run that
    // draws: textures hold what is drawn) or none (a run that never draws, sizes only).
    static void SetPixels(SpritePixels keep);
    static SpritePixels Pixels();

    static std::size_t CachedCount();
    // Bytes the cached sprites' pixels take.
    static std::size_t CachedPixelBytes();
    // Draws and caches `path` from any thread, ahead of the frames that show it (never late).
    static void DrawAhead(std::string_view path);

    // Sprites drawn late since the registry was cleared (one per path).
    static std::size_t LateDrawCount();
    // Sprites queued for the workers that a frame wanted first and drew itself (one per path).
    static std::size_t DrawnAtUseCount();
    // Forgets cached sprites (the generators stay), so the next load draws again.
    static void ClearCache();
    // Forgets generators, cache and the record of logged paths, and keeps pixels plain (tests).
    static void ClearRegistry();

    // The placeholder's picture (tests and tools compare against it).
    static SpriteArt PlaceholderArt();
};

} // namespace engine
