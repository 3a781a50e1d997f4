#pragma once
// Sprites drawn on worker threads into the provider's cache. The generators are pure
// computation on their own canvases, so several run at once; the provider draws each path once
// (a thread asking for a path another draws waits for it).
//
// DrawSoon queues a list ahead of everything else (a load's art, while the scene builds) and
// DrawNow returns once its list is drawn, the calling thread drawing too. DrawInBackground
// queues a list the workers draw while frames go on (art the scene shows later: menus, books),
// on at most half of them, so the frames keep a processor.
// A frame that asks for a queued sprite before a worker reached it draws it itself: counted
// (SpriteProvider::DrawnAtUseCount) and logged once per path, not as late. The background then
// goes on from the paths queued after it (what that menu shows next) on every worker. Generators are
// registered before drawing starts; the last render system's end cancels what is queued.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteWorkers {
public:
    // Worker threads from now on (started on first use); with 0 only DrawNow's caller draws and
    // the background queue waits for frames to ask. Default: one fewer than the processors, at
    // least 1, at most 4.
    static void SetThreads(unsigned threads);
    static unsigned Threads();

    static void DrawSoon(const std::vector<std::string>& paths);
    static void DrawNow(const std::vector<std::string>& paths);
    static void DrawInBackground(const std::vector<std::string>& paths);

    // Background paths queued or in a worker's hands.
    static std::size_t Pending();
    // Blocks until the background queue is drawn; returns at once with no workers.
    static void Wait();
    // Drops both queues and waits for the sprites in the workers' hands (before the cache clears).
    static void Cancel();

    // The provider, before it draws `path` itself: takes it off the queues; true when it was on one
    // or a worker holds it.
    static bool Claim(std::string_view path);
};

} // namespace engine
