#include "engine/render/sprite_workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/render/sprite_provider.h"

namespace engine {
namespace {

unsigned DefaultThreads() {
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(processors > 1 ? processors - 1 : 1u, 1u, 4u);
}

// Paths in order, each at most once; one taken off out of turn (claimed) is skipped later.
struct Queue {
    std::deque<std::string> order;
    std::unordered_set<std::string> waiting;

    void Add(const std::string& path) {
        if (waiting.insert(path).second) order.push_back(path);
    }
    bool Take(std::string& path) {
        while (!order.empty()) {
            path = std::move(order.front());
            order.pop_front();
            if (waiting.erase(path) > 0) return true;
        }
        return false;
    }
    void Clear() {
        order.clear();
        waiting.clear();
    }
    // The paths queued after `path` come first from now on (before those that were before it).
    void ResumeAfter(const std::string& path) {
        const auto at = std::find(order.begin(), order.end(), path);
        if (at != order.end()) std::rotate(order.begin(), std::next(at), order.end());
    }
};

struct Pool {
    std::mutex mutex;
    std::condition_variable work;     // workers wait for paths
    std::condition_variable finished; // callers wait for drawings
    Queue urgent;
    Queue background;
    std::unordered_multiset<std::string> inHand;
    std::size_t backgroundInHand = 0;
    bool hurried = false; // a frame wanted a background path: every worker on it till it is empty
    std::vector<std::thread> threads;
    unsigned wanted = DefaultThreads();
    bool stopping = false;

    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            urgent.Clear();
            background.Clear();
        }
        Stop();
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        for (std::thread& thread : threads) thread.join();
        threads.clear();
        stopping = false;
    }

    void StartIfNeeded() {
        while (threads.size() < wanted) threads.emplace_back([this] { Run(); });
    }

    // Draws `path` with `lock` released.
    void Draw(std::unique_lock<std::mutex>& lock, const std::string& path, bool fromBackground) {
        inHand.insert(path);
        if (fromBackground) ++backgroundInHand;
        lock.unlock();
        SpriteProvider::DrawAhead(path);
        lock.lock();
        inHand.erase(inHand.find(path));
        if (fromBackground) --backgroundInHand;
        finished.notify_all();
    }

    // The background leaves half the workers free, so the frames it runs beside keep a processor,
    // until a frame waits for it.
    bool BackgroundTurn() const {
        const std::size_t most = hurried ? threads.size() : std::max<std::size_t>(1, threads.size() / 2);
        return !background.waiting.empty() && backgroundInHand < most;
    }

    void Run() {
        std::unique_lock lock(mutex);
        std::string path;
        for (;;) {
            work.wait(lock, [this] { return stopping || !urgent.waiting.empty() || BackgroundTurn(); });
            if (stopping) return;
            if (urgent.Take(path)) Draw(lock, path, false);
            else if (BackgroundTurn() && background.Take(path)) Draw(lock, path, true);
            hurried = hurried && !background.waiting.empty();
        }
    }
};

Pool& ThePool() {
    // The provider's cache is made first, so it outlives the workers that fill it.
    (void)SpriteProvider::CachedCount();
    static Pool pool;
    return pool;
}

} // namespace

void SpriteWorkers::SetThreads(unsigned threads) {
    Pool& pool = ThePool();
    pool.Stop();
    pool.wanted = threads;
}

unsigned SpriteWorkers::Threads() { return ThePool().wanted; }

void SpriteWorkers::DrawSoon(const std::vector<std::string>& paths) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.StartIfNeeded();
    for (const std::string& path : paths) pool.urgent.Add(path);
    pool.work.notify_all();
}

void SpriteWorkers::DrawNow(const std::vector<std::string>& paths) {
    DrawSoon(paths);
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    const auto any = [&paths](const std::unordered_set<std::string>& set) {
        return std::any_of(paths.begin(), paths.end(), [&set](const std::string& path) { return set.contains(path); });
    };
    // This thread draws too, from the front, where these paths are.
    std::string path;
    while (any(pool.urgent.waiting) && pool.urgent.Take(path)) pool.Draw(lock, path, false);
    lock.unlock();
    // A look-up each, or a wait for a drawing another thread has in hand.
    for (const std::string& drawn : paths) SpriteProvider::DrawAhead(drawn);
}

void SpriteWorkers::DrawInBackground(const std::vector<std::string>& paths) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.StartIfNeeded();
    for (const std::string& path : paths) pool.background.Add(path);
    pool.work.notify_all();
}

std::size_t SpriteWorkers::Pending() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    return pool.background.waiting.size() + pool.backgroundInHand;
}

void SpriteWorkers::Wait() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    if (pool.threads.empty()) return;
    pool.finished.wait(lock, [&pool] { return pool.background.waiting.empty() && pool.backgroundInHand == 0; });
}

void SpriteWorkers::Cancel() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    pool.urgent.Clear();
    pool.background.Clear();
    pool.finished.wait(lock, [&pool] { return pool.inHand.empty(); });
}

bool SpriteWorkers::Claim(std::string_view path) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    const std::string key(path);
    const bool fromBackground = pool.background.waiting.erase(key) > 0;
    const bool claimed = pool.urgent.waiting.erase(key) + (fromBackground ? 1 : 0) > 0;
    if (fromBackground && !pool.background.waiting.empty()) {
        // A menu or book opened before its art was drawn; what it asks for next is queued after
        // this path: every worker goes on from there.
        pool.background.ResumeAfter(key);
        pool.hurried = true;
        pool.work.notify_all();
    }
    if (claimed) pool.finished.notify_all(); // the background may be empty now
    // A worker may have taken it and not yet reached the provider: it was queued all the same.
    return claimed || pool.inHand.contains(key);
}

} // namespace engine
