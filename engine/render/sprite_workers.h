#pragma once
// Sprites drawn on worker threads into the provider's cache. The generators are pure
// computation on their own canvases, so several run at once; the provider's cache is shared
// under its lock and the first drawing of a path is kept (every drawing of a path is the same).
//
// DrawNow draws a list before it returns, on the workers and the calling thread (a load's art).
// DrawInBackground queues a list the workers draw while frames go on (art the scene shows later:
// menus, books). A frame that asks for a queued sprite before a worker reached it draws it
// itself: counted (SpriteProvider::DrawnAtUseCount) and logged once per path, not as late.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteWorkers {
public:
    // Worker threads from now on (started on first use); 0 leaves DrawNow to the calling thread
    // and the background queue undrawn until a frame asks. Default: one fewer than the
    // processors, at least 1, at most 4.
    static void SetThreads(unsigned threads);
    static unsigned Threads();

    static void DrawNow(const std::vector<std::string>& paths);
    static void DrawInBackground(const std::vector<std::string>& paths);

    // Queued or in a worker's hands.
    static std::size_t Pending();
    // Blocks until the background queue is drawn; returns at once with no workers.
    static void Wait();
    // Drops the queue and waits for the sprites in the workers' hands (before the cache clears).
    static void Cancel();

    // The provider, on a frame's miss: true when `path` was queued or being drawn, and takes it
    // off the queue (the frame draws it).
    static bool Claim(std::string_view path);
};

} // namespace engine
