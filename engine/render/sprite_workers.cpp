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

struct Pool {
    std::mutex mutex;
    std::condition_variable work;     // workers wait for paths
    std::condition_variable finished; // callers wait for drawings
    std::deque<std::string> urgent;   // DrawNow's, before any background path
    std::deque<std::string> background;
    std::unordered_set<std::string> queued; // background paths neither drawn nor claimed
    std::unordered_multiset<std::string> inHand;
    std::size_t urgentLeft = 0;
    std::size_t backgroundInHand = 0;
    std::vector<std::thread> threads;
    unsigned wanted = DefaultThreads();
    bool stopping = false;

    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            background.clear();
            queued.clear();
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

    // Takes the next path (urgent first); false when stopping. Holds `lock`.
    bool Next(std::unique_lock<std::mutex>& lock, std::string& path, bool& isUrgent) {
        for (;;) {
            work.wait(lock, [this] { return stopping || !urgent.empty() || !background.empty(); });
            if (stopping) return false;
            isUrgent = !urgent.empty();
            std::deque<std::string>& from = isUrgent ? urgent : background;
            path = std::move(from.front());
            from.pop_front();
            if (isUrgent || queued.erase(path) > 0) break; // else claimed or cancelled meanwhile
        }
        inHand.insert(path);
        if (!isUrgent) ++backgroundInHand;
        return true;
    }

    void Done(const std::string& path, bool isUrgent) {
        inHand.erase(inHand.find(path));
        if (isUrgent) --urgentLeft;
        else --backgroundInHand;
        finished.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex);
        std::string path;
        bool isUrgent = false;
        while (Next(lock, path, isUrgent)) {
            lock.unlock();
            SpriteProvider::DrawAhead(path);
            lock.lock();
            Done(path, isUrgent);
        }
    }
};

Pool& Get() {
    // The provider's cache is made first, so it outlives the workers that fill it.
    (void)SpriteProvider::CachedCount();
    static Pool pool;
    return pool;
}

} // namespace

void SpriteWorkers::SetThreads(unsigned threads) {
    Pool& pool = Get();
    pool.Stop();
    pool.wanted = threads;
}

unsigned SpriteWorkers::Threads() { return Get().wanted; }

void SpriteWorkers::DrawNow(const std::vector<std::string>& paths) {
    Pool& pool = Get();
    std::unique_lock lock(pool.mutex);
    pool.StartIfNeeded();
    pool.urgent.insert(pool.urgent.end(), paths.begin(), paths.end());
    pool.urgentLeft += paths.size();
    pool.work.notify_all();
    // This thread draws too rather than waiting idle.
    while (!pool.urgent.empty()) {
        std::string path = std::move(pool.urgent.front());
        pool.urgent.pop_front();
        pool.inHand.insert(path);
        lock.unlock();
        SpriteProvider::DrawAhead(path);
        lock.lock();
        pool.Done(path, true);
    }
    pool.finished.wait(lock, [&pool] { return pool.urgentLeft == 0; });
}

void SpriteWorkers::DrawInBackground(const std::vector<std::string>& paths) {
    Pool& pool = Get();
    const std::lock_guard lock(pool.mutex);
    pool.StartIfNeeded();
    for (const std::string& path : paths)
        if (pool.queued.insert(path).second) pool.background.push_back(path);
    pool.work.notify_all();
}

std::size_t SpriteWorkers::Pending() {
    Pool& pool = Get();
    const std::lock_guard lock(pool.mutex);
    return pool.queued.size() + pool.backgroundInHand;
}

void SpriteWorkers::Wait() {
    Pool& pool = Get();
    std::unique_lock lock(pool.mutex);
    if (pool.threads.empty()) return;
    pool.finished.wait(lock, [&pool] { return pool.queued.empty() && pool.backgroundInHand == 0; });
}

void SpriteWorkers::Cancel() {
    Pool& pool = Get();
    std::unique_lock lock(pool.mutex);
    pool.background.clear();
    pool.queued.clear();
    pool.finished.wait(lock, [&pool] { return pool.inHand.empty(); });
}

bool SpriteWorkers::Claim(std::string_view path) {
    Pool& pool = Get();
    const std::lock_guard lock(pool.mutex);
    const std::string key(path);
    if (pool.queued.erase(key) == 0 && !pool.inHand.contains(key)) return false;
    pool.finished.notify_all(); // the queue may be empty now
    return true;
}

} // namespace engine
